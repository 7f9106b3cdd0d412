/*
 * Implements the record-box object for the I-1 to I-4 board panel boxes. The type table feeds
 * Init's registration, whose BID then names the Properties.ini section that LoadProp and SaveProp
 * use. SetDefaultFields gives the built-in values, LoadProp lays stored ones over them, and
 * ReloadData fills the page selectors from the catalog. ApplyCBDRules, Calc and ConstructPrint
 * pass the record FData to the I1 rules, CalculationI1 and PrintSheetI1. ReplaceTemplate turns the
 * description mask into text through the kTokens list, so Init must run first, since both the ini
 * section and the token list come from it.
 */
#include "TBoxDataI1.h"

#include "CBDRulesI1.h"
#include "CalculationI1.h"
#include "PreviewI1.h"
#include "PrintSheetI1.h"

#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/IniFile.h"
#include "model/NumberText.h"
#include "model/SelectorChoice.h"
#include "model/TBoxPage.h"
#include "model/TResultsList.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

using I1::TBoxType;

namespace {

// The one standard shared by every type of the family; it is passed to Register, and
// ReplaceTemplate's first token reads it back from RegInfo.GOST.
const char* const kGOST = "ГОСТ 10198";

// One entry per TBoxType in enum order, because I1TypeInfoOf indexes by the enum value; each entry
// holds the BID, the shown name, the description and the maximum weight, which is 1000 for the
// first two types and 3000 for the two on runners.
const I1TypeInfo kTypes[I1::BoxTypeCount] = {
    {"I-1", "Тип I-1",
     "Щитовой неразборный с торцовыми стенками, собранными на четырех планках, плотный (высотой "
     "и шириной до 1000 мм)",
     1000},
    {"I-2", "Тип I-2",
     "Щитовой неразборный с торцовыми стенками, собранными на четырех планках, решетчатый "
     "(высотой и шириной до 1000 мм)",
     1000},
    {"I-3", "Тип I-3",
     "Щитовой неразборный с торцовыми стенками, плотный на полозьях, нештабелируемый", 3000},
    {"I-4", "Тип I-4",
     "Щитовой неразборный с торцовыми стенками, решетчатый на полозьях, нештабелируемый", 3000},
};

// The default description mask; each %-word in it is one of kTokens, and ReplaceTemplate swaps it
// for its value, so the three size tokens become the inner sizes in millimetres.
const char* const kDefaultMask =
    "Ящик %ГОСТ %ТИП внутр. габ. %ДЛИНАx%ШИРИНАx%ВЫСОТА %РУЧКИ, %НОЖКИ, %ПЕРГАМИН";
// The position of each token is the index ReplaceTemplate switches on (0 is the standard, 7 the
// lining), and kTokenDescs must list its texts in the same order, since SetDefault copies both
// into parallel lists.
const char* const kTokens[] = {"%ГОСТ",   "%ТИП",   "%ДЛИНА", "%ШИРИНА",
                               "%ВЫСОТА", "%РУЧКИ", "%НОЖКИ", "%ПЕРГАМИН"};
const char* const kTokenDescs[] = {"ГОСТ ящика",
                                   "Тип ящика (Например, Тип I-1)",
                                   "Внутр. габ., длина",
                                   "Внутр. габ., ширина",
                                   "Внутр. габ., высота",
                                   "Установка ручек",
                                   "Установка элементов под погрузчик",
                                   "Оббить изнутри пеграмином"};

// Only the slatted types, I-2 and I-4, get a non-zero default SpanSize (0.05 instead of 0 in
// DefaultSpan).
bool Slatted(TBoxType t) {
    return t == TBoxType::btI2 || t == TBoxType::btI4;
}

long double DefaultSpan(TBoxType t) {
    return Slatted(t) ? 0.05L : 0.0L;
}

// Every literal in this file is UTF-8 text and is decoded through fromUtf8 before use.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// The modulo keeps any enum value inside the four-entry table, so a value past the last type wraps
// round to an earlier entry instead of reading beyond the array.
const I1TypeInfo& I1TypeInfoOf(TBoxType type) {
    return kTypes[static_cast<int>(type) % I1::BoxTypeCount];
}

// FBoxType drives the registration and the per-type options in this class, while SetBoxType also
// writes the type into the record itself.
TBoxDataI1::TBoxDataI1(BoxContext& ctx, TBoxType type, QObject* tab)
    : TRecordBox(ctx, tab, FData), FBoxType(type) {
    FData.SetBoxType(type);
    I1::ClrDOB(FData);
}

// Replaces token number TMP in STR with its value and returns false for an index outside
// ListOfVar, so before SetDefault has filled the list every token is refused. Sizes are metres
// times 1000, so BoxL 1.1 gives 1100. An option that is off gives an empty value, which removes
// its token from the text.
bool TBoxDataI1::ReplaceTemplate(int TMP, QString& STR) const {
    if (TMP < 0 || TMP >= ListOfVar.size())
        return false;
    QString value;
    switch (TMP) {
    case 0:
        value = RegInfo.GOST;
        break;
    case 1:
        value = RegInfo.Name;
        break;
    case 2:
        value = FloatToShort(FData.BoxL * 1000);
        break;
    case 3:
        value = FloatToShort(FData.BoxW * 1000);
        break;
    case 4:
        value = FloatToShort(FData.BoxH * 1000);
        break;
    case 5:
        if (FData.AddHandls)
            value = FData.BrdHandls ? S("ручки дер.") : S("ручки металл.");
        break;
    case 6:
        // The boxes on runners never carry fork-lift elements (their page rules clear them).
        if (FData.AddLoader && FBoxType != TBoxType::btI3 && FBoxType != TBoxType::btI4)
            value = S("ножки");
        break;
    case 7:
        if (FData.AddGlassine)
            value = S("внутри пергамин");
        break;
    default:
        return false;
    }
    ReplaceNoCase(STR, ListOfVar.at(TMP), value);
    return true;
}

// Order matters here. Register fills RegInfo, whose BID names the section LoadProp reads.
// SetDefault builds the token lists and the default mask before LoadProp reads the stored mask and
// fields, and ReloadData then fills the selectors.
TFrameRegisterRecord TBoxDataI1::Init() {
    const I1TypeInfo& info = I1TypeInfoOf(FBoxType);
    Register(S(info.BID), S(info.Name), S(info.Desc), S(kGOST), info.MaxWeight);
    SetDefault();
    LoadProp();
    ReloadData();
    return RegInfo;
}

// Not every record field is set here: the calculated results, the parts table and the other fields
// left out keep whatever the record held.
void TBoxDataI1::SetDefaultFields(I1::TMinBoxData& d) const {
    d.BoardW = 0.1L;
    d.BoardL = 0.025L;
    d.BeltsW = 0.1L;
    d.BeltsL = 0.025L;
    d.BoxH = 0.56L;
    d.BoxW = 0.6L;
    d.BoxL = 1.1L;
    d.OwnerBottomBoardLCheck = false;
    d.OwnerBottomBoardL = 0.025L;
    d.OwnerFaceBoardLCheck = false;
    d.OwnerFaceBoardL = 0.025L;
    d.TimberOutW = 0.1L;
    d.TimberOutH = 0.1L;
    d.TimberOutCnt = 2;
    d.TimberInW = 0.1L;
    d.TimberInH = 0.1L;
    d.TimberInCnt = 2;
    d.TimberInsideW = 0.1L;
    d.TimberInsideH = 0.1L;
    d.TimberInsideCnt = 2;
    // TimberInsideL copies BoxW, and TimberOutL is derived from the sizes and SpanSize, so both
    // must follow those assignments; TimberInL then copies the runner length.
    d.TimberInsideL = d.BoxW.get();
    d.SpanSize = DefaultSpan(FBoxType);
    d.TimberOutL = I1::TimberOutLength(d);
    d.TimberInL = d.TimberOutL.get();
    d.BoardBottomC = 4;
    d.BoardBottomL = 0.3L;
    d.BoardBottomH = 0.025L;
    d.UID = -1;
    d.BoxCnt = 1;
    d.BoardTypeCID = 0;
    d.BeltsCnt = 2;
    d.HandlsTypeCID = 0;
    d.BrdHandls = true;
    d.LoaderTypeCID = 0;
    d.NameLoader = QStringLiteral("25");
    d.NameColor = S("Красный");
    d.IDColor = 0;
    d.LockTypeCID = 0;
    d.TapeTypeCID = 0;
    d.TapeTypeData = 0.03L;
    d.TapeL = 0.002L;
    d.PoloskaTypeCID = 0;
    d.NailsTypeCID = 0;
    d.SSideType = 0;
    d.SFaceType = 0;
    d.AddBox = false;
    d.AddGlassine = false;
    d.AddTape = true;
    d.AddLoader = true;
    d.AddColor = false;
    d.AddLock = false;
    d.AddHinge = false;
    d.AddHandls = true;
    d.AddBlind = true;
    d.AddLogements = false;
    d.AddBelts = true;
    d.AddSSide = true;
    d.AddSFace = true;
    d.DataLogements = 0;
    d.Lock_Cnt = 1;
    d.Hinge_Cnt = 1;
    d.Blind_Cnt = 1;
    d.Comments = QString();
    d.Costumer = QString();
}

// FData is copied first so that the fields SetDefaultFields leaves alone keep their current
// values.
I1::TMinBoxData TBoxDataI1::DefaultRecord() const {
    I1::TMinBoxData d = FData;
    SetDefaultFields(d);
    return d;
}

void TBoxDataI1::SetDefault() {
    SetDefaultFields(FData);
    // InfoMask is replaced only when it is empty, so a mask already loaded or typed in survives.
    // The token and description lists are rebuilt from scratch each time, which keeps them paired
    // by index.
    DefaultMask = S(kDefaultMask);
    if (InfoMask.isEmpty())
        InfoMask = DefaultMask;
    ListOfVar.clear();
    ListOfDesc.clear();
    for (const char* t : kTokens)
        ListOfVar.append(S(t));
    for (const char* t : kTokenDescs)
        ListOfDesc.append(S(t));
}

// Reads this type's section of the properties file over FData. Each key falls back to the built-in
// default rather than to the current value, so a key missing from the file resets that field.
void TBoxDataI1::LoadProp() {
    IniFile ini(PropertiesPath());
    ini.Load(); // a missing or unreadable file gives the defaults
    LoadMask(ini);
    const QString sec = RegInfo.BID;
    I1::TMinBoxData& d = FData;
    // A key whose text cannot be read takes the built-in default.
    const I1::TMinBoxData defaults = DefaultRecord();
    auto f = [&](const char* key, long double def) { return ini.ReadFloat(sec, S(key), def); };
    auto n = [&](const char* key, int def) { return ini.ReadInteger(sec, S(key), def); };
    auto b = [&](const char* key, bool def) { return ini.ReadBool(sec, S(key), def); };
    auto t = [&](const char* key, const QString& def) { return ini.ReadString(sec, S(key), def); };
    // Counts are stored as 16-bit values, so an int read from the file keeps only its low 16 bits:
    // 70000 becomes 4464 and -1 becomes 65535.
    auto u16 = [](int v) { return static_cast<uint16_t>(v); };

    d.BoardW = f("BoardW", defaults.BoardW);
    d.BoardL = f("BoardL", defaults.BoardL);
    d.BeltsW = f("BeltsW", defaults.BeltsW);
    d.BeltsL = f("BeltsL", defaults.BeltsL);
    d.BoxH = f("BoxH", defaults.BoxH);
    d.BoxW = f("BoxW", defaults.BoxW);
    d.BoxL = f("BoxL", defaults.BoxL);
    d.SpanSize = f("SpanSize", defaults.SpanSize);
    d.TimberOutW = f("TimberOutW", defaults.TimberOutW);
    d.TimberOutCnt = u16(n("TimberOutCnt", defaults.TimberOutCnt));
    d.TimberOutH = f("TimberOutH", defaults.TimberOutH);
    d.TimberInCnt = u16(n("TimberInCnt", defaults.TimberInCnt));
    d.TimberInW = f("TimberInW", defaults.TimberInW);
    d.TimberInH = f("TimberInH", defaults.TimberInH);
    d.TimberInsideW = f("TimberInsideW", defaults.TimberInsideW);
    d.TimberInsideH = f("TimberInsideH", defaults.TimberInsideH);
    d.TimberInsideCnt = u16(n("TimberInsideCnt", defaults.TimberInsideCnt));
    // TimberInsideL has no key of its own; it follows the BoxW read above, so this line must stay
    // after that one.
    d.TimberInsideL = d.BoxW.get();
    d.UID = n("UID", defaults.UID);
    d.BoxCnt = u16(n("BoxCnt", defaults.BoxCnt));
    d.BoardTypeCID = n("BoardTypeCID", defaults.BoardTypeCID);
    d.BeltsCnt = u16(n("BeltsCnt", defaults.BeltsCnt));
    d.HandlsTypeCID = n("HandlsTypeCID", defaults.HandlsTypeCID);
    d.BrdHandls = b("BrdHandls", defaults.BrdHandls);
    d.LoaderTypeCID = n("LoaderTypeCID", defaults.LoaderTypeCID);
    d.NameLoader = t("NameLoader", defaults.NameLoader);
    d.IDColor = n("IDColor", defaults.IDColor);
    d.LockTypeCID = n("LockTypeCID", defaults.LockTypeCID);
    d.TapeTypeCID = n("TapeTypeCID", defaults.TapeTypeCID);
    d.TapeTypeData = f("TapeTypeData", defaults.TapeTypeData);
    d.TapeL = f("TapeL", defaults.TapeL);
    d.PoloskaTypeCID = n("PoloskaTypeCID", defaults.PoloskaTypeCID);
    d.NailsTypeCID = n("NailsTypeCID", defaults.NailsTypeCID);
    d.SSideType = n("SSideType", defaults.SSideType);
    d.SFaceType = n("SFaceType", defaults.SFaceType);
    d.AddBox = b("AddBox", defaults.AddBox);
    d.AddGlassine = b("AddGlassine", defaults.AddGlassine);
    d.AddTape = b("AddTape", defaults.AddTape);
    d.AddLoader = b("AddLoader", defaults.AddLoader);
    d.AddColor = b("AddColor", defaults.AddColor);
    d.AddLock = b("AddLock", defaults.AddLock);
    d.AddHinge = b("AddHinge", defaults.AddHinge);
    d.AddHandls = b("AddHandls", defaults.AddHandls);
    d.AddBlind = b("AddBlind", defaults.AddBlind);
    d.AddLogements = b("AddLogements", defaults.AddLogements);
    d.AddBelts = b("AddBelts", defaults.AddBelts);
    d.AddSSide = b("AddSSide", defaults.AddSSide);
    d.AddSFace = b("AddSFace", defaults.AddSFace);
    d.DataLogements = f("DataLogements", defaults.DataLogements);
    d.Lock_Cnt = u16(n("Lock_Cnt", defaults.Lock_Cnt));
    d.Hinge_Cnt = u16(n("Hinge_Cnt", defaults.Hinge_Cnt));
    d.Blind_Cnt = u16(n("Blind_Cnt", defaults.Blind_Cnt));
    d.Comments = t("Comments", defaults.Comments);
    d.Costumer = t("Costumer", defaults.Costumer);
}

// Writes the keys LoadProp reads under the type's BID section. It returns false when the file
// cannot be opened for update, and otherwise whatever StoreProp returns. TimberInsideL, TimberOutL
// and TimberInL are not written.
bool TBoxDataI1::SaveProp() {
    IniFile ini(PropertiesPath());
    if (!OpenPropForUpdate(ini))
        return false;
    SaveMask(ini);
    const QString sec = RegInfo.BID;
    const I1::TMinBoxData& d = FData;
    auto f = [&](const char* key, long double v) { ini.WriteFloat(sec, S(key), v); };
    auto n = [&](const char* key, int v) { ini.WriteInteger(sec, S(key), v); };
    auto b = [&](const char* key, bool v) { ini.WriteBool(sec, S(key), v); };
    auto t = [&](const char* key, const ShortString& v) { ini.WriteString(sec, S(key), v); };

    f("BoardW", d.BoardW);
    f("BoardL", d.BoardL);
    f("BeltsW", d.BeltsW);
    f("BeltsL", d.BeltsL);
    f("BoxH", d.BoxH);
    f("BoxW", d.BoxW);
    f("BoxL", d.BoxL);
    f("SpanSize", d.SpanSize);
    f("TapeTypeData", d.TapeTypeData);
    f("TapeL", d.TapeL);
    f("DataLogements", d.DataLogements);
    n("UID", d.UID);
    n("BoxCnt", d.BoxCnt);
    n("BoardTypeCID", d.BoardTypeCID);
    n("BeltsCnt", d.BeltsCnt);
    n("HandlsTypeCID", d.HandlsTypeCID);
    n("LoaderTypeCID", d.LoaderTypeCID);
    n("LockTypeCID", d.LockTypeCID);
    n("TapeTypeCID", d.TapeTypeCID);
    n("PoloskaTypeCID", d.PoloskaTypeCID);
    n("NailsTypeCID", d.NailsTypeCID);
    n("SSideType", d.SSideType);
    n("SFaceType", d.SFaceType);
    n("Lock_Cnt", d.Lock_Cnt);
    n("Hinge_Cnt", d.Hinge_Cnt);
    n("Blind_Cnt", d.Blind_Cnt);
    n("IDColor", d.IDColor);
    b("BrdHandls", d.BrdHandls);
    b("AddBox", d.AddBox);
    b("AddGlassine", d.AddGlassine);
    b("AddTape", d.AddTape);
    b("AddLoader", d.AddLoader);
    b("AddColor", d.AddColor);
    b("AddLock", d.AddLock);
    b("AddHinge", d.AddHinge);
    b("AddHandls", d.AddHandls);
    b("AddBlind", d.AddBlind);
    b("AddLogements", d.AddLogements);
    b("AddBelts", d.AddBelts);
    b("AddSSide", d.AddSSide);
    b("AddSFace", d.AddSFace);
    t("Comments", d.Comments);
    t("Costumer", d.Costumer);
    t("NameLoader", d.NameLoader);
    f("TimberOutW", d.TimberOutW);
    n("TimberOutCnt", d.TimberOutCnt);
    f("TimberOutH", d.TimberOutH);
    n("TimberInCnt", d.TimberInCnt);
    f("TimberInW", d.TimberInW);
    f("TimberInH", d.TimberInH);
    f("TimberInsideW", d.TimberInsideW);
    f("TimberInsideH", d.TimberInsideH);
    n("TimberInsideCnt", d.TimberInsideCnt);

    return StoreProp(ini);
}

// Does nothing without a catalog. Otherwise it binds each named page control to its catalog group
// through DBLinks and then lets the page react to the filled selectors. ApplyCBDRules resolves its
// choices through these links.
void TBoxDataI1::ReloadData() {
    if (!Ctx.catalog)
        return;
    FillSelectors(*Ctx.catalog,
                  {{"ComboBoxBoardType", CatalogGroup::Boards},
                   {"ListBoxBoardType", CatalogGroup::Boards},
                   {"ComboBoxI1Poloska_Type", CatalogGroup::Strips},
                   {"ComboBoxI1Nails_Type", CatalogGroup::Nails},
                   {"ComboBoxI1Tape_Type", CatalogGroup::Tape},
                   {"ComboBoxPI1TypePin", CatalogGroup::Studs},
                   {"ComboBoxI1_LockType", CatalogGroup::Locks},
                   {"ComboBoxHandlsType", CatalogGroup::Handles}},
                  DBLinks, Page());
    if (TBoxPage* page = Page())
        page->SelectorsFilled(*this);
}

QString TBoxDataI1::RefusedSizeField() const {
    return I1::RefusedSizeField(FData);
}

// RequireCatalog is called first so that a missing catalog reaches the catch below. When every
// link is still empty, meaning no selector has been filled yet, the selectors are filled before
// the rules run, because the rules resolve choices through DBLinks.
CBDResult TBoxDataI1::ApplyCBDRules() {
    try {
        const Catalog& catalog = RequireCatalog();
        bool linksEmpty = true;
        for (const TDBLink& l : DBLinks)
            linksEmpty = linksEmpty && l.DIDs.isEmpty();
        if (linksEmpty)
            ReloadData();
        return I1::ApplyCBDRules(FData, DBLinks, catalog);
    } catch (const CalcError&) {
        // No catalog, or the tape row went missing meanwhile.
        return Ctx.catalog ? CBDMissingRow : CBDNoMaterial;
    }
}

// With DoCBD the page is read into the record first; -1 means that reading was refused, a value no
// real length can take.
long double TBoxDataI1::GetTimberOutL(bool DoCBD) {
    if (DoCBD && !CBD())
        return -1;
    return I1::TimberOutLength(FData);
}

// The preview is drawn only after Calculation returns, so a throw from the pass skips it.
int TBoxDataI1::Calc() {
    return RunCalc([this] {
        Calculation(RequireResults());
        CreatePreview();
    });
}

// Works on a copy of the record. Stored bytes are accepted only when their length equals
// RecordSize, and are then copied over the copy byte for byte. A null report, a wrong length or a
// missing catalog gives false before anything is filled.
bool TBoxDataI1::ConstructPrint(TReport* Report, const QByteArray& Data) {
    if (!Report)
        return false;
    I1::TMinBoxData record = FData;
    if (!Data.isEmpty()) {
        if (Data.size() != RecordSize())
            return false;
        std::memcpy(static_cast<void*>(&record), Data.constData(), sizeof record);
    }
    if (!Ctx.catalog)
        return false;
    PrintSheetI1 sheet(Ctx.AppPath, *Ctx.catalog, DBLinks, record);
    return sheet.Construct(*Report);
}

void TBoxDataI1::CreatePreview() {
    // PreviewImage is handed to the drawer and then replaced by its result; between these two
    // calls it has been moved from.
    PreviewI1 preview(Ctx.AppPath, FData, std::move(PreviewImage));
    preview.Draw();
    PreviewImage = preview.Image();
    PreviewFiles = preview.Files();
}

QString TBoxDataI1::ArchiveVersionMessage() const {
    return S("Данные ящика не соответствуют текущей версии программы. Видимо он был рассчитан "
             "в предыдущей версии.");
}

QString TBoxDataI1::ArchiveReadMessage() const {
    return S("Не смог прочитать данные о ящике из архива");
}

// Builds a fresh pass over FData with the catalog, the result list, the context's block list and
// the selector links; Run returns the price of all boxes.
long double TBoxDataI1::Calculation(TResultsList& LV) {
    CalculationI1 pass(FData, RequireCatalog(), LV, Ctx.blocks, DBLinks);
    return pass.Run();
}
