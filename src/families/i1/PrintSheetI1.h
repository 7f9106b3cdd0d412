// The print sheet of a board panel box: loads the type's template into a report and fills
// its memos (sizes, parts tables, additional work) and its drawings from one design record.
// The boxes on runners have a second page, the skid sheet.
#pragma once

#include "BoxRecordI1.h"

#include "model/DBLinks.h"

#include <QString>
#include <QStringList>

class Catalog;
class PictureComposer;
class TReport;

class PrintSheetI1 {
public:
    // links: the box object's selector links (the handles are read through them).
    PrintSheetI1(const QString& appPath, const Catalog& catalog, const TDBLinks& links,
                 const I1::TMinBoxData& BD);

    // The template of the record's type, relative to the program folder.
    static QString TemplateName(I1::TBoxType type);

    // Fills Report from the record; false, after telling the user where there is something to
    // tell, when the record is not calculated, the template is missing, a memo cannot be
    // filled or a skid sheet picture cannot be drawn.
    bool Construct(TReport& Report);

private:
    void FillSizeMemos(TReport& Report, const QString& suffix) const;
    void FillBoxMemos(TReport& Report) const;
    QString FillPartsTable(TReport& Report, int table, const char* const (&names)[5]) const;
    void FillSkidMemos(TReport& Report) const;
    QString AdditionalWork() const;
    QString SkidAdditionalWork() const;
    QString HandlesLine() const;
    QString PaintLine() const;
    QString Item(int32_t DID) const;

    bool FillPictures(TReport& Report) const;
    // Composes one drawing and gives it to the picture object; false when the base picture
    // could not be read (the drawing is given as far as it got).
    bool FillPicture(TReport& Report, const QString& name, const QStringList& layers,
                     QString* failure) const;

    QString FAppPath;
    const Catalog& FCatalog;
    const TDBLinks& FLinks;
    const I1::TMinBoxData& FData;
};
