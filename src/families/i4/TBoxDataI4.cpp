/*
 * Implements the design object of family I-4 over one packed record, BoxData, whose type byte is
 * set at construction and travels with every copy of the record. Init must come first: it
 * registers the type under its BID, which names the Properties.ini section, then fills the
 * selectors, sets the defaults and loads the saved keys. LoadProp reads the keys only where they
 * exist in the file, and SaveProp writes them back. Calc runs the calculation and then redraws the
 * preview. ConstructPrint hands either the live record or an archived byte image to PrintSheetI4.
 */
#include "TBoxDataI4.h"

#include "CBDRulesI4.h"
#include "CalculationI4.h"
#include "PreviewI4.h"
#include "PrintSheetI4.h"

#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/IniFile.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "model/SelectorChoice.h"
#include "model/TBoxPage.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

using namespace I4;

namespace {

// One constant feeds both the %ГОСТ placeholder of the info mask and the standard passed to
// Register, so the two always agree.
const char* const kGOST = "ГОСТ 10198-10";

// Reads the keys of one Properties.ini section that exist, each with the fallback used
// when its text cannot be read.
class SectionReader {
public:
    // Keeps a reference to the ini, so the reader must not outlive it. A key absent from the
    // section leaves the field as it is. The fallback applies only when the key exists but its
    // text cannot be read.
    SectionReader(const IniFile& ini, const QString& section) : FIni(ini), FSection(section) {}

    void Float(const char* key, Extended& field, long double fallback) const {
        if (Has(key))
            field = FIni.ReadFloat(FSection, QString::fromLatin1(key), fallback);
    }
    // Integers of the packed record are passed by value: no reference may bind to them.
    int32_t Int(const char* key, int32_t current, int32_t fallback) const {
        if (!Has(key))
            return current;
        return FIni.ReadInteger(FSection, QString::fromLatin1(key), fallback);
    }
    // The integer read is narrowed to the record's 16-bit count through SaturatingInt rather than
    // a plain cast.
    uint16_t Count(const char* key, uint16_t current, int32_t fallback) const {
        if (!Has(key))
            return current;
        return SaturatingInt<uint16_t>(
            FIni.ReadInteger(FSection, QString::fromLatin1(key), fallback));
    }
    void Bool(const char* key, RecordBool& field, bool fallback) const {
        if (Has(key))
            field = FIni.ReadBool(FSection, QString::fromLatin1(key), fallback);
    }
    // The text is cut to 255 characters before it is assigned to the ShortString field.
    void Text(const char* key, ShortString& field) const {
        if (Has(key))
            field = FIni.ReadString(FSection, QString::fromLatin1(key), QString()).left(255);
    }

private:
    bool Has(const char* key) const { return FIni.ValueExists(FSection, QString::fromLatin1(key)); }

    const IniFile& FIni;
    QString FSection;
};

} // namespace

TBoxDataI4::TBoxDataI4(BoxContext& ctx, TBoxType type, QObject* tab)
    : TRecordBox(ctx, tab, BoxData), FBoxType(type) {
    // Zeroing the whole record, padding included, makes its byte image predictable before ClrDOB
    // and the type byte are applied. ConstructPrint later compares that image by size and copies
    // it byte for byte.
    std::memset(static_cast<void*>(&BoxData), 0, sizeof BoxData);
    ClrDOB(BoxData);
    // Storing the type inside the record lets a copied or archived record carry its own type,
    // which ConstructPrint passes to RecordBoxType.
    BoxData.FBoxType = static_cast<uint8_t>(type);
}

QString TBoxDataI4::BIDOf(TBoxType type) {
    switch (type) {
    case TBoxType::btVIII1:
        return QStringLiteral("VIII-1");
    case TBoxType::btVIII2:
        return QStringLiteral("VIII-2");
    case TBoxType::btVII1:
        return QStringLiteral("VII-1");
    }
    // A value outside the three cases yields an empty BID.
    return QString();
}

// TMP indexes ListOfVar as set in SetDefault. Cases 0 to 4 match %ГОСТ, %ТИП, %ДЛИНА, %ШИРИНА and
// %ВЫСОТА. An index inside the list but without a case also returns false.
bool TBoxDataI4::ReplaceTemplate(int TMP, QString& STR) const {
    if (TMP < 0 || TMP >= ListOfVar.size())
        return false;
    QString value;
    switch (TMP) {
    case 0:
        value = QString::fromUtf8(kGOST);
        break;
    case 1:
        value = RegInfo.Name;
        break;
    case 2:
        // Sizes are held in metres and shown in millimetres. For example, BoxL 0.6 is passed to
        // FloatToShort as 600.
        value = FloatToShort(BoxData.BoxL * 1000.0L);
        break;
    case 3:
        value = FloatToShort(BoxData.BoxW * 1000.0L);
        break;
    case 4:
        value = FloatToShort(BoxData.BoxH * 1000.0L);
        break;
    default:
        return false;
    }
    // The placeholder is matched without regard to case and replaced by the value.
    ReplaceNoCase(STR, ListOfVar.at(TMP), value);
    return true;
}

int TBoxDataI4::Calc() {
    // The preview is drawn after the calculation, so it reflects the fields that Calculation has
    // just computed.
    return RunCalc([this] {
        Calculation();
        CreatePreview();
    });
}

void TBoxDataI4::CreatePreview() {
    // The previous image is moved into the drawer and then taken back. PreviewImage stays
    // moved-from until the assignment that follows Draw.
    PreviewI4 preview(Ctx.AppPath, BoxData, FBoxType, std::move(PreviewImage));
    preview.Draw();
    PreviewImage = preview.Image();
    PreviewFiles = preview.Files();
}

bool TBoxDataI4::ConstructPrint(TReport* Report, const QByteArray& Data) {
    if (!Report)
        return false;
    // Works on a copy, so printing an archived record never touches BoxData.
    TMinBoxData R = BoxData;
    if (!Data.isEmpty()) {
        // A stored record is accepted only when its byte count equals the record size exactly.
        // Otherwise no sheet is built and false is returned.
        if (Data.size() != static_cast<qsizetype>(sizeof R))
            return false;
        std::memcpy(static_cast<void*>(&R), Data.constData(), sizeof R);
    }
    return PrintSheetI4(Ctx.AppPath, Ctx.catalog, R, RecordBoxType(R, FBoxType)).Construct(*Report);
}

TFrameRegisterRecord TBoxDataI4::Init() {
    switch (FBoxType) {
    case TBoxType::btVIII1:
        // The last argument differs per type: 20000 for both VIII types and 800 for VII-1.
        Register(BIDOf(FBoxType), QStringLiteral("Тип VIII-1"),
                 QStringLiteral("Каркасно-щитовые неразборные (ДВП/Фанера)"),
                 QString::fromUtf8(kGOST), 20000);
        break;
    case TBoxType::btVIII2:
        Register(BIDOf(FBoxType), QStringLiteral("Тип VIII-2"),
                 QStringLiteral("Каркасно-щитовые неразборные (дощатые щиты)"),
                 QString::fromUtf8(kGOST), 20000);
        break;
    case TBoxType::btVII1:
        Register(BIDOf(FBoxType), QStringLiteral("Тип VII-1"),
                 QStringLiteral("Неразборные на гвоздевых соединениях"), QString::fromUtf8(kGOST),
                 800);
        break;
    }
    // This order is needed. Register sets RegInfo.BID, which LoadProp uses as its section name.
    // ReloadData comes before SetDefault because FirstCoverDID reads the sheet DIDs from DBLinks,
    // which FillSelectors receives.
    ReloadData();
    SetDefault();
    LoadProp();
    return RegInfo;
}

int32_t TBoxDataI4::FirstCoverDID() const {
    const QVector<int32_t>& dids = DBLinks[CatalogGroup::Sheets].DIDs;
    // Gives 0 when the catalog offers no sheet material.
    return dids.isEmpty() ? 0 : dids.first();
}

void TBoxDataI4::SetDefault() {
    SetDefaultRecord(BoxData, FBoxType, FirstCoverDID(), Ctx.catalog);
    DefaultMask = QStringLiteral("Ящик %ГОСТ %ТИП внутр. габ. %ДЛИНАx%ШИРИНАx%ВЫСОТА");
    // ListOfVar and ListOfDesc run in parallel, and their indices are the case numbers of
    // ReplaceTemplate. Reordering them changes which value replaces which placeholder.
    ListOfVar =
        QStringList{QStringLiteral("%ГОСТ"), QStringLiteral("%ТИП"), QStringLiteral("%ДЛИНА"),
                    QStringLiteral("%ШИРИНА"), QStringLiteral("%ВЫСОТА")};
    ListOfDesc =
        QStringList{QStringLiteral("ГОСТ ящика"), QStringLiteral("Тип ящика (Например, Тип I-1)"),
                    QStringLiteral("Внутр. габ., длина"), QStringLiteral("Внутр. габ., ширина"),
                    QStringLiteral("Внутр. габ., высота")};
}

void TBoxDataI4::ReloadData() {
    // Without a catalog the selectors and DBLinks are left as they were.
    if (!Ctx.catalog)
        return;
    FillSelectors(*Ctx.catalog,
                  {{"ComboBoxPI4TypeBoard", CatalogGroup::Boards},
                   {"ComboBoxPI4TypeCover", CatalogGroup::Sheets},
                   {"ComboBoxPI4TypePin", CatalogGroup::Studs},
                   {"ComboBoxPI4TypeNeils", CatalogGroup::Nails},
                   {"ComboBoxPI4TypeBand", CatalogGroup::Strips}},
                  DBLinks, Page());
    if (TBoxPage* page = Page())
        page->SelectorsFilled(*this);
}

void TBoxDataI4::LoadProp() {
    IniFile ini(PropertiesPath());
    ini.Load(); // an unreadable file leaves the defaults
    // A saved TEMPLATE key replaces the mask. Otherwise an existing mask is kept, and only an
    // empty one falls back to DefaultMask.
    if (ini.ValueExists(RegInfo.BID, QStringLiteral("TEMPLATE")))
        LoadMask(ini);
    else if (InfoMask.isEmpty())
        InfoMask = DefaultMask;
    LoadRecordKeys(ini);
}

void TBoxDataI4::LoadRecordKeys(const IniFile& ini) {
    const SectionReader r(ini, RegInfo.BID);
    TMinBoxData& BD = BoxData;
    // A key whose text cannot be read takes the type's built-in default.
    TMinBoxData defaults = BD;
    SetDefaultRecord(defaults, FBoxType, FirstCoverDID(), Ctx.catalog);
    r.Float("BoardW", BD.BoardW, defaults.BoardW);
    r.Float("BoardL", BD.BoardL, defaults.BoardL);
    r.Float("BoxH", BD.BoxH, defaults.BoxH);
    r.Float("BoxW", BD.BoxW, defaults.BoxW);
    r.Float("BoxL", BD.BoxL, defaults.BoxL);
    r.Float("TimberOutW", BD.TimberOutW, defaults.TimberOutW);
    BD.TimberOutCnt = r.Count("TimberOutCnt", BD.TimberOutCnt, defaults.TimberOutCnt);
    r.Float("TimberOutH", BD.TimberOutH, defaults.TimberOutH);
    BD.TimberInCnt = r.Count("TimberInCnt", BD.TimberInCnt, defaults.TimberInCnt);
    r.Float("TimberInW", BD.TimberInW, defaults.TimberInW);
    r.Float("TimberInH", BD.TimberInH, defaults.TimberInH);
    r.Float("TimberInsideW", BD.TimberInsideW, defaults.TimberInsideW);
    r.Float("TimberInsideH", BD.TimberInsideH, defaults.TimberInsideH);
    BD.TimberInsideCnt = r.Count("TimberInsideCnt", BD.TimberInsideCnt, defaults.TimberInsideCnt);
    // The inner crosspiece length is not stored. It always follows the box width just read.
    BD.TimberInsideL = BD.BoxW;
    BD.CoverTypeID = r.Int("CoverTypeID", BD.CoverTypeID, defaults.CoverTypeID);
    r.Float("CoverDepth", BD.CoverDepth, defaults.CoverDepth);
    // The runner length is derived only after the sizes, the cover type and the cover depth have
    // been loaded. Keys read after this point do not affect it. TimberOutL and TimberInL both
    // receive it.
    const long double runner = TimberOutLengthOrKeep(BD, FBoxType, Ctx.catalog);
    BD.TimberOutL = runner;
    BD.TimberInL = runner;
    BD.BoardBottomC = r.Count("BoardBottomC", BD.BoardBottomC, defaults.BoardBottomC);
    r.Float("BoardBottomL", BD.BoardBottomL, defaults.BoardBottomL);
    r.Float("BoardBottomH", BD.BoardBottomH, defaults.BoardBottomH);
    r.Float("BoardTopFrameD", BD.BoardTopFrameD, defaults.BoardTopFrameD);
    BD.BoxCnt = r.Count("BoxCnt", BD.BoxCnt, defaults.BoxCnt);
    r.Float("BeltsFS", BD.BeltsFS, defaults.BeltsFS);
    BD.BeltsFC = r.Count("BeltsFC", BD.BeltsFC, defaults.BeltsFC);
    r.Float("BeltsSS", BD.BeltsSS, defaults.BeltsSS);
    BD.BeltsSC = r.Count("BeltsSC", BD.BeltsSC, defaults.BeltsSC);
    BD.BoardTypeID = r.Int("BoardTypeID", BD.BoardTypeID, defaults.BoardTypeID);
    BD.IDColor = r.Int("IDColor", BD.IDColor, defaults.IDColor);
    BD.TapeTypeID = r.Int("TapeTypeID", BD.TapeTypeID, defaults.TapeTypeID);
    BD.NailsTypeID = r.Int("NailsTypeID", BD.NailsTypeID, defaults.NailsTypeID);
    BD.StrengType = r.Int("StrengType", BD.StrengType, defaults.StrengType);
    r.Bool("AddColor", BD.AddColor, defaults.AddColor);
    r.Bool("AddLogements", BD.AddLogements, defaults.AddLogements);
    r.Bool("AddGlassineBottom", BD.AddGlassineBottom, defaults.AddGlassineBottom);
    r.Bool("AddGlassineTop", BD.AddGlassineTop, defaults.AddGlassineTop);
    r.Float("DataLogements", BD.DataLogements, defaults.DataLogements);
    r.Bool("AddVertBeltsF", BD.AddVertBeltsF, defaults.AddVertBeltsF);
    r.Bool("AddVertBeltsS", BD.AddVertBeltsS, defaults.AddVertBeltsS);
    r.Bool("ExcludeInFrame", BD.ExcludeInFrame, defaults.ExcludeInFrame);
    r.Text("CommentsB", BD.CommentsB);
    r.Text("CommentsF", BD.CommentsF);
    r.Text("CommentsS", BD.CommentsS);
    r.Text("CommentsT", BD.CommentsT);
    r.Text("Costumer", BD.Costumer);
    BD.HorzBeltsFCnt = r.Count("HorzBeltsFCnt", BD.HorzBeltsFCnt, defaults.HorzBeltsFCnt);
    BD.HorzBeltsSCnt = r.Count("HorzBeltsSCnt", BD.HorzBeltsSCnt, defaults.HorzBeltsSCnt);
    BD.VertBeltsFCnt = r.Count("VertBeltsFCnt", BD.VertBeltsFCnt, defaults.VertBeltsFCnt);
    BD.VertBeltsSCnt = r.Count("VertBeltsSCnt", BD.VertBeltsSCnt, defaults.VertBeltsSCnt);
    // For VIII-2 the two horizontal-belt flags are never read from the file and keep their current
    // values.
    if (FBoxType != TBoxType::btVIII2) {
        r.Bool("AddHorzBeltsS", BD.AddHorzBeltsS, defaults.AddHorzBeltsS);
        r.Bool("AddHorzBeltsF", BD.AddHorzBeltsF, defaults.AddHorzBeltsF);
    }
}

bool TBoxDataI4::SaveProp() {
    IniFile ini(PropertiesPath());
    // Nothing is written when the file cannot be opened for update. The result of StoreProp
    // decides the returned value.
    if (!OpenPropForUpdate(ini))
        return false;
    SaveMask(ini);
    SaveRecordKeys(ini);
    return StoreProp(ini);
}

// Writes the same keys that LoadRecordKeys reads, with one exception: the derived lengths
// TimberInsideL, TimberOutL and TimberInL are left out, since loading recomputes them. The 16-bit
// counts are written as plain integers.
void TBoxDataI4::SaveRecordKeys(IniFile& ini) const {
    const QString s = RegInfo.BID;
    const TMinBoxData& BD = BoxData;
    auto f = [&](const char* key, long double v) {
        ini.WriteFloat(s, QString::fromLatin1(key), v);
    };
    auto i = [&](const char* key, int v) { ini.WriteInteger(s, QString::fromLatin1(key), v); };
    auto b = [&](const char* key, bool v) { ini.WriteBool(s, QString::fromLatin1(key), v); };
    auto t = [&](const char* key, const ShortString& v) {
        ini.WriteString(s, QString::fromLatin1(key), v.toQString());
    };
    f("BoardW", BD.BoardW);
    f("BoardL", BD.BoardL);
    f("BoxH", BD.BoxH);
    f("BoxW", BD.BoxW);
    f("BoxL", BD.BoxL);
    f("TimberOutW", BD.TimberOutW);
    i("TimberOutCnt", BD.TimberOutCnt);
    f("TimberOutH", BD.TimberOutH);
    i("TimberInCnt", BD.TimberInCnt);
    f("TimberInW", BD.TimberInW);
    f("TimberInH", BD.TimberInH);
    f("TimberInsideW", BD.TimberInsideW);
    f("TimberInsideH", BD.TimberInsideH);
    i("TimberInsideCnt", BD.TimberInsideCnt);
    i("CoverTypeID", BD.CoverTypeID);
    f("CoverDepth", BD.CoverDepth);
    i("BoardBottomC", BD.BoardBottomC);
    f("BoardBottomL", BD.BoardBottomL);
    f("BoardBottomH", BD.BoardBottomH);
    f("BoardTopFrameD", BD.BoardTopFrameD);
    i("BoxCnt", BD.BoxCnt);
    f("BeltsFS", BD.BeltsFS);
    i("BeltsFC", BD.BeltsFC);
    f("BeltsSS", BD.BeltsSS);
    i("BeltsSC", BD.BeltsSC);
    i("BoardTypeID", BD.BoardTypeID);
    i("IDColor", BD.IDColor);
    i("TapeTypeID", BD.TapeTypeID);
    i("NailsTypeID", BD.NailsTypeID);
    i("StrengType", BD.StrengType);
    b("AddColor", BD.AddColor);
    b("AddLogements", BD.AddLogements);
    b("AddGlassineBottom", BD.AddGlassineBottom);
    b("AddGlassineTop", BD.AddGlassineTop);
    f("DataLogements", BD.DataLogements);
    b("AddVertBeltsF", BD.AddVertBeltsF);
    b("AddVertBeltsS", BD.AddVertBeltsS);
    b("ExcludeInFrame", BD.ExcludeInFrame);
    t("CommentsB", BD.CommentsB);
    t("CommentsF", BD.CommentsF);
    t("CommentsS", BD.CommentsS);
    t("CommentsT", BD.CommentsT);
    t("Costumer", BD.Costumer);
    i("HorzBeltsFCnt", BD.HorzBeltsFCnt);
    i("HorzBeltsSCnt", BD.HorzBeltsSCnt);
    i("VertBeltsFCnt", BD.VertBeltsFCnt);
    i("VertBeltsSCnt", BD.VertBeltsSCnt);
}

QString TBoxDataI4::RefusedSizeField() const {
    return I4::RefusedSizeField(BoxData);
}

CBDResult TBoxDataI4::ApplyCBDRules() {
    // Without a catalog no material can be resolved, so the rules are not applied at all.
    if (!Ctx.catalog)
        return CBDNoMaterial;
    return I4::ApplyCBDRules(BoxData, FBoxType, DBLinks, *Ctx.catalog);
}

long double TBoxDataI4::GetTimberOutL(bool DoCBD) {
    // With DoCBD a failed read of the input page returns -1 before any length is computed.
    if (DoCBD && !CBD())
        return -1.0L;
    return TimberOutLength(BoxData, FBoxType, Ctx.catalog);
}

long double TBoxDataI4::Calculation() {
    // The price of all boxes comes from Run. Catalog or model failures propagate as CalcError from
    // the calculation.
    CalculationI4 calc(BoxData, RequireCatalog(), RequireResults(), Ctx.blocks, FBoxType);
    return calc.Run();
}

QString TBoxDataI4::ArchiveVersionMessage() const {
    return QStringLiteral("Данные ящика не соответствуют текущей версии программы. Видимо он был "
                          "рассчитан в предвдущей версии.");
}

QString TBoxDataI4::ArchiveReadMessage() const {
    return QStringLiteral("Не смог прочитать данные о ящике из выбранной записи архива");
}
