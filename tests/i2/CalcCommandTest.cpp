// The command-line calculator on the family's types: default designs and stored records,
// corrupt ones included.
#include "TestSupport.h"

#include "cli/CalcRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code = -1;
    QJsonObject json;
    QString err;
};

Outcome RunCalc(const QStringList& args) {
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("i2cli"));
    CalcOptions options;
    QString error;
    EXPECT_TRUE(CalcOptions::Parse(args, options, error)) << error.toStdString();
    Outcome o;
    QByteArray out;
    o.code = CalcRunner(appPath).Run(options, out, o.err);
    o.json = QJsonDocument::fromJson(out).object();
    return o;
}

TEST(I2CalcCommandTest, DefaultDesignsCalculateWithRowsRecordAndBlocks) {
    struct Case {
        const char* bid;
        int blocks;
    };
    // Defaults: one horizontal belt, two runners, wooden handles; tape only where allowed.
    for (const Case& k : {Case{"II-1", 18 + 4 + 2 + 2}, Case{"VI", 18 + 4 + 2 + 4 + 8 + 2 + 8}}) {
        SCOPED_TRACE(k.bid);
        const Outcome o = RunCalc({"--type", k.bid, "--json"});
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        EXPECT_EQ(o.json.value("bid").toString(), k.bid);
        EXPECT_TRUE(o.json.value("ok").toBool());
        const QJsonArray rows = o.json.value("rows").toArray();
        ASSERT_GT(rows.size(), 9);
        EXPECT_EQ(rows.at(rows.size() - 1).toArray().at(0).toString(), "Стоимость всех ящиков");
        EXPECT_EQ(o.json.value("blocks").toArray().size(), k.blocks);
        const QJsonObject record = o.json.value("record").toObject();
        EXPECT_EQ(record.value("NailsTypeCID").toInt(), 47);
        EXPECT_EQ(record.value("DOB").toArray().size(), 15);
        EXPECT_GT(record.value("DOBInd").toInt(), 1);
        EXPECT_EQ(record.value("Calculated"), QJsonValue(true));
    }
}

// A stored record of type VI with a few bytes changed.
QString PatchedRecord(const std::function<void(QByteArray&)>& patch) {
    const QString dir = testsupport::MakeScratchDir(QStringLiteral("i2blob"));
    const Outcome base = RunCalc({"--type", "VI", "--blob-out", dir + "vi.blob"});
    EXPECT_EQ(base.code, 0);
    QFile in(dir + "vi.blob");
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray blob = in.readAll();
    patch(blob);
    QFile out(dir + "patched.blob");
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(blob);
    return out.fileName();
}

void PutU16(QByteArray& b, int offset, uint16_t v) {
    std::memcpy(b.data() + offset, &v, 2);
}

TEST(I2CalcCommandTest, CorruptStoredRecordsNeitherCrashNorHang) {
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
