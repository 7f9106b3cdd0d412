/*
 * Gives every box family its shared behaviour. A sheet is built by ConstructPrint, which a family
 * supplies, then titled with the record's naming-mask description; Print and Preview drive this
 * through the window's print host. GetInfo makes the description by letting the family's
 * ReplaceTemplate fill each token and then tidying the separators. SaveProp reads Properties.ini
 * before it changes and writes it. A stored record is reopened by checking its length, loading it,
 * showing it on the page and recalculating, and RunCalc turns every calculation error into -1 with
 * its text.
 */
#include "TBoxData.h"

#include "CalcError.h"
#include "IniFile.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "ProgramPaths.h"
#include "TBoxPage.h"
#include "TPrintHost.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <exception>

namespace {

const QString MessageTitle = QStringLiteral("Древар");
// The key, under the family's BID section of Properties.ini, that holds its naming mask.
const QString MaskKey = QStringLiteral("TEMPLATE");

// Every family's record starts with the 32-bit UID, then the one-byte Calculated flag.
constexpr int RecordCalculatedOffset = 4;

// Copies S, keeping only the first character of every run of c.
QString SqueezeRuns(const QString& S, QChar c) {
    QString out;
    out.reserve(S.size());
    for (QChar ch : S) {
        if (ch == c && !out.isEmpty() && out.back() == c)
            continue;
        out.append(ch);
    }
    return out;
}

// Turns every ", ," into "," until none is left.
QString DropEmptyListItems(const QString& S) {
    static const QString pattern = QStringLiteral(", ,");
    QString out;
    out.reserve(S.size());
    for (QChar ch : S) {
        out.append(ch);
        // Checked after each character, so "a, , , b" becomes "a, b": each ", ," loses its ", " as
        // soon as it forms.
        while (out.endsWith(pattern))
            out.remove(out.size() - 3, 2);
    }
    return out;
}

} // namespace

TBoxData::TBoxData(BoxContext& ctx, QObject* tab) : Ctx(ctx) {
    RegInfo.TabSheet = tab;
}

TBoxData::~TBoxData() = default;

int TBoxData::FillListVar(MaskRows& LV) const {
    for (int i = 0; i < ListOfVar.size(); ++i)
        LV.append(MaskRow{ListOfVar.at(i), QString(), ListOfDesc.value(i)});
    return static_cast<int>(ListOfVar.size());
}

bool TBoxData::ChangeMask() {
    return false;
}

int TBoxData::Print(TReport* Report, bool Quick) {
    TPrintHost* host = Ctx.printHost;
    // Without a host or report nothing is shown and -2 is returned, before any dialog.
    if (!host || !Report)
        return -2;
    if (!Quick && !host->ExecPrintDialog())
        return -1;
    host->ClearReport(*Report);
    host->ShowReport(*Report);
    host->ProcessMessages();
    // An empty Data builds the sheet of the box's own record.
    if (!BuildSheet(Report, QByteArray()))
        return -3;
    QString error;
    host->ProcessMessages();
    if (!host->PrintReport(*Report, error)) {
        MessageSink::Show(QStringLiteral("Упс"), QStringLiteral("Произошла ошибка: ") + error,
                          MessageIcon::Warning);
        return -2;
    }
    host->ProcessMessages();
    host->ShowReport(*Report);
    host->ShowNotice(QStringLiteral("Документ печатается..."));
    return 0;
}

// Without a family override every sheet fails, so Print gives -3 and Preview gives -1.
bool TBoxData::ConstructPrint(TReport*, const QByteArray&) {
    return false;
}

int TBoxData::Preview(TReport* Report) {
    if (!BuildSheet(Report, QByteArray()))
        return -1;
    ShowSheet(*Report);
    return 0;
}

bool TBoxData::BuildSheet(TReport* Report, const QByteArray& Data) {
    if (!ConstructPrint(Report, Data))
        return false;
    SetSheetTitle(*Report, DescriptionOf(Data));
    return true;
}

// The mask's values are read from the own record: a stored record takes its place meanwhile.
QString TBoxData::DescriptionOf(const QByteArray& Data) {
    if (Data.size() != RecordSize())
        return GetInfo(InfoMask);
    // GetInfo reads the own record through ReplaceTemplate, so Data is swapped in for the call and
    // the own bytes are put back afterwards.
    const QByteArray own = RecordBytes();
    SetRecordBytes(Data);
    const QString description = GetInfo(InfoMask);
    SetRecordBytes(own);
    return description;
}

TBoxPage* TBoxData::Page() const {
    // Null when no page was given or TabSheet is not a TBoxPage.
    return dynamic_cast<TBoxPage*>(RegInfo.TabSheet);
}

bool TBoxData::CBD() {
    TBoxPage* page = Page();
    // Without a page there is nothing to read, and the design is accepted.
    return page ? page->ReadPage(*this) : true;
}

bool TBoxData::PrepareForCalculation() {
    FLastCBDCode = ApplyCBDRules();
    // Only a board or size refusal names a field; any other result clears it.
    const bool sizes = FLastCBDCode == CBDBadBoard || FLastCBDCode == CBDBadSize;
    FLastCBDField = sizes ? RefusedSizeField() : QString();
    return FLastCBDCode == CBDOk;
}

bool TBoxData::SBD() {
    TBoxPage* page = Page();
    return page ? page->ShowPage(*this) : true;
}

QString TBoxData::GetInfo(const QString& Mask) const {
    QString result = Mask;
    for (int i = 0; i < ListOfVar.size(); ++i) {
        // Trimming after each token means a token that comes out empty at the end leaves no
        // separator behind: "Box, " becomes "Box".
        ReplaceTemplate(i, result);
        TrimTrailingSeparators(result);
    }
    CollapseSeparators(result);
    return result;
}

bool TBoxData::SetNewMask(const QString& NewMask) {
    // The new mask is kept in memory even when saving it fails.
    InfoMask = NewMask;
    return SaveProp();
}

void TBoxData::LoadProp() {
    IniFile ini(PropertiesPath());
    ini.Load(); // an unreadable file leaves the defaults
    // DefaultMask is the value passed for a missing key.
    LoadMask(ini);
}

bool TBoxData::SaveProp() {
    IniFile ini(PropertiesPath());
    if (!OpenPropForUpdate(ini))
        return false;
    SaveMask(ini);
    return StoreProp(ini);
}

bool TBoxData::OpenPropForUpdate(IniFile& ini) {
    // Cleared first so that LastPropError describes only this attempt.
    FPropError.clear();
    if (ini.Load())
        return true;
    FPropError = QStringLiteral("Не удалось прочитать файл «%1», умолчания не сохранены.")
                     .arg(QDir::toNativeSeparators(ini.Path()));
    return false;
}

bool TBoxData::StoreProp(const IniFile& ini) {
    // Creates the folder when it is missing; only Save's result decides the return.
    QDir().mkpath(QFileInfo(ini.Path()).absolutePath());
    return ini.Save(&FPropError);
}

void TBoxData::ShowArchBox(TReport* Report) {
    TPrintHost* host = Ctx.printHost;
    if (!host)
        return;
    const std::unique_ptr<ArchiveRow> row = host->CurrentArchiveRow();
    QByteArray stored;
    // The own record is left as it was: the stored bytes reach only the sheet, and DescriptionOf
    // puts the own record back.
    if (row && GetArchData(*row, stored))
        ShowBoxData(stored, Report);
}

void TBoxData::ShowBoxData(const QByteArray& Data, TReport* Report) {
    if (BuildSheet(Report, Data))
        ShowSheet(*Report);
}

void TBoxData::ShowSheet(TReport& Report) {
    if (TPrintHost* host = Ctx.printHost) {
        host->ShowReport(Report);
        host->ShowPreviewPage();
    }
}

void TBoxData::CreatePreview() {}

bool ArchiveRow::ReadSizes(long double& L, long double& W, long double& H) const {
    // By default a row has no sizes, so the size warning is skipped.
    L = W = H = 0;
    return false;
}

bool TBoxData::InsertDataFromArch(const ArchiveRow& Table, bool Jump) {
    QByteArray scratch;
    if (!GetArchData(Table, scratch))
        return false;
    SetRecordBytes(scratch);
    // Compared after the bytes are in place, since the record's sizes are read through FGetL,
    // FGetW and FGetH.
    WarnOfSizesOtherThanTheRows(Table);
    // Cleared before the page is shown; without FReopening below, PageBoxCount would then give 0
    // instead of the stored count.
    SetRecordCalculated(false);
    // The page shows the stored count, so that the calculation reads it back.
    FReopening = true;
    SBD();
    FReopening = false;
    Calc();
    if (Jump)
        ShowOwnPage();
    return true;
}

void TBoxData::SetRecordCalculated(bool value) {
    QByteArray bytes = RecordBytes();
    // A record of four bytes or fewer has no byte at offset 4 and is left as it is.
    if (bytes.size() <= RecordCalculatedOffset)
        return;
    bytes[RecordCalculatedOffset] = value ? 1 : 0;
    SetRecordBytes(bytes);
}

bool TBoxData::GetArchData(const ArchiveRow& Table, QByteArray& BD) const {
    QByteArray data;
    try {
        data = Table.ReadData();
    } catch (...) {
        MessageSink::Show(MessageTitle, ArchiveReadMessage(), MessageIcon::Warning);
        return false;
    }
    // A length other than RecordSize means a record of another layout, so it is reported as a
    // version mismatch.
    if (data.size() != RecordSize()) {
        MessageSink::Show(MessageTitle, ArchiveVersionMessage(), MessageIcon::Warning);
        return false;
    }
    BD = data;
    return true;
}

void TBoxData::TrimTrailingSeparators(QString& S) {
    qsizetype n = S.size();
    // For example, "Box 10, , " becomes "Box 10".
    while (n > 0 && (S.at(n - 1) == QLatin1Char(' ') || S.at(n - 1) == QLatin1Char(',')))
        --n;
    S.truncate(n);
}

void TBoxData::CollapseSeparators(QString& S) {
    if (S.isEmpty())
        return;
    // The order matters: "a  ,, , b" becomes "a ,, , b", then "a , , b", then "a , b".
    S = SqueezeRuns(S, QLatin1Char(' '));
    S = SqueezeRuns(S, QLatin1Char(','));
    S = DropEmptyListItems(S);
}

QString TBoxData::PropertiesPath() const {
    // The leading :: calls the free function of the same name.
    return ::PropertiesPath(Ctx.AppPath);
}

QString TBoxData::ArchiveVersionMessage() const {
    return QStringLiteral("Данные ящика не соответствуют текущей версии программы. Видимо он был "
                          "рассчитан в предыдущей версии.");
}

void TBoxData::WarnOfSizesOtherThanTheRows(const ArchiveRow& Table) const {
    long double L = 0, W = 0, H = 0;
    if (!Table.ReadSizes(L, W, H))
        return;
    // For example, a stored length of 400.3 against a row's 400 passes, while 401 against 400
    // warns.
    constexpr long double Tolerance = 0.5L; // mm
    const long double recordL = FGetL(), recordW = FGetW(), recordH = FGetH();
    const auto differs = [](long double a, long double b) {
        return !(std::fabs(a - b) <= Tolerance); // a damaged record may hold NaN
    };
    if (!differs(recordL, L) && !differs(recordW, W) && !differs(recordH, H))
        return;
    const auto sizes = [](long double l, long double w, long double h) {
        return FloatToShort(l) + QStringLiteral(" × ") + FloatToShort(w) + QStringLiteral(" × ") +
               FloatToShort(h) + QStringLiteral(" мм");
    };
    MessageSink::Show(
        MessageTitle,
        QStringLiteral("Размеры в сохранённых данных ящика (длина × ширина × высота: ") +
            sizes(recordL, recordW, recordH) +
            QStringLiteral(") отличаются от размеров в строке таблицы (") + sizes(L, W, H) +
            QStringLiteral(") больше чем на 0,5 мм: данные ящика могли быть повреждены, или "
                           "размеры в строке изменили вручную в таблице. Открыты сохранённые "
                           "данные ящика; проверьте размеры и стоимость."),
        MessageIcon::Warning);
}

QString TBoxData::ArchiveReadMessage() const {
    return QStringLiteral("Не смог прочитать данные о ящике из архива");
}

void TBoxData::Register(const QString& BID, const QString& Name, const QString& Desc,
                        const QString& GOST, long double MaxWeight) {
    RegInfo.BID = BID;
    RegInfo.Name = Name;
    RegInfo.Desc = Desc;
    RegInfo.GOST = GOST;
    RegInfo.MaxWeight = MaxWeight;
    RegInfo.IconFilesPath = IconFilesPath(Ctx.AppPath, BID);
    // A type registered without a page is disabled.
    RegInfo.Enable = RegInfo.TabSheet != nullptr;
}

void TBoxData::LoadMask(const IniFile& ini) {
    // The section is the type's BID, so each family keeps its own mask.
    InfoMask = ini.ReadString(RegInfo.BID, MaskKey, DefaultMask);
}

void TBoxData::SaveMask(IniFile& ini) const {
    ini.WriteString(RegInfo.BID, MaskKey, InfoMask);
}

int TBoxData::RunCalc(const std::function<void()>& body) {
    FLastError.clear();
    // Set false before the body runs, so a throwing body leaves the box uncalculated.
    FCalculated = false;
    try {
        if (Ctx.setCurrentBID)
            Ctx.setCurrentBID(RegInfo.BID);
        body();
        FCalculated = true;
        return 0;
    } catch (const CalcError& e) {
        // A CalcError keeps its own text; other std exceptions give what() read as UTF-8, and
        // anything else gives a fixed text.
        FLastError = e.text();
    } catch (const std::exception& e) {
        FLastError = QString::fromUtf8(e.what());
    } catch (...) {
        FLastError = QStringLiteral("Неизвестная ошибка расчёта");
    }
    FCalculated = false;
    return -1;
}

const Catalog& TBoxData::RequireCatalog() const {
    // Thrown as a CalcError so that inside RunCalc it becomes -1 with this text.
    if (!Ctx.catalog)
        throw CalcError(QStringLiteral("Каталог материалов не загружен"));
    return *Ctx.catalog;
}

TResultsList& TBoxData::RequireResults() const {
    if (!Ctx.results)
        throw CalcError(QStringLiteral("Список результатов не задан"));
    return *Ctx.results;
}
