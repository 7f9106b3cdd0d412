// The family's design as stored: registration per type, built-in defaults, Properties.ini,
// and the record blob of the archive.
#include "I2Fixture.h"

#include "model/IniFile.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using i2test::BoxRig;

// Each of the four types, built in the rig's constructor, must come out with its own registration
// record and its own counts of vertical, width and length cleats, plus whether top boards are
// added.
TEST(I2PersistenceTest, InitRegistersEachTypeWithItsCleatCounts) {
    struct Case {
        const char* bid;
        const char* name;
        const char* desc;
        long double maxWeight;
        uint16_t vert, width, length;
        bool topBoards;
    };
    const Case cases[] = {
        {"II-1", "Тип II-1", "На 12 планках наружних или внутренних", 25, 4, 0, 0, false},
        {"III", "Тип III", "На 16 планках (фанера на дне и крышке)", 35, 8, 0, 0, false},
        {"IV", "Тип IV", "На 16 планках (Фанера/ДСП) во всех щитках", 35, 4, 4, 0, true},
        {"VI", "Тип VI", "На 24 планках наружних или внутренних", 200, 8, 4, 4, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bid);
        BoxRig rig(k.bid);
        // The rig is only constructed, never calculated, so registration and the per-type cleat
        // counts must already be in place at construction.
        const TFrameRegisterRecord& r = rig.box->RegInfo;
        EXPECT_EQ(r.BID, k.bid);
        EXPECT_EQ(r.Name, k.name);
        EXPECT_EQ(r.Desc, k.desc);
        EXPECT_EQ(r.GOST, "ГОСТ 5959-80");
        EXPECT_EQ(r.MaxWeight, k.maxWeight);
        // The icon path is the application path, then "Data/", then the BID, with no trailing
        // separator.
        EXPECT_EQ(r.IconFilesPath, rig.ctx.AppPath + "Data/" + k.bid);
        EXPECT_FALSE(r.Enable); // no input page
        // Unary plus promotes the narrow integer field to int, so the comparison and any failure
        // message show plain numbers.
        EXPECT_EQ(+rig.D().VertBoardCnt, k.vert);
        EXPECT_EQ(+rig.D().WidthBoardCnt, k.width);
        EXPECT_EQ(+rig.D().LengthBoardCnt, k.length);
        EXPECT_EQ(bool(rig.D().AddTopBoards), k.topBoards);
    }
}

// A fresh rig with no Properties.ini falls back to the built-in design: a 500 x 500 x 400 box on
// 25 x 45 cleats and belts, sizes in metres.
TEST(I2PersistenceTest, WithoutPropertiesTheBuiltInDefaultsHold) {
    BoxRig rig("VI");
    const auto& D = rig.D();
    EXPECT_EQ(D.BoardW, 0.045L);
    EXPECT_EQ(D.BoardL, 0.025L);
    EXPECT_EQ(D.BeltsW, 0.045L);
    EXPECT_EQ(D.BeltsL, 0.025L);
    EXPECT_EQ(D.BoxH, 0.4L);
    EXPECT_EQ(D.BoxW, 0.5L);
    EXPECT_EQ(D.BoxL, 0.5L);
    EXPECT_EQ(+D.UID, -1);
    EXPECT_EQ(+D.BoxCnt, 1);
    EXPECT_EQ(+D.LoaderCnt, 2);
    EXPECT_EQ(+D.BeltsCnt, 1);
    EXPECT_EQ(D.NameLoader.toQString(), "25");
    EXPECT_EQ(D.NameColor.toQString(), "Красный");
    EXPECT_EQ(D.TapeTypeData, 0.03L);
    EXPECT_EQ(D.TapeL, 0.002L);
    EXPECT_TRUE(D.BrdHandls);
    EXPECT_TRUE(D.AddTape);
    EXPECT_TRUE(D.AddHandls);
    EXPECT_TRUE(D.AddBelts);
    EXPECT_TRUE(D.AddLoader);
    EXPECT_FALSE(D.AddColor);
    EXPECT_FALSE(D.AddGlassine);
    EXPECT_EQ(D.AddBeltType, 0);
    EXPECT_EQ(+D.NailsTypeCID, 0);
    // The sheet is the first item of the catalog's sheet group.
    EXPECT_EQ(+D.CoverTypeCID, 30);
    // The naming mask starts as the default mask, and the variable list and its descriptions hold
    // nine entries each.
    EXPECT_EQ(rig.box->InfoMask, rig.box->DefaultMask);
    EXPECT_EQ(rig.box->ListOfVar.size(), 9);
    EXPECT_EQ(rig.box->ListOfDesc.size(), 9);
}

// The default sheet is whatever row comes first in the catalog's sheet group, not a fixed ID:
// moving the DID 49 row to the front makes 49 the default.
TEST(I2PersistenceTest, DefaultSheetFollowsTheCatalogOrder) {
    std::vector<CatalogRow> rows = DefaultCatalogRows();
    auto it =
        std::find_if(rows.begin(), rows.end(), [](const CatalogRow& r) { return r.DID == 49; });
    ASSERT_NE(it, rows.end());
    const CatalogRow five = *it;
    rows.erase(it);
    rows.insert(rows.begin(), five);
    BoxRig rig("II-1", rows);
    EXPECT_EQ(rig.box->DBLinks[3].DIDs.value(0), 49);
    EXPECT_EQ(+rig.D().CoverTypeCID, 49);
    // SetDefault overwrites the user's choice of 55 and puts back the catalog's first sheet.
    rig.D().CoverTypeCID = 55;
    rig.box->SetDefault();
    EXPECT_EQ(+rig.D().CoverTypeCID, 49);
}

// SaveProp writes the design to Properties.ini, and Make builds a second box of the same type that
// reads it back. Exact equality on 1/3 shows that sizes are stored with full long double
// precision.
TEST(I2PersistenceTest, PropertiesRoundTripExceptColourNameAndBeltDirection) {
    BoxRig rig("III");
    auto& D = rig.D();
    D.BoardW = 0.05L;
    D.BoxL = 1.0L / 3.0L;
    D.TapeTypeData = 0.04L;
    D.DataLogements = 1234.5L;
    D.UID = 77;
    D.BoxCnt = 12;
    D.BeltsCnt = 3;
    D.LoaderCnt = 4;
    D.CoverTypeCID = 52;
    D.IDColor = 2;
    D.NameColor = QStringLiteral("Синий");
    D.NailsTypeCID = 47;
    D.AddBeltType = 1;
    D.AddTape = false;
    D.AddColor = true;
    D.BrdHandls = false;
    D.Comments = QStringLiteral("Хрупкое, не кантовать");
    D.Costumer = QStringLiteral("ООО «Ромашка»");
    D.NameLoader = QStringLiteral("75");
    D.NameHandls = QStringLiteral("20x45x810, 2 шт.");
    rig.box->InfoMask = QStringLiteral("Ящик %ТИП");
    rig.box->SaveProp();

    // again reads the file written just above; the rig's own box is left untouched.
    auto again = rig.Make(I2::TBoxType::btIII);
    const auto& E = again->Data();
    EXPECT_EQ(E.BoardW, 0.05L);
    EXPECT_EQ(E.BoxL, 1.0L / 3.0L);
    EXPECT_EQ(E.TapeTypeData, 0.04L);
    EXPECT_EQ(E.DataLogements, 1234.5L);
    EXPECT_EQ(+E.UID, 77);
    EXPECT_EQ(+E.BoxCnt, 12);
    EXPECT_EQ(+E.BeltsCnt, 3);
    EXPECT_EQ(+E.LoaderCnt, 4);
    EXPECT_EQ(+E.CoverTypeCID, 52);
    EXPECT_EQ(+E.IDColor, 2);
    EXPECT_EQ(+E.NailsTypeCID, 47);
    EXPECT_FALSE(E.AddTape);
    EXPECT_TRUE(E.AddColor);
    EXPECT_FALSE(E.BrdHandls);
    EXPECT_EQ(E.Comments.toQString(), "Хрупкое, не кантовать");
    EXPECT_EQ(E.Costumer.toQString(), "ООО «Ромашка»");
    EXPECT_EQ(E.NameLoader.toQString(), "75");
    EXPECT_EQ(E.NameHandls.toQString(), "20x45x810, 2 шт.");
    EXPECT_EQ(again->InfoMask, "Ящик %ТИП");
    // Not kept: the colour name is read but never written, the belt direction neither.
    EXPECT_EQ(E.NameColor.toQString(), "Красный");
    EXPECT_EQ(E.AddBeltType, 0);

    // The file itself is checked: the section is named by the BID, and its 40 keys come back in
    // the order they were written, starting with TEMPLATE. The colour name and belt direction have
    // no key at all.
    IniFile ini(rig.box->PropertiesPath());
    ASSERT_TRUE(ini.Load());
    EXPECT_FALSE(ini.ValueExists("III", "NameColor"));
    EXPECT_FALSE(ini.ValueExists("III", "AddBeltType"));
    EXPECT_EQ(ini.ReadSection("III"),
              QStringList({"TEMPLATE",      "BoardW",        "BoardL",        "BeltsW",
                           "BeltsL",        "BoxH",          "BoxW",          "BoxL",
                           "TapeTypeData",  "TapeL",         "DataLogements", "UID",
                           "BoxCnt",        "BoardTypeCID",  "BeltsCnt",      "LoaderCnt",
                           "HandlsTypeCID", "LoaderTypeCID", "LockTypeCID",   "TapeTypeCID",
                           "NailsTypeCID",  "StapleTypeCID", "Lock_Cnt",      "Hinge_Cnt",
                           "CoverTypeCID",  "IDColor",       "BrdHandls",     "AddGlassine",
                           "AddTape",       "AddLoader",     "AddColor",      "AddLock",
                           "AddHinge",      "AddHandls",     "AddLogements",  "AddBelts",
                           "Comments",      "Costumer",      "NameLoader",    "NameHandls"}));
}

// Whole numbers read from Properties.ini keep only their low 16 bits: 70000 becomes 4464, -1
// becomes 65535 and 65539 becomes 3. Texts longer than 255 characters are cut to 255.
TEST(I2PersistenceTest, PropertiesCutWholeNumbersToSixteenBits) {
    BoxRig first("IV");
    IniFile ini(first.box->PropertiesPath());
    ASSERT_TRUE(ini.Load());
    ini.WriteInteger("IV", "BoxCnt", 70000);
    ini.WriteInteger("IV", "BeltsCnt", -1);
    ini.WriteInteger("IV", "Lock_Cnt", 65536 + 3);
    // NameColor is written by hand here because SaveProp never writes it. This shows the reader
    // still picks it up.
    ini.WriteString("IV", "NameColor", "Серый");
    ini.WriteString("IV", "Costumer", QString(300, QChar(u'ж')));
    // The Data directory is created before Save, so the edited file lands where Make looks for it.
    QDir().mkpath(first.ctx.AppPath + "Data");
    ASSERT_TRUE(ini.Save());

    auto box = first.Make(I2::TBoxType::btIV);
    EXPECT_EQ(+box->Data().BoxCnt, 70000 - 65536);
    EXPECT_EQ(+box->Data().BeltsCnt, 65535);
    EXPECT_EQ(+box->Data().Lock_Cnt, 3);
    EXPECT_EQ(box->Data().NameColor.toQString(), "Серый"); // read, though never written
    EXPECT_EQ(box->Data().Costumer.toQString(), QString(255, QChar(u'ж')));
}

// A record with every byte set, Cyrillic texts, negative and fractional sizes and a full
// parts table.
QByteArray BusyRecord(BoxRig& rig) {
    // Every byte of the record, padding included, gets a seeded pseudo-random value, so a round
    // trip that dropped or moved any byte would show. The texts and sizes are then set on top of
    // that.
    auto& D = rig.D();
    auto* bytes = reinterpret_cast<unsigned char*>(&D);
    QRandomGenerator gen(20815);
    for (size_t i = 0; i < sizeof D; ++i)
        bytes[i] = static_cast<unsigned char>(gen.bounded(256));
    D.Costumer = QStringLiteral("Заказчик «Ёлка»");
    D.BoxL = -1.25L;
    D.BoxW = 0.1L;
    D.LastCost = 98765.4321L;
    // Every cell of the parts table gets its own row.column label, so a swapped or lost cell is
    // caught.
    for (int r = 0; r < PrintRows; ++r)
        for (int k = 0; k < PrintCols; ++k)
            D.DOB.Cells[r][k] = QStringLiteral("ячейка %1.%2").arg(r).arg(k);
    D.DOBInd = 15;
    return rig.box->FGetData();
}

// The blob is exactly RecordSize bytes long. Loading it into a second box must give back the same
// bytes. The getters report lengths in millimetres, so a BoxL of -1.25 reads as -1250.
TEST(I2PersistenceTest, RecordBlobRoundTripsByteForByte) {
    BoxRig source("VI");
    const QByteArray blob = BusyRecord(source);
    ASSERT_EQ(blob.size(), 20815);
    EXPECT_EQ(source.box->RecordSize(), 20815);

    BoxRig target("VI");
    target.box->SetRecordBytes(blob);
    EXPECT_EQ(target.box->RecordBytes(), blob);
    EXPECT_EQ(target.box->FGetCostumer(), "Заказчик «Ёлка»");
    EXPECT_EQ(target.box->FGetL(), -1250.0L);
    EXPECT_EQ(target.box->FGetW(), 0.1L * 1000);
    EXPECT_EQ(target.box->FGetCost(), 98765.4321L);
    // The last labelled cell checked is row 14, column 4.
    EXPECT_EQ(target.D().DOB.Cells[14][4].toQString(), "ячейка 14.4");
}

// Blobs one byte short or one byte long are both refused with the version-mismatch message. With
// BlobRow's second argument set to true, the row fails with the read-error message instead. In
// every case the box keeps its earlier record bytes.
TEST(I2PersistenceTest, ArchiveRefusesBlobsOfAnotherSizeAndKeepsTheDesign) {
    BoxRig rig("II-1");
    const QByteArray before = rig.box->RecordBytes();
    // The temporary rig only supplies a full-size blob. The returned bytes outlive it.
    QByteArray other = BusyRecord(*std::make_unique<BoxRig>("II-1"));
    for (int delta : {-1, +1}) {
        SCOPED_TRACE(delta);
        // A fresh capture for each delta means each check sees only the message from its own
        // insert.
        MessageCapture messages;
        QByteArray blob = other;
        blob.resize(other.size() + delta);
        EXPECT_FALSE(rig.box->InsertDataFromArch(BlobRow(blob), false));
        EXPECT_EQ(messages.texts,
                  QStringList({"Данные ящика не соответствуют текущей версии программы. Видимо он "
                               "был рассчитан в предвдущей версии."}));
        EXPECT_EQ(rig.box->RecordBytes(), before);
    }
    MessageCapture messages;
    EXPECT_FALSE(rig.box->InsertDataFromArch(BlobRow(other, true), false));
    EXPECT_EQ(messages.texts, QStringList({"Не смог прочитать данные о ящике из архива"}));
    EXPECT_EQ(rig.box->RecordBytes(), before);
}

// Inserting from the archive recalculates right away, using the stored box count of 5. The last
// results row shows that count in column 5 and the same total in column 8 as the source, and the
// block count matches.
TEST(I2PersistenceTest, ReopenedDesignIsCalculatedWithItsOwnCount) {
    BoxRig stored("VI");
    stored.Sized();
    stored.D().BoxCnt = 5;
    ASSERT_EQ(stored.Calculate(), 0);
    const QByteArray blob = stored.box->FGetData();
    const QString total = stored.results.Cell(stored.results.RowCount() - 1, 8);

    BoxRig rig("VI");
    ASSERT_TRUE(rig.box->InsertDataFromArch(BlobRow(blob), false));
    EXPECT_TRUE(rig.box->Calculated());
    EXPECT_EQ(rig.results.Cell(rig.results.RowCount() - 1, 5), "5");
    EXPECT_EQ(rig.results.Cell(rig.results.RowCount() - 1, 8), total);
    EXPECT_EQ(rig.blocks.Count(), stored.blocks.Count());
}

TEST(I2PersistenceTest, NamingMaskUsesTheFamilyTokens) {
    BoxRig rig("IV");
    rig.Sized();
    auto& D = rig.D();
    D.AddHandls = true;
    D.BrdHandls = false;
    D.AddLoader = false;
    D.AddGlassine = true;
    D.CoverTypeCID = 31;
    // With Sized, the default mask names the inner size in millimetres as 1200x810x210. It adds
    // metal handles, since BrdHandls is off, and a lining note, since AddGlassine is on. The
    // loader is off, so it adds nothing for it.
    EXPECT_EQ(rig.box->GetInfo(rig.box->DefaultMask),
              "Ящик ГОСТ 5959-80 Тип IV внутр. габ. 1200x810x210 ручки металл., внутри пергамин");
    EXPECT_EQ(rig.box->GetInfo("%покрытие"), "Фанера (3 мм.)");
    QString s = "x";
    // Index 9 is one past the nine entries of ListOfVar. ReplaceTemplate reports false for it and
    // leaves the text as it was.
    EXPECT_FALSE(rig.box->ReplaceTemplate(9, s));
    EXPECT_EQ(s, "x");
}

} // namespace
