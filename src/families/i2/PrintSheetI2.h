// The print sheet of a plywood box on cleats: loads the family's template "Report/I2.fr3"
// into a report and fills it from a design record: the sizes, the parts table, the
// materials and additional work, and the side and end drawings.
#pragma once

#include "BoxRecordI2.h"

#include "model/DBLinks.h"

#include <QString>
#include <QStringList>

class Catalog;
class TReport;

class PrintSheetI2 {
public:
    // The template, relative to the program folder.
    static QString TemplateName();

    // BD: the record to print (calculated); catalog may be null (every lookup then fails);
    // links: the box object's selector lists (the bought handles).
    PrintSheetI2(const I2::TMinBoxData& BD, const Catalog* catalog, const TDBLinks& links,
                 const QString& appPath);

    // Loads the template into report and fills it. False when the template is missing or
    // cannot be read (with a warning), or when a required text object is missing or a
    // catalog lookup fails (with the damaged-record message). A drawing that cannot be
    // composed is reported but leaves the sheet valid.
    bool Build(TReport& report) const;

private:
    bool LoadTemplate(TReport& report) const;
    // Fills the loaded template: the texts, then the two drawings.
    bool Fill(TReport& report) const;
    void FillTitleMemos(TReport& report) const;
    void FillSizeMemos(TReport& report) const;
    QString FillPartsTable(TReport& report) const;
    void FillWorkMemo(TReport& report, const QString& leftOut) const;
    // The materials, then the additional work, then the comment: the lines of "MemoAdv".
    QStringList WorkLines() const;
    QStringList MaterialLines() const;
    QStringList AdditionalWorkLines() const;
    QString HandlesLine() const;
    void FillPictures(TReport& report) const;
    // Composes one view into the picture object; false when the base bitmap is missing or
    // the template holds no such picture.
    bool FillPicture(TReport& report, const QString& name, const QStringList& overlays) const;

    // The catalog's name of DID; raises CalcError when there is no catalog or no such row.
    QString ItemName(int32_t DID) const;

    const I2::TMinBoxData& FBD;
    const Catalog* FCatalog;
    const TDBLinks& FLinks;
    QString FAppPath;
};
