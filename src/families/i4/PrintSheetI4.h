// The print sheet of a family I-4 box: the template "Report/I4.fr3" filled from a calculated
// record (the bottom, end-panel, lid and side-panel sheets: titles, sizes, parts tables, the
// additional work and the eight drawings).
#pragma once

#include "BoxRecordI4.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Catalog;
class TReport;

class PrintSheetI4 {
public:
    // The template, relative to the program folder.
    static QString TemplateName();

    PrintSheetI4(const QString& appPath, const Catalog* catalog, const I4::TMinBoxData& R,
                 I4::TBoxType type);

    // Builds the sheet into Report: the template is loaded, then filled. False (after
    // telling the user) when the template is missing or unreadable, a value cannot be
    // written or a drawing cannot be made; an uncalculated record gives false silently.
    bool Construct(TReport& Report);

private:
    bool LoadTemplate(TReport& Report) const;
    bool FillMemos(TReport& Report) const;
    bool FillPictures(TReport& Report) const;

    void FillTitles(TReport& Report) const;
    void FillDimensions(TReport& Report) const;
    // Fills the four parts tables; the notice of each additional-work memo whose table lost
    // rows.
    QHash<QString, QString> FillPartsTables(TReport& Report) const;
    void FillAdditionalWork(TReport& Report, const QHash<QString, QString>& leftOut) const;

    QStringList BottomWork() const;
    QStringList LidWork() const;
    // The end panels (ends) or the side panels.
    QStringList PanelWork(bool ends) const;
    QStringList SheetPanelBelts(bool horz, bool vert) const;
    QStringList BoardPanelBelts(int count) const;

    // A length in metres as the sheet shows it: whole millimetres grouped by thousands.
    static QString Length(long double metres);
    static QString GlassineLine(long double area);
    // The catalog item name of a DID; raises CalcError when it is not in the catalog.
    QString ItemName(int32_t did) const;

    QString FAppPath;
    const Catalog* FCatalog;
    const I4::TMinBoxData& R;
    I4::TBoxType FType;
};
