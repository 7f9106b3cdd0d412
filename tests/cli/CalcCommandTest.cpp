// The command-line calculator over the eleven box types: every default design calculates
// with its parts list, record and blocks, and a stored record reads back to the same results.
// Then the family details the calculator shows and the corrupt stored records it survives.
#include "TestSupport.h"

#include "cli/CalcRunner.h"
#include "families/BoxRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code = -1;
    QJsonObject json;
    QString err;
    QString text; // the output as written
};

Outcome RunCalc(const QStringList& args) {
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("cli"));
    CalcOptions options;
    QString error;
    EXPECT_TRUE(CalcOptions::Parse(args, options, error)) << error.toStdString();
    Outcome o;
    QByteArray out;
    o.code = CalcRunner(appPath).Run(options, out, o.err);
    o.json = QJsonDocument::fromJson(out).object();
    o.text = QString::fromUtf8(out);
    return o;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct TypeCase {
    const char* bid;
    int recordSize;
    int blocks; // of the default design
};

// Default designs: I-1 … I-4 and III, IV as the calculator gives them today; II-1 and VI
// with one horizontal belt, two runners and wooden handles, tape only where allowed.
const TypeCase kTypes[] = {
    {"I-1", 40192, 86},
    {"I-2", 40192, 72},
    {"I-3", 40192, 101},
    {"I-4", 40192, 90},
    {"II-1", 20815, 18 + 4 + 2 + 2},
    {"III", 20815, 38},
    {"IV", 20815, 28},
    {"VI", 20815, 18 + 4 + 2 + 4 + 8 + 2 + 8},
    {"VIII-1", 79220, 174},
    {"VIII-2", 79220, 192},
    {"VII-1", 79220, 75},
};

TEST(CalcCommand, TheTableCoversEveryRegisteredType) {
    QStringList bids;
    for (const TypeCase& t : kTypes)
        bids << t.bid;
    EXPECT_EQ(bids, AllBIDs());
}

TEST(CalcCommand, EveryDefaultDesignCalculatesAndItsStoredRecordReadsBackTheSame) {
    for (const TypeCase& t : kTypes) {
        SCOPED_TRACE(t.bid);
        const QString blob = testsupport::MakeScratchDir(QStringLiteral("cliblob")) + "d.blob";
        const Outcome first = RunCalc({"--type", t.bid, "--blob-out", blob, "--json"});
        ASSERT_EQ(first.code, 0) << first.err.toStdString();
        EXPECT_EQ(first.json.value("bid").toString(), t.bid);
        EXPECT_TRUE(first.json.value("ok").toBool());
        const QJsonArray rows = first.json.value("rows").toArray();
        ASSERT_GT(rows.size(), 9);
        EXPECT_EQ(rows.last().toArray().at(0).toString(), "Стоимость всех ящиков");
        EXPECT_EQ(first.json.value("blocks").toArray().size(), t.blocks);
        EXPECT_EQ(first.json.value("record").toObject().value("Calculated"), QJsonValue(true));
        EXPECT_EQ(first.json.value("warnings"), QJsonValue(QJsonArray())) << "present, empty";

        QByteArray stored = ReadFile(blob);
        EXPECT_EQ(stored.size(), t.recordSize);
        const Outcome again = RunCalc({"--type", t.bid, "--blob-in", blob, "--json"});
        ASSERT_EQ(again.code, 0) << again.err.toStdString();
        EXPECT_EQ(again.json.value("rows"), first.json.value("rows"));
        EXPECT_EQ(again.json.value("blocks"), first.json.value("blocks"));

        // One byte more is not a record of the type.
        stored.append('x');
        WriteFile(blob, stored);
        EXPECT_NE(RunCalc({"--type", t.bid, "--blob-in", blob, "--json"}).code, 0);
    }
}

TEST(CalcCommand, FamilyFieldsOfTheDefaultDesigns) {
    // Plywood boxes: the fixed nails and the filled parts table.
    for (const char* bid : {"II-1", "VI"}) {
        SCOPED_TRACE(bid);
        const QJsonObject record =
            RunCalc({"--type", bid, "--json"}).json.value("record").toObject();
        EXPECT_EQ(record.value("NailsTypeCID").toInt(), 47);
        EXPECT_EQ(record.value("DOB").toArray().size(), 15);
        EXPECT_GT(record.value("DOBInd").toInt(), 1);
    }
    // Framed panel and nailed boxes: panel thickness, inner frame, strip and print tables.
    struct Case {
        const char* bid;
        double faceD;
        bool exclude;
    };
    for (const Case& k :
         {Case{"VIII-1", 0.054, false}, Case{"VIII-2", 0.05, false}, Case{"VII-1", 0.029, true}}) {
        SCOPED_TRACE(k.bid);
        const Outcome o = RunCalc({"--type", k.bid, "--json"});
        EXPECT_EQ(o.json.value("rows").toArray().at(0).toArray().at(0).toString(),
                  "Полозья (внешний брус)");
        const QJsonObject record = o.json.value("record").toObject();
        EXPECT_NEAR(record.value("FaceD").toDouble(), k.faceD, 1e-12);
        EXPECT_EQ(record.value("ExcludeInFrame"), QJsonValue(k.exclude));
        EXPECT_EQ(record.value("NameBand").toString(), "0,5х20х200");
        const QJsonArray tables = record.value("DOBOf").toArray();
        ASSERT_EQ(tables.size(), 4);
        EXPECT_EQ(tables.at(0).toObject().value("NextRow").toInt(), 7) << "six bottom rows";
    }
}

// Sizes too small for the boards and bars: the calculation goes on, and every part of zero or
// negative size is named in the JSON and under the table.
TEST(CalcCommand, PartsTooSmallToBuildAreListedAsWarnings) {
    struct Case {
        const char* bid;
        QStringList sets;
        QStringList warnings; // "-" stands for the minus sign
    };
    const Case cases[] = {
        {"VIII-1",
         {"BoxH=0.248", "BoardW=0.557"},
         {"Доски (Торц. рамка, внутр.): длина -135,5 мм",
          "Доски (Торц. рамка, внешн.): длина -686,5 мм",
          "Доски (Боковая рамка, внешн.): длина -686,5 мм"}},
        {"VIII-1",
         {"BoxH=0.248"},
         {"Доски (Торц. рамка, внешн.): длина -1 мм",
          "Доски (Боковая рамка, внешн.): длина -1 мм"}},
        {"VIII-2",
         {"BoxH=0.1", "BoardW=0.557"},
         {"Доски (Торц. рамка, пояса): длина -964 мм",
          "Доски (Боков. рамка, пояса): длина -964 мм"}},
        {"VII-1",
         {"BoxH=0.248", "BoardW=0.557"},
         {"Доски (Крышка, рамка, поперечн.): длина -414 мм",
          "Доски (Торц. рамка, внешн.): длина -816 мм",
          "Доски (Боковая рамка, внешн.): длина -816 мм"}},
        {"I-1", {"BoxH=0.01", "BoxW=0.01"}, {"Торцевая доска (гориз.): длина -190 мм"}},
        {"II-1", {"BoxH=0.03"}, {"Планка (Торцевая и боковая, верт.): длина -60 мм"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.bid, k.sets.join(' ')).toStdString());
        QStringList args = {"--type", k.bid};
        for (const QString& set : k.sets)
            args << "--set" << set;
        QStringList expected;
        for (const QString& w : k.warnings)
            expected << QString(w).replace('-', QChar(0x2212));

        const Outcome json = RunCalc(args + QStringList{"--json"});
        EXPECT_EQ(json.code, 0) << json.err.toStdString();
        EXPECT_EQ(json.json.value("warnings").toVariant().toStringList(), expected);

        const Outcome table = RunCalc(args);
        EXPECT_EQ(table.code, 0);
        QString lines;
        for (const QString& w : expected)
            lines += "Предупреждение: " + w + '\n';
        EXPECT_TRUE(table.text.endsWith(lines)) << table.text.toStdString();
    }
}

TEST(CalcCommand, StoredRecordWithChangedFieldsCalculatesTheSameAgain) {
    const QString path = testsupport::MakeScratchDir(QStringLiteral("cliblob")) + "viii2.blob";
    const Outcome first = RunCalc({"--type", "VIII-2", "--set", "StrengType=2", "--set",
                                   "SpanSize=0.01", "--blob-out", path, "--json"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const Outcome again = RunCalc({"--type", "VIII-2", "--blob-in", path, "--json"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(again.json.value("rows"), first.json.value("rows"));
    EXPECT_EQ(again.json.value("blocks"), first.json.value("blocks"));
}

// A stored record of type VI with a few bytes changed.
QString PatchedRecord(const std::function<void(QByteArray&)>& patch) {
    const QString dir = testsupport::MakeScratchDir(QStringLiteral("cliblob"));
    const Outcome base = RunCalc({"--type", "VI", "--blob-out", dir + "vi.blob"});
    EXPECT_EQ(base.code, 0);
    QByteArray blob = ReadFile(dir + "vi.blob");
    patch(blob);
    WriteFile(dir + "patched.blob", blob);
    return dir + "patched.blob";
}

void PutU16(QByteArray& b, int offset, uint16_t v) {
    std::memcpy(b.data() + offset, &v, 2);
}

// A refused design keeps the error text of the window's message and names the record field
// that refused it, in JSON and in the plain table; a calculated one has neither.
TEST(CalcCommand, ARefusedSizeIsNamedBesideTheError) {
    struct Case {
        const char* bid;
        const char* set;
        const char* field;
    } const cases[] = {
        {"I-1", "BoxL=0", "BoxL"},    {"I-3", "BeltsL=-0.02", "BeltsL"},
        {"II-1", "BoxW=0", "BoxW"},   {"VIII-2", "BoardL=0", "BoardL"},
        {"VII-1", "BoxH=-1", "BoxH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid + std::string(" ") + c.set);
        const Outcome o = RunCalc({"--type", c.bid, "--set", c.set, "--json"});
        EXPECT_EQ(o.code, CalcRunner::CalculationFailed);
        EXPECT_FALSE(o.json.value("ok").toBool());
        EXPECT_EQ(o.json.value("error").toString(), "Ошибка при сборе данных.");
        EXPECT_EQ(o.json.value("field").toString(), c.field);
        const Outcome plain = RunCalc({"--type", c.bid, "--set", c.set});
        EXPECT_TRUE(plain.text.contains(
            QStringLiteral("Расчёт не выполнен: Ошибка при сборе данных. (%1)").arg(c.field)))
            << plain.text.toStdString();
    }
    const Outcome good = RunCalc({"--type", "I-1", "--json"});
    EXPECT_TRUE(good.json.value("ok").toBool());
    EXPECT_FALSE(good.json.contains("field"));
}

TEST(CalcCommand, CorruptStoredPlywoodRecordsNeitherCrashNorHang) {
    const uint8_t nan[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    const uint8_t inf[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    {
        // Belts wanted, none counted: read as the counter's least value.
        const QString path = PatchedRecord([](QByteArray& b) {
            PutU16(b, 1189, 0);
            b[20784] = 1;
        });
        const Outcome o = RunCalc({"--type", "VI", "--blob-in", path, "--json"});
        EXPECT_EQ(o.code, 0) << o.err.toStdString();
        EXPECT_EQ(o.json.value("record").toObject().value("BeltsCnt").toInt(), 1);
    }
    {
        // A height that is not a number is refused like an empty field.
        const QString path =
            PatchedRecord([&](QByteArray& b) { std::memcpy(b.data() + 322, nan, 10); });
        const Outcome o = RunCalc({"--type", "VI", "--blob-in", path, "--json"});
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.json.value("error").toString(), "Ошибка при сборе данных.");
        EXPECT_EQ(o.json.value("field").toString(), "BoxH");
    }
    {
        // Infinite sizes pass the checks and calculate to infinite figures.
        const QString path = PatchedRecord([&](QByteArray& b) {
            std::memcpy(b.data() + 312, inf, 10);
            std::memcpy(b.data() + 1167, nan, 10); // tape thickness
            b[20659] = char(250);                  // parts-table cursor
            b[261] = char(200);                    // type byte
            b[20794] = 77;                         // belt direction byte
        });
        const Outcome o = RunCalc({"--type", "VI", "--blob-in", path, "--json"});
        EXPECT_EQ(o.code, 0) << o.err.toStdString();
    }
    {
        // Thousands of belts and runners: the page's counters hold at most 100 each.
        const QString path = PatchedRecord([](QByteArray& b) {
            PutU16(b, 1187, 65535);
            PutU16(b, 1189, 65535);
            b[20784] = 1;
        });
        const Outcome o = RunCalc({"--type", "VI", "--blob-in", path, "--json"});
        EXPECT_EQ(o.code, 0) << o.err.toStdString();
        EXPECT_EQ(o.json.value("record").toObject().value("BeltsCnt").toInt(), 100);
        EXPECT_EQ(o.json.value("blocks").toArray().size(), 18 + 400 + 100 + 4 + 8 + 2 + 8);
    }
}

} // namespace
