/*
 * Implements the design object for the cleated plywood and hardboard boxes, with one object for
 * each type in the registration table. Init registers the type from the table and copies in its
 * board counts. It then fills the selectors, sets the built-in defaults and overlays the values
 * saved under the type's BID section. Calc runs the calculation and, only if that completes,
 * rebuilds the preview. ConstructPrint prints either the current record or a stored byte image
 * through PrintSheetI2. ReplaceTemplate fills the name mask from ListOfVar, whose order set in
 * SetDefault must match its switch cases.
 */
#include "TBoxDataI2.h"

#include "CBDRulesI2.h"
#include "CalculationI2.h"
#include "DrawingI2.h"
#include "PreviewI2.h"
#include "PrintSheetI2.h"

#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/IniFile.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "model/SelectorChoice.h"
#include "model/TBoxPage.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace {

using I2::TBoxType;

// One row per box type: the values passed to Register, and the board counts and top-board flag
// that Init writes into the record.
struct TypeRegistration {
    TBoxType type;
    const char* BID;
    const char* Name;
    const char* Desc;
    long double MaxWeight;
    uint16_t VertBoardCnt;
    uint16_t WidthBoardCnt;
    uint16_t LengthBoardCnt;
    bool AddTopBoards;
};

const TypeRegistration Registrations[] = {
    {TBoxType::btII, "II-1", "Тип II-1", "На 12 планках наружних или внутренних", 25, 4, 0, 0,
     false},
    {TBoxType::btIII, "III", "Тип III", "На 16 планках (фанера на дне и крышке)", 35, 8, 0, 0,
     false},
    {TBoxType::btIV, "IV", "Тип IV", "На 16 планках (Фанера/ДСП) во всех щитках", 35, 4, 4, 0,
     true},
    {TBoxType::btVI, "VI", "Тип VI", "На 24 планках наружних или внутренних", 200, 8, 4, 4, true},
};

// Linear search of the table; a type with no row falls back to the first row (II-1) instead of
// failing.
const TypeRegistration& RegistrationOf(TBoxType type) {
    for (const TypeRegistration& r : Registrations)
        if (r.type == type)
            return r;
    return Registrations[0];
}

const QString GOST = QStringLiteral("ГОСТ 5959-80");

// The literals in this file are UTF-8 text, and the properties keys are plain ASCII, so both
// convert through this.
QString Utf(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// FData starts as I2::ZeroRecord with only the type byte set; sizes, counts and defaults arrive
// later in Init.
TBoxDataI2::TBoxDataI2(BoxContext& ctx, I2::TBoxType type, QObject* tab)
    : TRecordBox(ctx, tab, FData), FData(I2::ZeroRecord()) {
    // Stored as its byte; FGetBoxType reads it back through I2::BoxTypeFromByte.
    FData.FBoxType = static_cast<uint8_t>(type);
}

// TMP indexes ListOfVar, so case N must fill the placeholder SetDefault lists at position N. An
// index outside the list returns false and leaves STR untouched. A case that leaves value empty
// replaces its placeholder with nothing, for example %РУЧКИ when AddHandls is off.
bool TBoxDataI2::ReplaceTemplate(int TMP, QString& STR) const {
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
        // The sizes are held in metres and shown in millimetres, for example BoxL 0.5 becomes 500
        // before FloatToShort formats it.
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
            value = I2::WoodenHandles(FData) ? QStringLiteral("ручки дер.")
                                             : QStringLiteral("ручки металл.");
        break;
    case 6:
        if (I2::WithRunners(FData))
            value = QStringLiteral("ножки");
        break;
    case 7:
        if (FData.AddGlassine)
            value = QStringLiteral("внутри пергамин");
        break;
    case 8:
        // A sheet the catalog no longer holds names nothing.
        if (Ctx.catalog) {
            try {
                // The DID is cut to its low 16 bits for the lookup, and a CalcError is swallowed
                // so the placeholder comes out empty.
                value = Ctx.catalog->GetItemByDID(static_cast<uint16_t>(FData.CoverTypeCID));
            } catch (const CalcError&) {
            }
        }
        break;
    default:
        return false;
    }
    // TMP was checked against ListOfVar's size above, so at() reads an existing entry.
    ReplaceNoCase(STR, ListOfVar.at(TMP), value);
    return true;
}

int TBoxDataI2::Calc() {
    // Both steps run in one callable, so an exception from Calculation skips CreatePreview and the
    // old preview stays in place.
    return RunCalc([this] {
        Calculation();
        CreatePreview();
    });
}

void TBoxDataI2::CreatePreview() {
    PreviewI2 preview(Ctx.AppPath, std::move(PreviewImage));
    preview.Draw(FData);
    PreviewImage = preview.Image();
    PreviewFiles = preview.Files();
}

// An empty Data prints a copy of the current record. Otherwise Data must be exactly the record's
// size and is copied over that copy byte for byte. A size mismatch shows the damaged-record
// warning, while an uncalculated record or a null Report returns false with no message.
bool TBoxDataI2::ConstructPrint(TReport* Report, const QByteArray& Data) {
    I2::TMinBoxData BD = FData;
    if (!Data.isEmpty()) {
        if (Data.size() != static_cast<qsizetype>(sizeof(BD))) {
            MessageSink::Show(QStringLiteral("Древар"),
                              QStringLiteral("Ящик рассчитан не верно или его запись повреждена"),
                              MessageIcon::Warning);
            return false;
        }
        // The stored image is taken as the record's raw byte layout; no field is converted.
        std::memcpy(static_cast<void*>(&BD), Data.constData(), sizeof(BD));
    }
    if (!BD.Calculated || !Report)
        return false;
    // Ctx.catalog may be null here, in which case the sheet's catalog lookups fail and Build
    // returns false.
    return PrintSheetI2(BD, Ctx.catalog, DBLinks, Ctx.AppPath).Build(*Report);
}

long double TBoxDataI2::Calculation() {
    CalculationI2 calc(FData, RequireCatalog(), RequireResults(), Ctx.blocks, DBLinks);
    return calc.Run();
}

// Register comes first because the rest of Init and LoadProp use RegInfo, whose BID names the
// properties section. ReloadData fills DBLinks before SetDefault, so FirstCoverDID sees the sheet
// list. SetDefault then sets the mask, the placeholder lists and the defaults, and LoadProp
// overlays the saved values. The board counts come only from the table, since neither
// SetDefaultFields nor LoadProp touches them.
TFrameRegisterRecord TBoxDataI2::Init() {
    const TypeRegistration& r = RegistrationOf(FGetBoxType());
    Register(Utf(r.BID), Utf(r.Name), Utf(r.Desc), GOST, r.MaxWeight);
    FData.VertBoardCnt = r.VertBoardCnt;
    FData.WidthBoardCnt = r.WidthBoardCnt;
    FData.LengthBoardCnt = r.LengthBoardCnt;
    FData.AddTopBoards = r.AddTopBoards;
    ReloadData();
    SetDefault();
    LoadProp();
    return RegInfo;
}

// With no catalog, ReloadData fills nothing, and when the group's list is empty this gives 0.
int32_t TBoxDataI2::FirstCoverDID() const {
    const QVector<int32_t>& covers = DBLinks[CatalogGroup::Sheets].DIDs;
    return covers.isEmpty() ? 0 : covers.first();
}

// The sizes are in metres: boards 45 by 25 mm and a box of 500 by 500 by 400 mm. Fields not set
// here keep their values; for example NailsTypeCID is not among them, so LoadProp falls back to
// whatever the record already holds.
void TBoxDataI2::SetDefaultFields(I2::TMinBoxData& D) const {
    D.BoardW = 0.045L;
    D.BoardL = 0.025L;
    D.BeltsW = 0.045L;
    D.BeltsL = 0.025L;
    D.BoxH = 0.4L;
    D.BoxW = 0.5L;
    D.BoxL = 0.5L;
    D.UID = -1;
    D.BoxCnt = 1;
    D.LoaderCnt = 2;
    D.BoardTypeCID = 0;
    D.LoaderTypeCID = 0;
    D.NameLoader = QStringLiteral("25");
    D.CoverTypeCID = FirstCoverDID();
    D.BeltsCnt = 1;
    D.HandlsTypeCID = 0;
    D.BrdHandls = true;
    D.NameHandls = QString();
    D.NameColor = QStringLiteral("Красный");
    D.IDColor = 0;
    D.LockTypeCID = 0;
    D.TapeTypeCID = 0;
    D.TapeTypeData = 0.03L;
    D.TapeL = 0.002L;
    D.StapleTypeCID = 0;
    D.AddTape = true;
    D.AddColor = false;
    D.AddLock = false;
    D.AddHinge = false;
    D.AddHandls = true;
    D.AddLogements = false;
    D.AddBelts = true;
    D.AddBeltType = static_cast<uint8_t>(I2::TBeltType::btHorz);
    D.AddGlassine = false;
    D.AddLoader = true;
    D.DataLogements = 0.0L;
    D.Lock_Cnt = 0;
    D.Hinge_Cnt = 0;
    D.Comments = QString();
    D.Costumer = QString();
}

// A copy of FData with the built-in fields overwritten, so any field SetDefaultFields skips
// carries the current value.
I2::TMinBoxData TBoxDataI2::DefaultRecord() const {
    I2::TMinBoxData D = FData;
    SetDefaultFields(D);
    return D;
}

// ListOfVar and ListOfDesc are parallel lists. Adding a placeholder needs an entry in each, at the
// same position, and a matching case in ReplaceTemplate.
void TBoxDataI2::SetDefault() {
    SetDefaultFields(FData);
    DefaultMask = QStringLiteral(
        "Ящик %ГОСТ %ТИП внутр. габ. %ДЛИНАx%ШИРИНАx%ВЫСОТА %РУЧКИ, %НОЖКИ, %ПЕРГАМИН");
    ListOfVar = {
        QStringLiteral("%ГОСТ"),   QStringLiteral("%ТИП"),      QStringLiteral("%ДЛИНА"),
        QStringLiteral("%ШИРИНА"), QStringLiteral("%ВЫСОТА"),   QStringLiteral("%РУЧКИ"),
        QStringLiteral("%НОЖКИ"),  QStringLiteral("%ПЕРГАМИН"), QStringLiteral("%ПОКРЫТИЕ")};
    ListOfDesc = {QStringLiteral("ГОСТ ящика"),
                  QStringLiteral("Тип ящика (Например, Тип I-1)"),
                  QStringLiteral("Внутр. габ., длина"),
                  QStringLiteral("Внутр. габ., ширина"),
                  QStringLiteral("Внутр. габ., высота"),
                  QStringLiteral("Установка ручек"),
                  QStringLiteral("Установка элементов под погрузчик"),
                  QStringLiteral("Оббить изнутри пеграмином"),
                  QStringLiteral("Покрытие (ДВП/Фанера)")};
}

// Every key lives in the section named by the type's BID, so each of the four types keeps its own
// saved defaults.
void TBoxDataI2::LoadProp() {
    IniFile ini(PropertiesPath());
    ini.Load(); // an unreadable file leaves the defaults
    const QString S = RegInfo.BID;
    I2::TMinBoxData& D = FData;
    LoadMask(ini);
    // A key whose text cannot be read takes the built-in default.
    const I2::TMinBoxData defaults = DefaultRecord();
    // For example, a stored 70000 becomes 4464 and a stored -1 becomes 65535.
    auto u16 = [&](const char* key, int def) {
        // Whole numbers go into the 16-bit fields cut to their low 16 bits.
        return static_cast<uint16_t>(static_cast<uint32_t>(ini.ReadInteger(S, Utf(key), def)));
    };
    auto i32 = [&](const char* key, int def) { return ini.ReadInteger(S, Utf(key), def); };
    auto flt = [&](const char* key, long double def) { return ini.ReadFloat(S, Utf(key), def); };
    auto bln = [&](const char* key, bool def) { return ini.ReadBool(S, Utf(key), def); };
    auto txt = [&](const char* key, const QString& def) {
        return ini.ReadString(S, Utf(key), def);
    };

    D.BoardW = flt("BoardW", defaults.BoardW);
    D.BoardL = flt("BoardL", defaults.BoardL);
    D.BeltsW = flt("BeltsW", defaults.BeltsW);
    D.BeltsL = flt("BeltsL", defaults.BeltsL);
    D.BoxH = flt("BoxH", defaults.BoxH);
    D.BoxW = flt("BoxW", defaults.BoxW);
    D.BoxL = flt("BoxL", defaults.BoxL);
    D.UID = i32("UID", defaults.UID);
    D.BoxCnt = u16("BoxCnt", defaults.BoxCnt);
    D.LoaderCnt = u16("LoaderCnt", defaults.LoaderCnt);
    D.BoardTypeCID = i32("BoardTypeCID", defaults.BoardTypeCID);
    D.BeltsCnt = u16("BeltsCnt", defaults.BeltsCnt);
    D.HandlsTypeCID = i32("HandlsTypeCID", defaults.HandlsTypeCID);
    D.CoverTypeCID = i32("CoverTypeCID", defaults.CoverTypeCID);
    D.BrdHandls = bln("BrdHandls", defaults.BrdHandls);
    D.LoaderTypeCID = i32("LoaderTypeCID", defaults.LoaderTypeCID);
    D.NameLoader = txt("NameLoader", defaults.NameLoader);
    D.IDColor = i32("IDColor", defaults.IDColor);
    D.NameColor = txt("NameColor", defaults.NameColor);
    D.LockTypeCID = i32("LockTypeCID", defaults.LockTypeCID);
    D.TapeTypeCID = i32("TapeTypeCID", defaults.TapeTypeCID);
    D.TapeTypeData = flt("TapeTypeData", defaults.TapeTypeData);
    D.TapeL = flt("TapeL", defaults.TapeL);
    D.NailsTypeCID = i32("NailsTypeCID", defaults.NailsTypeCID);
    D.StapleTypeCID = i32("StapleTypeCID", defaults.StapleTypeCID);
    D.AddGlassine = bln("AddGlassine", defaults.AddGlassine);
    D.AddTape = bln("AddTape", defaults.AddTape);
    D.AddLoader = bln("AddLoader", defaults.AddLoader);
    D.AddColor = bln("AddColor", defaults.AddColor);
    D.AddLock = bln("AddLock", defaults.AddLock);
    D.AddHinge = bln("AddHinge", defaults.AddHinge);
    D.AddHandls = bln("AddHandls", defaults.AddHandls);
    D.AddLogements = bln("AddLogements", defaults.AddLogements);
    D.AddBelts = bln("AddBelts", defaults.AddBelts);
    D.DataLogements = flt("DataLogements", defaults.DataLogements);
    D.Lock_Cnt = u16("Lock_Cnt", defaults.Lock_Cnt);
    D.Hinge_Cnt = u16("Hinge_Cnt", defaults.Hinge_Cnt);
    D.Comments = txt("Comments", defaults.Comments);
    D.Costumer = txt("Costumer", defaults.Costumer);
    D.NameHandls = txt("NameHandls", defaults.NameHandls);
}

// Returns false without writing when the file cannot be opened for update. Otherwise every field
// goes under the type's BID section, and the result is whatever StoreProp reports. The 16-bit
// counts are written as plain integers.
bool TBoxDataI2::SaveProp() {
    IniFile ini(PropertiesPath());
    if (!OpenPropForUpdate(ini))
        return false;
    const QString S = RegInfo.BID;
    const I2::TMinBoxData& D = FData;
    SaveMask(ini);
    auto flt = [&](const char* key, long double v) { ini.WriteFloat(S, Utf(key), v); };
    auto num = [&](const char* key, int v) { ini.WriteInteger(S, Utf(key), v); };
    auto bln = [&](const char* key, bool v) { ini.WriteBool(S, Utf(key), v); };
    // The text fields are ShortStrings and are converted to QString for the file.
    auto txt = [&](const char* key, const ShortString& v) {
        ini.WriteString(S, Utf(key), v.toQString());
    };

    flt("BoardW", D.BoardW);
    flt("BoardL", D.BoardL);
    flt("BeltsW", D.BeltsW);
    flt("BeltsL", D.BeltsL);
    flt("BoxH", D.BoxH);
    flt("BoxW", D.BoxW);
    flt("BoxL", D.BoxL);
    flt("TapeTypeData", D.TapeTypeData);
    flt("TapeL", D.TapeL);
    flt("DataLogements", D.DataLogements);
    num("UID", D.UID);
    num("BoxCnt", D.BoxCnt);
    num("BoardTypeCID", D.BoardTypeCID);
    num("BeltsCnt", D.BeltsCnt);
    num("LoaderCnt", D.LoaderCnt);
    num("HandlsTypeCID", D.HandlsTypeCID);
    num("LoaderTypeCID", D.LoaderTypeCID);
    num("LockTypeCID", D.LockTypeCID);
    num("TapeTypeCID", D.TapeTypeCID);
    num("NailsTypeCID", D.NailsTypeCID);
    num("StapleTypeCID", D.StapleTypeCID);
    num("Lock_Cnt", D.Lock_Cnt);
    num("Hinge_Cnt", D.Hinge_Cnt);
    num("CoverTypeCID", D.CoverTypeCID);
    num("IDColor", D.IDColor);
    bln("BrdHandls", D.BrdHandls);
    bln("AddGlassine", D.AddGlassine);
    bln("AddTape", D.AddTape);
    bln("AddLoader", D.AddLoader);
    bln("AddColor", D.AddColor);
    bln("AddLock", D.AddLock);
    bln("AddHinge", D.AddHinge);
    bln("AddHandls", D.AddHandls);
    bln("AddLogements", D.AddLogements);
    bln("AddBelts", D.AddBelts);
    txt("Comments", D.Comments);
    txt("Costumer", D.Costumer);
    txt("NameLoader", D.NameLoader);
    txt("NameHandls", D.NameHandls);

    return StoreProp(ini);
}

// Without a catalog, the selectors and DBLinks keep their previous contents. Each widget name is
// paired with the catalog group it lists; the two board widgets share the boards group.
void TBoxDataI2::ReloadData() {
    if (!Ctx.catalog)
        return;
    FillSelectors(*Ctx.catalog,
                  {{"ComboBoxPI2BoardType", CatalogGroup::Boards},
                   {"ListBoxPI2BoardType", CatalogGroup::Boards},
                   {"ListBoxPI2TypeCover", CatalogGroup::Sheets},
                   {"ComboBoxPI2TapeType", CatalogGroup::Tape},
                   {"ComboBoxPI2TypeLock", CatalogGroup::Locks},
                   {"ComboBoxPI2HandlsType", CatalogGroup::Handles},
                   {"ComboBoxPI2TypeStaple", CatalogGroup::Staples}},
                  DBLinks, Page());
    // Page() can be null when the object has no page, and then the notification is skipped.
    if (TBoxPage* page = Page())
        page->SelectorsFilled(*this);
}

QString TBoxDataI2::RefusedSizeField() const {
    return I2::RefusedSizeField(FData);
}

CBDResult TBoxDataI2::ApplyCBDRules() {
    // No rule can resolve materials without a catalog, so this reports a missing material before
    // any check runs.
    if (!Ctx.catalog)
        return CBDNoMaterial;
    return I2::ApplyCBDRules(FData, DBLinks, *Ctx.catalog);
}

QString TBoxDataI2::ArchiveVersionMessage() const {
    return QStringLiteral("Данные ящика не соответствуют текущей версии программы. Видимо он был "
                          "рассчитан в предвдущей версии.");
}
