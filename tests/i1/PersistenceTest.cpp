// A board panel box design survives the archive and Properties.ini: stored records read back
// byte for byte, records of another size are refused, and the per-type defaults file keeps
// exactly its keys.
#include "I1Fixture.h"

#include "model/IniFile.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A record with every kind of field set to something a default would not give.
void FillUnusual(I1::TMinBoxData& d) {
    // Each value is chosen so a freshly defaulted record cannot match it by chance: a negative
    // fraction, a repeating fraction, large counts, a set flag and non-ASCII text with quotes and
    // punctuation.
    d.UID = 4711;
    d.Costumer = QStringLiteral("ООО «Ёлка-Палка»");
    d.BoardW = -0.125L;
    d.BoxL = 1.0L / 3;
    d.SpanSize = 0.0375L;
    d.TimberInCnt = 65535;
    d.Nail_Cnt = 123456789;
    d.AddColor = true;
    d.Comments = QStringLiteral("хрупкое, не кантовать");
    // Both print tables get PrintRows rows each, so the record is written as full as the tables
    // allow.
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < PrintRows; ++r) {
            // The first cell carries the row index, so a read-back can be checked row by row. The
            // last cell is t + r, so the two tables never hold the same text.
            const QString cells[PrintCols] = {QStringLiteral("Доска %1").arg(r), "25", "100",
                                              "1 200", QString::number(t + r)};
            AddPrintRow(d.DOBOf[t], cells);
        }
}

// FGetData writes the whole record as raw bytes. Feeding those bytes to a second box and writing
// them again must give the same bytes, so no field is lost, reordered or normalised on the way.
TEST(I1Archive, StoredRecordReadsBackByteIdentical) {
    I1Bench a(I1::TBoxType::btI2);
    FillUnusual(a.D());
    const QByteArray blob = a.box->FGetData();
    // Every box type serialises to this one fixed size. The refusal test below depends on a size
    // that differs by a single byte.
    ASSERT_EQ(blob.size(), 40192);
    EXPECT_EQ(a.D().DOBOf[1].NextRow, 16);

    I1Bench b(I1::TBoxType::btI2);
    // The record goes into a fresh bench of the same type, which replaces its whole default
    // record.
    b.box->SetRecordBytes(blob);
    EXPECT_EQ(b.box->FGetData(), blob);
    EXPECT_EQ(b.box->FGetCostumer(), QStringLiteral("ООО «Ёлка-Палка»"));
    EXPECT_EQ(b.box->FGetUID(), 4711);
    // Row 14 of the first table checks that table contents survive as well as the scalar fields.
    EXPECT_EQ(b.D().DOBOf[0].Rows.Cells[14][0].toQString(), QStringLiteral("Доска 14"));
}

TEST(I1Archive, ReopeningCopiesTheRecordAndRecalculates) {
    I1Bench a(I1::TBoxType::btI1);
    // The source is prepared first so the stored record is in a state that can be calculated.
    ASSERT_TRUE(a.box->PrepareForCalculation());
    a.D().BoxH = 0.8L;
    a.D().Costumer = QStringLiteral("Заказчик");
    const QByteArray blob = a.box->FGetData();

    I1Bench b(I1::TBoxType::btI1);
    ASSERT_TRUE(b.box->InsertDataFromArch(BlobRow(blob), false));
    EXPECT_EQ(b.box->FGetH(), 800);
    EXPECT_EQ(b.box->FGetCostumer(), QStringLiteral("Заказчик"));
    EXPECT_TRUE(b.box->Calculated());
    // Inserting the record also updates the bench's current BID to the record's type.
    EXPECT_EQ(b.currentBID, "I-1");
}

// A record one byte short and one byte long both get the version message. An unreadable row, which
// BlobRow is told to fail, gets the read-failure message instead.
TEST(I1Archive, RecordOfAnotherSizeOrUnreadableIsRefused) {
    struct Case {
        QByteArray blob;
        bool fails;
        const char* message;
    };
    const char* version = "Данные ящика не соответствуют текущей версии программы. Видимо он был "
                          "рассчитан в предыдущей версии.";
    const Case cases[] = {
        {QByteArray(40191, 'x'), false, version},
        {QByteArray(40193, 'x'), false, version},
        {QByteArray(), true, "Не смог прочитать данные о ящике из архива"},
    };
    for (const Case& c : cases) {
        I1Bench bench(I1::TBoxType::btI1);
        // The record is captured before the attempt, so the test can show that a refused record
        // leaves the design untouched.
        const QByteArray before = bench.box->FGetData();
        // MessageCapture collects what the box reports while it lives, and exactly one message is
        // expected per case.
        MessageCapture messages;
        EXPECT_FALSE(bench.box->InsertDataFromArch(BlobRow(c.blob, c.fails), false));
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(bench.box->FGetData(), before);
    }
}

// The scratch program folder has no Properties.ini, so every field should hold its built-in
// default.
TEST(I1Properties, MissingFileGivesTheDefaults) {
    I1Bench bench(I1::TBoxType::btI4);
    const I1::TMinBoxData& d = bench.D();
    EXPECT_EQ(d.BoxL.get(), 1.1L);
    EXPECT_EQ(d.BoxW.get(), 0.6L);
    EXPECT_EQ(d.BoxH.get(), 0.56L);
    EXPECT_EQ(d.SpanSize.get(), 0.05L);
    // Unary plus reads out the wrapped field's plain value so that EXPECT_EQ compares numbers.
    EXPECT_EQ(+d.UID, -1);
    EXPECT_EQ(+d.BeltsCnt, 2);
    EXPECT_TRUE(d.AddBlind);
    EXPECT_FALSE(d.AddColor);
    EXPECT_EQ(d.NameLoader.toQString(), "25");
    EXPECT_EQ(d.TimberInsideL.get(), 0.6L);
    // With no file to read, the naming mask stays the default mask.
    EXPECT_EQ(bench.box->InfoMask, bench.box->DefaultMask);
}

TEST(I1Properties, SlattedGapSavedAndReloadedComesBackExactly) {
    I1Bench a(I1::TBoxType::btI4);
    // A gap of 30/1000 is not exact in binary. After saving and reloading it must still compare
    // equal to 0.03L, so the value has to round-trip at full long double precision.
    a.D().SpanSize = 30 / 1000.0L;
    a.D().BoxL = 1.54L;
    a.D().Costumer = QStringLiteral("Заказчик");
    a.D().AddColor = true;
    a.box->SaveProp();

    // Copying the context points the new box at the same program folder, so Init reads the file
    // just saved.
    BoxContext ctx = a.ctx; // the same program folder
    TBoxDataI1 b(ctx, I1::TBoxType::btI4);
    b.Init();
    EXPECT_EQ(b.Data().SpanSize.get(), 0.03L);
    EXPECT_EQ(b.Data().BoxL.get(), 1.54L);
    EXPECT_EQ(b.Data().Costumer.toQString(), QStringLiteral("Заказчик"));
    EXPECT_TRUE(b.Data().AddColor);

    // A tight type keeps no gap however the file came to hold one.
    TBoxDataI1 tight(ctx, I1::TBoxType::btI3);
    tight.Init();
    // The gap is cleared when the box is prepared for calculation, whatever value it loaded.
    ASSERT_TRUE(tight.PrepareForCalculation());
    EXPECT_EQ(tight.Data().SpanSize.get(), 0.0L);
}

// The fields set here are not written to the properties file. After a reload they fall back to the
// defaults (4, 0.3, false, the default colour name), not to the values set before saving.
TEST(I1Properties, RunnerLengthsBottomBoardsOwnThicknessesAndComputedFieldsAreNotKept) {
    I1Bench a(I1::TBoxType::btI1);
    I1::TMinBoxData& d = a.D();
    d.BoardBottomC = 9;
    d.BoardBottomL = 0.45L;
    d.OwnerFaceBoardLCheck = true;
    d.OwnerFaceBoardL = 0.04L;
    d.NameColor = QStringLiteral("Синий");
    d.Weight = 77;
    a.box->SaveProp();

    // The file is read directly, so the check covers what is on disk and not what the box chooses
    // to reload.
    IniFile ini(a.box->PropertiesPath());
    ASSERT_TRUE(ini.Load());
    // The section is named after the type's BID.
    const QStringList keys = ini.ReadSection("I-1");
    // The section holds exactly 54 keys, so adding or dropping a persisted field changes this
    // count.
    EXPECT_EQ(keys.size(), 54);
    for (const char* key :
         {"TimberOutL", "TimberInL", "TimberInsideL", "BoardBottomC", "BoardBottomL",
          "BoardBottomH", "OwnerFaceBoardLCheck", "OwnerFaceBoardL", "OwnerBottomBoardLCheck",
          "OwnerBottomBoardL", "NameColor", "NameHandls", "Weight", "LastCost", "Nail_Cnt", "M3"})
        EXPECT_FALSE(ini.ValueExists("I-1", key)) << key;
    // These kept keys sit next to the excluded ones. They show that the exclusion is by field, not
    // by whole group.
    for (const char* key : {"TEMPLATE", "BoxL", "SpanSize", "TapeL", "IDColor", "AddSFace",
                            "NameLoader", "TimberInsideCnt"})
        EXPECT_TRUE(ini.ValueExists("I-1", key)) << key;

    TBoxDataI1 b(a.ctx, I1::TBoxType::btI1);
    b.Init();
    EXPECT_EQ(+b.Data().BoardBottomC, 4);
    EXPECT_EQ(b.Data().BoardBottomL.get(), 0.3L);
    EXPECT_FALSE(b.Data().OwnerFaceBoardLCheck);
    EXPECT_EQ(b.Data().NameColor.toQString(), QStringLiteral("Красный"));
}

// SaveProp must merge its own section into an existing file, keeping sections written for other
// box types.
TEST(I1Properties, OtherSectionsOfTheFileSurviveASave) {
    I1Bench a(I1::TBoxType::btI2);
    IniFile ini(a.box->PropertiesPath());
    ini.WriteString("VIII-1", "TEMPLATE", QStringLiteral("чужая маска"));
    // The Data folder is created so the hand-written file with the foreign section is really on
    // disk before SaveProp runs.
    ASSERT_TRUE(QDir().mkpath(a.ctx.AppPath + "Data"));
    ASSERT_TRUE(ini.Save());
    a.box->SaveProp();
    IniFile back(a.box->PropertiesPath());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.ReadString("VIII-1", "TEMPLATE", ""), QStringLiteral("чужая маска"));
    // The box's own section is written as well as the foreign one kept.
    EXPECT_TRUE(back.ValueExists("I-2", "BoxW"));
}

} // namespace

namespace {

// Each case's position in the array is cast to TBoxType. The cases must therefore stay in enum
// order, I-1 to I-4, mapping to 0 to 3.
TEST(I1Registration, FourTypesWithTheirData) {
    struct Case {
        const char* bid;
        const char* name;
        long double maxWeight;
        bool slatted;
    };
    const Case cases[] = {{"I-1", "Тип I-1", 1000, false},
                          {"I-2", "Тип I-2", 1000, true},
                          {"I-3", "Тип I-3", 3000, false},
                          {"I-4", "Тип I-4", 3000, true}};
    BoxContext ctx;
    ctx.AppPath = testsupport::MakeScratchDir("i1reg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        // The distance from the start of the array gives the enum value, for example 2 for the I-3
        // case.
        auto box = std::make_unique<TBoxDataI1>(ctx, static_cast<I1::TBoxType>(&c - cases));
        const TFrameRegisterRecord reg = box->Init();
        EXPECT_EQ(reg.BID, c.bid);
        EXPECT_EQ(reg.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(reg.GOST, QStringLiteral("ГОСТ 10198"));
        EXPECT_EQ(reg.MaxWeight, c.maxWeight);
        // Icons are looked up in a folder named after the BID, under Data in the program folder.
        EXPECT_EQ(reg.IconFilesPath, ctx.AppPath + "Data/" + c.bid);
        // Only the slatted types, I-2 and I-4, describe themselves with this word.
        EXPECT_EQ(reg.Desc.contains(QStringLiteral("решетчатый")), c.slatted);
        // All four types share one record size.
        EXPECT_EQ(box->RecordSize(), 40192);
        const auto& d = static_cast<TBoxDataI1&>(*box).Data();
        // The record stores its own type, so the cast index reads back unchanged.
        EXPECT_EQ(static_cast<int>(d.BoxType()), &c - cases);
    }
}

} // namespace
