// Family I-4 designs: defaults per type, the runner length, Properties.ini keys and the
// stored record blob.
#include "I4Fixture.h"

#include "families/i4/CBDRulesI4.h"
#include "model/CatalogIds.h"
#include "model/IniFile.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>

using I4::TBoxType;

namespace {

// The exact text InsertDataFromArch reports for a blob of the wrong length.
const QString kVersionMessage = QStringLiteral(
    "Данные ящика не соответствуют текущей версии программы. Видимо он был рассчитан в "
    "предвдущей версии.");

class I4Persistence : public I4Fixture {
protected:
    // Writes the text as UTF-8 into Data/Properties.ini under the application path, creating the
    // folder first; the next Make reads it. ASSERT_TRUE inside this void helper ends only the
    // helper, not the test.
    void WriteProperties(const QString& text) {
        QDir().mkpath(ctx.AppPath + "Data");
        QFile f(ctx.AppPath + "Data/Properties.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    // A record with values no default has: Cyrillic texts, negative and fractional
    // extended values, every print table full.
    static void FillOddValues(I4::TMinBoxData& BD) {
        BD.UID = 4711;
        BD.Costumer = QStringLiteral("ООО «Ёлка» и сыновья");
        BD.BoxL = -1.234567890123L;
        BD.BoxW = 0.000123L;
        BD.SpanSize = -0.5L;
        BD.LastCost = 98765.4321L;
        BD.BeltsFC = 7;
        BD.StrengType = 2;
        BD.CommentsF = QStringLiteral("торец: пояса через 400 мм");
        // Every cell of every table gets the same text, and each cursor is left at 16, the value
        // fifteen stored rows leave.
        for (auto& table : BD.DOBOf) {
            for (auto& row : table.Rows.Cells)
                for (auto& cell : row)
                    cell = QStringLiteral("Доски 25×100");
            table.NextRow = 16;
        }
    }
};

TEST_F(I4Persistence, DefaultsPerType) {
    auto viii1 = Make(TBoxType::btVIII1);
    auto viii2 = Make(TBoxType::btVIII2);
    auto vii1 = Make(TBoxType::btVII1);
    // The default cover is the first DID of the Sheets group; asserting it is non-zero keeps the
    // comparison below from passing on two zeros.
    const int32_t firstSheet = viii1->DBLinks[CatalogGroup::Sheets].DIDs.value(0);
    ASSERT_NE(firstSheet, 0);

    for (TBoxDataI4* box : {viii1.get(), viii2.get()}) {
        const auto& BD = box->BoxData;
        // The unary plus turns each record field into a plain prvalue for EXPECT_EQ, which binds
        // its arguments by reference.
        EXPECT_EQ(+BD.UID, -1);
        EXPECT_EQ(BD.BoxL, 2.15L);
        EXPECT_EQ(BD.BoxW, 1.4L);
        EXPECT_EQ(BD.BoxH, 2.3L);
        EXPECT_EQ(+BD.TimberInCnt, 2);
        EXPECT_EQ(+BD.CoverTypeID, firstSheet);
        EXPECT_EQ(BD.NameColor.toQString(), QStringLiteral("Красный"));
        EXPECT_TRUE(BD.AddGlassineBottom);
        EXPECT_FALSE(BD.AddVertBeltsT);
        EXPECT_EQ(+BD.HorzBeltsFCnt, 1);
    }
    // Only VIII-1 turns both horizontal belts on by default; VIII-2 shares every other default
    // checked above.
    EXPECT_TRUE(viii1->BoxData.AddHorzBeltsF);
    EXPECT_TRUE(viii1->BoxData.AddHorzBeltsS);
    EXPECT_FALSE(viii2->BoxData.AddHorzBeltsF);
    EXPECT_FALSE(viii2->BoxData.AddHorzBeltsS);

    const auto& BD = vii1->BoxData;
    EXPECT_EQ(BD.BoxL, 1.3L);
    EXPECT_EQ(BD.BoxW, 0.7L);
    EXPECT_EQ(BD.BoxH, 0.7L);
    EXPECT_EQ(BD.TimberInsideL, 0.7L) << "loading the properties derives it from the width";
    EXPECT_EQ(+BD.TimberInCnt, 0);
    EXPECT_EQ(+BD.HorzBeltsFCnt, 0);
    EXPECT_EQ(+BD.HorzBeltsSCnt, 0);
    EXPECT_EQ(+BD.VertBeltsFCnt, 0);
    EXPECT_EQ(+BD.VertBeltsSCnt, 2);
    EXPECT_EQ(+BD.VertBeltsTCnt, 2);
    EXPECT_FALSE(BD.AddHorzBeltsF);
    EXPECT_FALSE(BD.AddHorzBeltsS);
    EXPECT_FALSE(BD.AddVertBeltsF);
    EXPECT_TRUE(BD.AddVertBeltsS);
    EXPECT_TRUE(BD.AddVertBeltsT);

    // Built directly and given only SetDefault, without the property load Make performs, so
    // TimberInsideL keeps 1.4 and not the 0.7 width.
    TBoxDataI4 fresh(ctx, TBoxType::btVII1);
    fresh.SetDefault();
    EXPECT_EQ(fresh.BoxData.TimberInsideL, 1.4L)
        << "the defaults keep the width before the override";

    EXPECT_EQ(vii1->InfoMask, vii1->DefaultMask) << "a missing file gives the default mask";
    // The mask's sizes are the metre values times 1000: 1.3, 0.7 and 0.7 give 1300x700x700, with
    // no digit groups.
    EXPECT_EQ(vii1->GetInfo(vii1->InfoMask),
              QStringLiteral("Ящик ГОСТ 10198-10 Тип VII-1 внутр. габ. 1300x700x700"));
}

TEST_F(I4Persistence, RegistrationDataPerType) {
    struct Expect {
        TBoxType type;
        const char* bid;
        const char* name;
        const char* desc;
        long double maxWeight;
    };
    const Expect types[] = {
        {TBoxType::btVIII1, "VIII-1", "Тип VIII-1", "Каркасно-щитовые неразборные (ДВП/Фанера)",
         20000},
        {TBoxType::btVIII2, "VIII-2", "Тип VIII-2", "Каркасно-щитовые неразборные (дощатые щиты)",
         20000},
        {TBoxType::btVII1, "VII-1", "Тип VII-1", "Неразборные на гвоздевых соединениях", 800},
    };
    for (const Expect& e : types) {
        // Constructed directly, so Init's registration record is read before anything else is set
        // on the box.
        auto made = std::make_unique<TBoxDataI4>(ctx, e.type);
        const TFrameRegisterRecord reg = made->Init();
        EXPECT_EQ(reg.BID, QString::fromUtf8(e.bid));
        EXPECT_EQ(reg.Name, QString::fromUtf8(e.name));
        EXPECT_EQ(reg.Desc, QString::fromUtf8(e.desc));
        EXPECT_EQ(reg.GOST, QStringLiteral("ГОСТ 10198-10"));
        EXPECT_EQ(reg.MaxWeight, e.maxWeight);
        // The icon folder is the application path plus Data/ plus the type's BID, for example
        // Data/VII-1.
        EXPECT_EQ(reg.IconFilesPath, ctx.AppPath + "Data/" + e.bid);
        EXPECT_EQ(made->BoxData.FBoxType, static_cast<uint8_t>(e.type));
    }
}

TEST_F(I4Persistence, RunnerLengthSetsSheetThicknessAndPanelThickness) {
    auto viii2 = Make(TBoxType::btVIII2);
    // The non-zero cover depth shows that GetTimberOutL itself resets it to zero for a VIII-2 box,
    // and sets FaceD to 0.05.
    viii2->BoxData.CoverDepth = 0.009L;
    EXPECT_NEAR(static_cast<double>(viii2->GetTimberOutL(false)), 2.45, 1e-15);
    EXPECT_EQ(viii2->BoxData.CoverDepth, 0.0L);
    EXPECT_NEAR(static_cast<double>(viii2->BoxData.FaceD), 0.05, 1e-15);

    // Sheet panels take the sheet thickness from the catalog, nailed boxes too.
    for (TBoxType type : {TBoxType::btVIII1, TBoxType::btVII1}) {
        auto box = Make(type);
        auto& BD = box->BoxData;
        BD.CoverTypeID = 55; // 12 mm
        BD.ExcludeInFrame = true;
        BD.BoxL = 2.0L;
        // Worked: the 12 mm sheet gives CoverDepth 0.012 and FaceD 0.025 + 0.012 = 0.037, so the
        // runner is 2.0 + 0.2 + 2 × 0.037 = 2.274.
        const long double runner = box->GetTimberOutL(false);
        EXPECT_NEAR(static_cast<double>(BD.CoverDepth), 0.012, 1e-15);
        EXPECT_NEAR(static_cast<double>(BD.FaceD), 0.025 + 0.012, 1e-15);
        EXPECT_NEAR(static_cast<double>(runner), 2.0 + 0.2 + 2 * 0.037, 1e-15);
    }
}

TEST_F(I4Persistence, RecordBlobRoundTripsByteForByte) {
    auto source = Make(TBoxType::btVIII1);
    FillOddValues(source->BoxData);
    const QByteArray blob = source->FGetData();
    // 79220 bytes is the only length InsertDataFromArch accepts, as the next test shows.
    ASSERT_EQ(blob.size(), 79220);

    auto target = Make(TBoxType::btVIII1);
    QByteArray read;
    // GetArchData extracts the bytes from the archive row; SetRecordBytes then replaces the whole
    // record, so the blob read back must equal the source byte for byte.
    ASSERT_TRUE(target->GetArchData(BlobRow(blob), read));
    target->SetRecordBytes(read);
    EXPECT_EQ(target->FGetData(), blob);
    EXPECT_EQ(target->FGetCostumer(), QStringLiteral("ООО «Ёлка» и сыновья"));
    EXPECT_EQ(target->BoxData.BoxL, -1.234567890123L);
}

TEST_F(I4Persistence, BlobOfAnotherLengthIsRefusedAndChangesNothing) {
    auto box = Make(TBoxType::btVIII2);
    const QByteArray before = box->FGetData();
    // One byte short, one over and empty: each is refused with exactly one version message and
    // leaves the record's bytes as they were.
    for (int size : {79219, 79221, 0}) {
        messages.clear();
        EXPECT_FALSE(box->InsertDataFromArch(BlobRow(QByteArray(size, '\x7f')), false)) << size;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, kVersionMessage);
        EXPECT_EQ(box->FGetData(), before);
    }
    messages.clear();
    // A row made with the second argument true gives the read-failure text instead of the version
    // one, and it also changes nothing.
    EXPECT_FALSE(box->InsertDataFromArch(BlobRow(QByteArray(), true), false));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text,
              QStringLiteral("Не смог прочитать данные о ящике из выбранной записи архива"));
    EXPECT_EQ(box->FGetData(), before);

    // Any contents of the right length are taken as they are.
    EXPECT_TRUE(box->InsertDataFromArch(BlobRow(QByteArray(79220, '\x7f')), false));
}

TEST_F(I4Persistence, PropertiesRoundTrip) {
    auto box = Make(TBoxType::btVIII1);
    auto& BD = box->BoxData;
    BD.BoardW = 0.045L;
    BD.BoxL = 1.2345678901234567L;
    BD.TimberOutCnt = 3;
    BD.CoverTypeID = 53;
    BD.BoardBottomC = 0;
    BD.BeltsSS = -0.125L;
    BD.StrengType = 2;
    BD.AddColor = true;
    BD.AddGlassineBottom = false;
    BD.ExcludeInFrame = true;
    BD.DataLogements = 1500.75L;
    BD.CommentsS = QStringLiteral("боковины с поясами");
    BD.Costumer = QStringLiteral("Завод «Прогресс»");
    BD.VertBeltsSCnt = 5;
    box->InfoMask = QStringLiteral("%ТИП %ДЛИНА");
    // SaveProp writes the VIII-1 section; the next Make of that type reads it back.
    box->SaveProp();

    auto loaded = Make(TBoxType::btVIII1);
    const auto& L = loaded->BoxData;
    EXPECT_EQ(L.BoardW, BD.BoardW);
    // Exact equality on a value with seventeen significant digits checks that the saved text reads
    // back to the same long double.
    EXPECT_EQ(L.BoxL, BD.BoxL);
    EXPECT_EQ(+L.TimberOutCnt, 3);
    EXPECT_EQ(+L.CoverTypeID, 53);
    EXPECT_EQ(+L.BoardBottomC, 0);
    EXPECT_EQ(L.BeltsSS, -0.125L);
    EXPECT_EQ(+L.StrengType, 2);
    EXPECT_TRUE(L.AddColor);
    EXPECT_FALSE(L.AddGlassineBottom);
    EXPECT_TRUE(L.ExcludeInFrame);
    EXPECT_EQ(L.DataLogements, 1500.75L);
    EXPECT_EQ(L.CommentsS.toQString(), BD.CommentsS.toQString());
    EXPECT_EQ(L.Costumer.toQString(), BD.Costumer.toQString());
    EXPECT_EQ(+L.VertBeltsSCnt, 5);
    // The naming mask is saved along with the design values.
    EXPECT_EQ(loaded->InfoMask, QStringLiteral("%ТИП %ДЛИНА"));

    // The other types' sections are untouched.
    auto other = Make(TBoxType::btVIII2);
    // 0.1 is the VIII-2 default board width, so the 0.045 saved for VIII-1 stayed in its own
    // section.
    EXPECT_EQ(other->BoxData.BoardW, 0.1L);
    EXPECT_EQ(other->InfoMask, other->DefaultMask);
}

TEST_F(I4Persistence, HorizontalBeltKeysAreReadOnlyForSheetAndNailedBoxes) {
    WriteProperties(QStringLiteral("[VIII-1]\nAddHorzBeltsF=0\nAddHorzBeltsS=0\n"
                                   "[VIII-2]\nAddHorzBeltsF=1\nAddHorzBeltsS=1\n"
                                   "[VII-1]\nAddHorzBeltsF=1\nAddHorzBeltsS=x\n"));
    // VIII-1 reads both keys (its default is true, the file says 0); VIII-2 ignores them and keeps
    // false although the file says 1; VII-1 reads 1 as true and falls back to false for x.
    auto viii1 = Make(TBoxType::btVIII1);
    EXPECT_FALSE(viii1->BoxData.AddHorzBeltsF);
    EXPECT_FALSE(viii1->BoxData.AddHorzBeltsS);
    auto viii2 = Make(TBoxType::btVIII2);
    EXPECT_FALSE(viii2->BoxData.AddHorzBeltsF);
    EXPECT_FALSE(viii2->BoxData.AddHorzBeltsS);
    auto vii1 = Make(TBoxType::btVII1);
    EXPECT_TRUE(vii1->BoxData.AddHorzBeltsF);
    EXPECT_FALSE(vii1->BoxData.AddHorzBeltsS) << "an unreadable value takes the type's default";

    // They are never written.
    viii1->SaveProp();
    IniFile ini(ctx.AppPath + "Data/Properties.ini");
    ASSERT_TRUE(ini.Load());
    EXPECT_TRUE(ini.ValueExists("VIII-1", "AddHorzBeltsF")) << "the old key stays in the file";
    ini.DeleteKey("VIII-1", "AddHorzBeltsF");
    ASSERT_TRUE(ini.Save());
    viii1->SaveProp();
    ASSERT_TRUE(ini.Load());
    EXPECT_FALSE(ini.ValueExists("VIII-1", "AddHorzBeltsF"));
}

TEST_F(I4Persistence, MissingKeysKeepDefaultsAndDerivedValuesFollowReadOrder) {
    // BoardTopFrameD comes after CoverDepth, so the runner length still uses the default.
    WriteProperties(QStringLiteral("[VIII-2]\nBoxW=1,0\nBoxL=3\nTimberInsideW=0,2\nBoardL=0.03\n"
                                   "BoardTopFrameD=0,05\nBoxH=abc\n"));
    // The file gives BoxW with a decimal comma and BoardL with a decimal point, and both are read;
    // BoxH=abc cannot be parsed.
    auto box = Make(TBoxType::btVIII2);
    const auto& BD = box->BoxData;
    EXPECT_EQ(BD.BoxW, 1.0L);
    // TimberInsideL follows the width read from the file, 1,0 → 1.0.
    EXPECT_EQ(BD.TimberInsideL, 1.0L);
    EXPECT_EQ(BD.BoxH, 2.3L) << "unreadable value: fallback";
    EXPECT_EQ(BD.BoardW, 0.1L) << "missing key: default";
    EXPECT_EQ(BD.BoardTopFrameD, 0.05L);
    // Worked: 3 + 2 × 0.2 + 2 × (0.025 + 0.03) = 3 + 0.4 + 0.11 = 3.51, with 0.025 standing where
    // the file's 0.05 was not yet read.
    const long double runner = 3 + 2 * 0.2L + 2 * (0.025L + 0.03L);
    EXPECT_NEAR(static_cast<double>(BD.TimberOutL), static_cast<double>(runner), 1e-15);
    // TimberInL is expected to equal TimberOutL for this box.
    EXPECT_EQ(BD.TimberInL, BD.TimberOutL);
}

} // namespace
