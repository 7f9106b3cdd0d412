// The drevar-calc command line.
#include "cli/CalcOptions.h"

#include <gtest/gtest.h>

namespace {

// The call passes every option, and --set appears twice; the pairs are kept in the order given.
TEST(CalcOptionsTest, ParsesEveryOption) {
    CalcOptions o;
    QString error;
    ASSERT_TRUE(CalcOptions::Parse({"--type", "I-3", "--db", "/tmp/x.db", "--set", "BoxL=1.5",
                                    "--set", "Costumer=А=Б", "--json", "--blob-in", "in.bin",
                                    "--blob-out", "out.bin"},
                                   o, error))
        << error.toStdString();
    EXPECT_EQ(o.bid, "I-3");
    EXPECT_EQ(o.dbPath, "/tmp/x.db");
    ASSERT_EQ(o.sets.size(), 2);
    EXPECT_EQ(o.sets[0].first, "BoxL");
    // The value "А=Б" keeps its own '=', because only the first '=' separates field from value.
    EXPECT_EQ(o.sets[1].second, QString::fromUtf8("А=Б")); // only the first '=' splits
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.blobIn, "in.bin");
    EXPECT_EQ(o.blobOut, "out.bin");
}

// Each failure message must contain the token at fault: a missing --type, --type without a value,
// a --set with an empty field name or no '=', and an unknown option shown as typed.
TEST(CalcOptionsTest, RefusesBadArgumentsWithAMessageNamingTheProblem) {
    const struct {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{}, "--type"},
        {{"--type"}, "--type"},
        {{"--type", "I-1", "--set", "=5"}, "Field=Value"},
        {{"--type", "I-1", "--set", "BoxL"}, "Field=Value"},
        {{"--type", "I-1", "--frobnicate"}, "--frobnicate"},
    };
    for (const auto& c : cases) {
        // Each case gets fresh options and an empty error.
        CalcOptions o;
        QString error;
        EXPECT_FALSE(CalcOptions::Parse(c.args, o, error)) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mentions))) << error.toStdString();
    }
}

} // namespace
