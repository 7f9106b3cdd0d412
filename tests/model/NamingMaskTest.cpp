// The naming mask: token replacement, trimming and collapsing of the separators left
// behind by empty values, the token list, and the mask stored per box type.
#include "BoxDataFake.h"
#include "TestSupport.h"

#include "model/IniFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The text the default mask gives when every optional part is off; each case below appends to it.
const QString Base = QStringLiteral("Ящик ГОСТ 10198 Тип I-1 внутр. габ. 1200x800x600");

// Which of the four optional parts are on, and the text the default mask must then give.
struct MaskOptions {
    bool handles, wood, feet, glassine;
    QString expected;
};

// Each test gets a fresh context and box, so flags set by one test never carry into the next; ctx
// comes first because box is built from it.
class NamingMaskTest : public ::testing::Test {
protected:
    BoxContext ctx;
    FakeBox box{ctx};
};

TEST_F(NamingMaskTest, DefaultMaskDropsTheSeparatorsOfEmptyValues) {
    const MaskOptions cases[] = {
        // glassine only: ", , " collapses to " , " (the blank before the comma stays)
        {false, false, false, true, Base + " , внутри пергамин"},
        // the text ends in ", " after the last replacement: trimmed
        {true, true, true, false, Base + " ручки дер., ножки"},
        {true, false, true, true, Base + " ручки металл., ножки, внутри пергамин"},
        {false, false, false, false, Base},
        {false, false, true, false, Base + " , ножки"},
    };
    for (const MaskOptions& c : cases) {
        box.Rec.AddHandls = c.handles;
        box.Rec.WoodHandls = c.wood;
        box.Rec.AddLoader = c.feet;
        box.Rec.AddGlassine = c.glassine;
        EXPECT_EQ(box.GetInfo(box.DefaultMask), c.expected)
            << c.handles << c.wood << c.feet << c.glassine;
    }
}

TEST_F(NamingMaskTest, TokensMatchWithoutRegardToCaseAndEveryOccurrence) {
    box.Rec.AddLoader = true;
    EXPECT_EQ(box.GetInfo("%длина на %Ширина, %ДЛИНА; %нОжКи"), "1200 на 800, 1200; ножки");
}

TEST_F(NamingMaskTest, MaskEndingInAnEmptyTokenLosesItsComma) {
    // With the feet flag left off, %НОЖКИ becomes empty, leaving "Ящик Тип I-1, ", whose trailing
    // comma and blank are then trimmed.
    EXPECT_EQ(box.GetInfo("Ящик %ТИП, %НОЖКИ"), "Ящик Тип I-1");
}

TEST_F(NamingMaskTest, MaskWithoutTokensOnlyLosesSeparators) {
    // Trace: the double blank loses one blank, ",," becomes ",", the ", ," before "деревянный"
    // loses its first comma and blank, and the trailing ", " is trimmed.
    EXPECT_EQ(box.GetInfo("Ящик,,  большой , , деревянный, "), "Ящик, большой , деревянный");
    EXPECT_EQ(box.GetInfo("Просто текст"), "Просто текст");
    EXPECT_EQ(box.GetInfo(""), "");
    EXPECT_EQ(box.GetInfo(" , ,"), "");
}

TEST_F(NamingMaskTest, SingleTokenGivesItsValueAlone) {
    box.Rec.AddHandls = true;
    EXPECT_EQ(box.GetInfo("%ГОСТ"), "ГОСТ 10198");
    EXPECT_EQ(box.GetInfo("%РУЧКИ"), "ручки металл.");
    EXPECT_EQ(box.GetInfo("%НОЖКИ"), "");
    EXPECT_EQ(box.GetInfo("%ВЫСОТА"), "600");
}

TEST_F(NamingMaskTest, WithoutTokensNothingIsTrimmed) {
    box.ListOfVar.clear();
    // The double blank still collapses but the trailing ", " stays: collapsing runs with an empty
    // token list, and only the trimming is skipped.
    EXPECT_EQ(box.GetInfo("a  b, "), "a b, ");
}

// The separator rules written the slow way, one deletion at a time.
QString CollapseOneByOne(QString s) {
    if (s.isEmpty())
        return s;
    qsizetype p;
    // Each rule runs until no match is left, in this order; ", ," loses its first comma and blank,
    // so ", , ," becomes ", ," and then ",".
    while ((p = s.indexOf("  ")) >= 0)
        s.remove(p, 1);
    while ((p = s.indexOf(",,")) >= 0)
        s.remove(p, 1);
    while ((p = s.indexOf(", ,")) >= 0)
        s.remove(p, 2);
    return s;
}

// Every string of length 0 to 8 over blank, comma and 'a' is checked, 9841 strings in all, 6561 of
// them at length 8.
TEST(SeparatorsTest, CollapseMatchesOneDeletionAtATimeForEveryShortText) {
    const QChar alphabet[] = {' ', ',', 'a'};
    for (int len = 0; len <= 8; ++len) {
        int combos = 1;
        for (int i = 0; i < len; ++i)
            combos *= 3;
        for (int n = 0; n < combos; ++n) {
            QString s;
            // n is written in base 3, lowest digit first, and each digit picks a character: len 3
            // and n 5 give digits 2, 1, 0, so "a, ".
            for (int i = 0, k = n; i < len; ++i, k /= 3)
                s.append(alphabet[k % 3]);
            QString fast = s;
            TBoxData::CollapseSeparators(fast);
            ASSERT_EQ(fast, CollapseOneByOne(s)) << '"' << s.toStdString() << '"';
        }
    }
}

TEST(SeparatorsTest, TrimRemovesOnlyTrailingBlanksAndCommas) {
    const std::pair<QString, QString> cases[] = {
        {"a, b ,, ", "a, b"}, {" ,", ""}, {"", ""}, {", a", ", a"}, {"a.", "a."}};
    for (const auto& [in, out] : cases) {
        QString s = in;
        TBoxData::TrimTrailingSeparators(s);
        EXPECT_EQ(s, out) << in.toStdString();
    }
}

TEST_F(NamingMaskTest, TokenListHasOneRowPerTokenWithItsDescription) {
    MaskRows rows;
    // FillListVar returns the number of rows it appended, one per token of the fake box, here
    // eight.
    ASSERT_EQ(box.FillListVar(rows), 8);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0].Token, "%ГОСТ");
    EXPECT_EQ(rows[0].Current, "");
    EXPECT_EQ(rows[0].Description, "ГОСТ ящика");
    EXPECT_EQ(rows[7].Token, "%ПЕРГАМИН");
    EXPECT_EQ(rows[7].Description, "Оббить изнутри пеграмином");

    box.ListOfVar.clear();
    MaskRows none;
    EXPECT_EQ(box.FillListVar(none), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST(MaskStorageTest, MaskIsStoredPerTypeAndKeepsTheRestOfTheFile) {
    BoxContext ctx;
    ctx.AppPath = testsupport::MakeScratchDir("mask");
    const QString ini = ctx.AppPath + "Data/Properties.ini";

    FakeBox box(ctx);
    box.Init();
    // Init reads the mask from Properties.ini and falls back to DefaultMask while that file does
    // not exist.
    EXPECT_EQ(box.InfoMask, box.DefaultMask); // no file yet
    EXPECT_EQ(box.RegInfo.IconFilesPath, ctx.AppPath + "Data/I-1");
    EXPECT_FALSE(box.RegInfo.Enable); // no input page

    {
        QDir().mkpath(ctx.AppPath + "Data");
        IniFile other(ini);
        ASSERT_TRUE(other.Load());
        // Another type's section, written before SetNewMask, must survive storing this type's
        // mask.
        other.WriteString("II-1", "TEMPLATE", "Ящик второго типа");
        ASSERT_TRUE(other.Save());
    }
    box.SetNewMask("Ящик %ТИП, заказ «Север»");

    FakeBox reopened(ctx);
    reopened.Init();
    EXPECT_EQ(reopened.InfoMask, "Ящик %ТИП, заказ «Север»");
    IniFile check(ini);
    ASSERT_TRUE(check.Load());
    EXPECT_EQ(check.ReadString("II-1", "TEMPLATE", ""), "Ящик второго типа");
}

} // namespace
