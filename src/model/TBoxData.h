// The abstract box design: what every box family offers the rest of the program
// (collect inputs, calculate, write back, print, store and reopen), plus what all
// families share: registration data, the catalog links of the material selectors and
// the naming mask that turns a design into a one-line description.
#pragma once

#include "BoxContext.h"
#include "CBDResult.h"
#include "DBLinks.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QObject;
class IniFile;
class TReport;
class TBoxPage;

// Registration data of one box type.
struct TFrameRegisterRecord {
    QString BID;
    QObject* TabSheet = nullptr; // the family's input page, not owned; null: type not offered
    bool Enable = false;         // TabSheet is set
    QString Name;
    QString Desc;
    QString IconFilesPath; // AppPath + "Data/" + BID
    QString GOST;
    long double MaxWeight = 0; // kg
};

// The current row of the archive or the work list, as far as reopening a design needs it.
class ArchiveRow {
public:
    virtual ~ArchiveRow() = default;
    // The stored design record (column "Data"); may throw when the row cannot be read.
    virtual QByteArray ReadData() const = 0;
    // The row's own columns L, W and H in millimetres; false when it has none to compare.
    virtual bool ReadSizes(long double& L, long double& W, long double& H) const;
};

// One row of the mask editor's token list: the token, its current value and its description.
struct MaskRow {
    QString Token;
    QString Current;
    QString Description;
};
using MaskRows = QList<MaskRow>;

class TBoxData {
public:
    explicit TBoxData(BoxContext& ctx, QObject* tab = nullptr);
    virtual ~TBoxData();
    TBoxData(const TBoxData&) = delete;
    TBoxData& operator=(const TBoxData&) = delete;

    // --- the operations every box type offers, in their historical order ---
    virtual QString FGetCostumer() const = 0;
    virtual long double FGetW() const = 0; // millimetres
    virtual long double FGetH() const = 0;
    virtual long double FGetL() const = 0;
    virtual int32_t FGetUID() const = 0;
    virtual int32_t FGetCount() const = 0;
    virtual long double FGetCost() const = 0;
    virtual QDateTime FGetDate() const = 0;
    virtual QByteArray FGetData() const = 0; // the whole record
    virtual long double FGetWeight() const = 0;
    virtual long double FGetVolume() const = 0;
    virtual int FillListVar(MaskRows& LV) const;
    virtual bool ReplaceTemplate(int TMP, QString& STR) const = 0;
    virtual bool ChangeMask();
    virtual int Calc() = 0;
    // Prints the box's sheet through the window (Ctx.printHost): 0 printed, -1 the print
    // dialog was cancelled, -2 printing failed (or there is no window), -3 no sheet was built.
    // Quick prints without the dialog.
    virtual int Print(TReport* Report, bool Quick);
    // Builds the family's print sheet into Report for the record Data, or for the box's own
    // record when Data is empty; false when no sheet could be built.
    virtual bool ConstructPrint(TReport* Report, const QByteArray& Data);
    // Builds the own sheet and shows it on the preview page; -1 when it could not be built.
    virtual int Preview(TReport* Report);
    // ConstructPrint, then the sheet's title: the one-line description of the record printed.
    bool BuildSheet(TReport* Report, const QByteArray& Data);
    // The one-line description (the naming mask filled in) of the record Data, or of the own
    // record when Data is empty or not a record of this family.
    QString DescriptionOf(const QByteArray& Data);
    virtual TFrameRegisterRecord Init() = 0;
    virtual bool CBD();
    virtual bool SBD();
    virtual QString GetInfo(const QString& Mask) const;
    virtual void ResetUID() = 0;
    // Takes the new naming mask and saves it; false when Properties.ini could not be written
    // (the reason in LastPropError()).
    virtual bool SetNewMask(const QString& NewMask);
    virtual void LoadProp();
    // Saves the current design as the type's defaults; false, with the reason in
    // LastPropError(), when Properties.ini was left as it was.
    virtual bool SaveProp();
    const QString& LastPropError() const { return FPropError; }
    virtual void SetUID(int32_t aUID) = 0;
    virtual void SetDefault() = 0;
    // Shows the sheet of the archive's current row (a record of this family), leaving the
    // design being edited as it is.
    virtual void ShowArchBox(TReport* Report);
    // Shows the sheet of the record Data on the preview page when it can be built.
    virtual void ShowBoxData(const QByteArray& Data, TReport* Report);
    virtual bool InsertDataFromArch(const ArchiveRow& Table, bool Jump);
    // Redraws the page's two-view drawing (PreviewImage) from the record; run after each
    // calculation. A family without a drawing leaves it empty.
    virtual void CreatePreview();
    virtual void ReloadData() = 0;

    // --- the family's record as bytes ---
    virtual int RecordSize() const = 0;
    virtual QByteArray RecordBytes() const = 0;
    // Replaces the whole record; Data has exactly RecordSize() bytes.
    virtual void SetRecordBytes(const QByteArray& Data) = 0;
    // Sets the record's Calculated flag (the byte after UID in every family's record).
    virtual void SetRecordCalculated(bool value);

    // Applies the rules an input page applies to the values already in the record before a
    // calculation (selector links, per-type rules, derived values); false refuses the design
    // and LastCBDCode() tells why.
    bool PrepareForCalculation();
    // The result of the last PrepareForCalculation.
    CBDResult LastCBDCode() const { return FLastCBDCode; }
    // The record field (its stored name) whose value made the last PrepareForCalculation
    // refuse the design, or empty when the refusal is not about one value.
    const QString& LastCBDField() const { return FLastCBDField; }
    // The board or box size of the record that the reading refuses first (not above 0), by
    // its stored field name; empty when every size passes (or the family checks none).
    virtual QString RefusedSizeField() const { return {}; }

    // The family's input page, when the box was registered with one (the window).
    TBoxPage* Page() const;

    // Reads the stored record of the row; false (after telling the user) when it cannot be
    // read or its length is not the family's record size.
    bool GetArchData(const ArchiveRow& Table, QByteArray& BD) const;

    // The mask helpers: drop blanks and commas at the end; collapse doubled separators.
    static void TrimTrailingSeparators(QString& S);
    static void CollapseSeparators(QString& S);

    // AppPath + "Data/Properties.ini".
    QString PropertiesPath() const;
    // The count of boxes the input page shows for a record with that flag and count: the
    // record's own when it was calculated or is being reopened from the archive or the
    // work list; none for a design opened anew, until the estimator types it.
    uint16_t PageBoxCount(bool recordCalculated, uint16_t boxCnt) const {
        return recordCalculated || FReopening ? boxCnt : 0;
    }
    // The text of the last error that made Calc fail.
    const QString& LastError() const { return FLastError; }
    bool Calculated() const { return FCalculated; }

    BoxContext& Ctx;
    TDBLinks DBLinks;
    bool FCalculated = false;
    TFrameRegisterRecord RegInfo;
    QString InfoMask;
    QString DefaultMask;
    QStringList ListOfVar;
    QStringList ListOfDesc;
    // The two-view drawing of the page (366 x 732) and the files composed into its upper and
    // lower view, base bitmap first.
    QImage PreviewImage;
    QList<QStringList> PreviewFiles;

protected:
    // The two texts shown when a stored record cannot be reopened.
    virtual QString ArchiveVersionMessage() const;
    virtual QString ArchiveReadMessage() const;
    // Warns when the record just opened differs from its row's sizes by more than half a
    // millimetre: a damaged record, or sizes edited in the grid. The record is what opens.
    void WarnOfSizesOtherThanTheRows(const ArchiveRow& Table) const;
    // Shows the family's input page and the box menu after reopening (window only).
    virtual void ShowOwnPage() {}
    // The family's page rules over its record (PrepareForCalculation); a family without
    // any accepts every design.
    virtual CBDResult ApplyCBDRules() { return CBDOk; }

    // Fills the registration data; IconFilesPath and Enable follow from AppPath and TabSheet.
    void Register(const QString& BID, const QString& Name, const QString& Desc, const QString& GOST,
                  long double MaxWeight);
    // Reads and writes the naming mask in an open Properties.ini.
    void LoadMask(const IniFile& ini);
    void SaveMask(IniFile& ini) const;
    // The two ends of every SaveProp: reading Properties.ini before keys are changed (a file
    // that cannot be read is never overwritten, its other sections would be lost) and
    // writing it back. False, with LastPropError() set, when the file stays as it was.
    bool OpenPropForUpdate(IniFile& ini);
    bool StoreProp(const IniFile& ini);

    // Shows the built sheet in the window's preview and switches to the preview page.
    void ShowSheet(TReport& Report);
    // Gives a built sheet its title. The record families do it (TRecordBox): this library
    // knows the report only by name.
    virtual void SetSheetTitle(TReport&, const QString&) {}

    // Runs a family's calculation body as Calc does: makes the own BID current, turns every
    // error into -1 with FCalculated false (what was written so far stays), 0 on success.
    int RunCalc(const std::function<void()>& body);

    // The shared objects of the context; a missing one raises CalcError.
    const Catalog& RequireCatalog() const;
    TResultsList& RequireResults() const;

private:
    bool FReopening = false; // while a reopened record is shown on its page
    QString FLastError;
    QString FPropError;
    CBDResult FLastCBDCode = CBDOk;
    QString FLastCBDField;
};
