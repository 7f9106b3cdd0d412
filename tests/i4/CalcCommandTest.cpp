// The command-line calculator on the framed panel and nailed box types: default designs,
// stored records written and read back.
#include "TestSupport.h"

#include "cli/CalcRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Result of one calculator run: code stays -1 unless Run returns, json holds the object parsed
// from the output bytes, and err holds the runner's error text.
struct Outcome {
    int code = -1;
    QJsonObject json;
    QString err;
};

// Each call runs in a fresh scratch directory used as the application path. A failed parse is only
// a non-fatal expectation, so the run still goes ahead. Output that is not a JSON object leaves
// json empty, so later value lookups come back undefined.
Outcome RunCalc(const QStringList& args) {
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("i4cli"));
    CalcOptions options;
    QString error;
    EXPECT_TRUE(CalcOptions::Parse(args, options, error)) << error.toStdString();
    Outcome o;
    QByteArray out;
    o.code = CalcRunner(appPath).Run(options, out, o.err);
    o.json = QJsonDocument::fromJson(out).object();
    return o;
}

TEST(I4CalcCommand, DefaultDesignsCalculateWithRowsRecordAndBlocks) {
    struct Case {
        const char* bid;
        int blocks;
        double faceD;
        bool exclude;
    };
    // Each case gives the type id, its block count, its face depth and whether the inner frame is
    // excluded. Only VII-1 excludes it, which also gives it the thinner face.
    for (const Case& k : {Case{"VIII-1", 174, 0.054, false}, Case{"VIII-2", 192, 0.05, false},
                          Case{"VII-1", 75, 0.029, true}}) {
        SCOPED_TRACE(k.bid);
        // The printed default design is checked: no --set options are passed.
        const Outcome o = RunCalc({"--type", k.bid, "--json"});
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        EXPECT_TRUE(o.json.value("ok").toBool());
        const QJsonArray rows = o.json.value("rows").toArray();
        ASSERT_GT(rows.size(), 20);
        EXPECT_EQ(rows.at(0).toArray().at(0).toString(), "Полозья (внешний брус)");
        EXPECT_EQ(rows.last().toArray().at(0).toString(), "Стоимость всех ящиков");
        EXPECT_EQ(o.json.value("blocks").toArray().size(), k.blocks);
        const QJsonObject record = o.json.value("record").toObject();
        EXPECT_NEAR(record.value("FaceD").toDouble(), k.faceD, 1e-12);
        EXPECT_EQ(record.value("ExcludeInFrame"), QJsonValue(k.exclude));
        EXPECT_EQ(record.value("NameBand").toString(), "0,5х20х200");
        EXPECT_EQ(record.value("Calculated"), QJsonValue(true));
        const QJsonArray tables = record.value("DOBOf").toArray();
        ASSERT_EQ(tables.size(), 4);
        EXPECT_EQ(tables.at(0).toObject().value("NextRow").toInt(), 7) << "six bottom rows";
    }
}

TEST(I4CalcCommand, StoredRecordCalculatesTheSameAgain) {
    const QString dir = testsupport::MakeScratchDir(QStringLiteral("i4blob"));
    const QString path = dir + "viii2.blob";
    const Outcome first = RunCalc({"--type", "VIII-2", "--set", "StrengType=2", "--set",
                                   "SpanSize=0.01", "--blob-out", path, "--json"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written record must be exactly this many bytes, so any change to the stored layout fails
    // here first.
    EXPECT_EQ(file.size(), 79220);
    file.close();

    // No --set options are given, so StrengType and SpanSize must come from the stored record for
    // the rows and blocks to match the first run.
    const Outcome again = RunCalc({"--type", "VIII-2", "--blob-in", path, "--json"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(again.json.value("rows"), first.json.value("rows"));
    EXPECT_EQ(again.json.value("blocks"), first.json.value("blocks"));

    // One extra byte after the record must make reading fail with a nonzero code, not be ignored.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x", 1);
    file.close();
    EXPECT_NE(RunCalc({"--type", "VIII-2", "--blob-in", path, "--json"}).code, 0);
}

} // namespace
