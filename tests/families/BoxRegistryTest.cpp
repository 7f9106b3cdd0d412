/*
 * Checks the box-type registry: AllBIDs gives the eleven type names in a fixed order, and
 * CreateBoxKind makes for each name a box whose Init reports that name, along with a field table
 * sized to its record. FamilyBIDs splits the names into three families, and a name outside the
 * list gives neither a box nor a field table.
 */
#include "TestSupport.h"

#include "families/BoxRegistry.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(BoxRegistry, ElevenTypesInRegistrationOrderEachMakingItsOwnBox) {
    const QStringList expected = {"I-1", "I-2", "I-3",    "I-4",    "II-1", "III",
                                  "IV",  "VI",  "VIII-1", "VIII-2", "VII-1"};
    EXPECT_EQ(AllBIDs(), expected);
    BoxContext ctx;
    ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("registry"));
    for (const QString& bid : expected) {
        SCOPED_TRACE(bid.toStdString());
        BoxKind kind = CreateBoxKind(ctx, bid);
        ASSERT_TRUE(kind.box);
        ASSERT_TRUE(kind.fields);
        EXPECT_EQ(kind.box->Init().BID, bid);
        // The field table ends exactly at the end of the record it describes.
        const FieldDef& last = kind.fields->back();
        EXPECT_EQ(static_cast<int>(last.offset + last.size), kind.box->RecordSize());
    }
}

TEST(BoxRegistry, FamiliesSplitTheListAndUnknownNamesMakeNothing) {
    EXPECT_EQ(FamilyBIDs("i1"), QStringList({"I-1", "I-2", "I-3", "I-4"}));
    EXPECT_EQ(FamilyBIDs("i2"), QStringList({"II-1", "III", "IV", "VI"}));
    EXPECT_EQ(FamilyBIDs("i4"), QStringList({"VIII-1", "VIII-2", "VII-1"}));
    // "i3" is no family name here, so its list is empty.
    EXPECT_TRUE(FamilyBIDs("i3").isEmpty());
    BoxContext ctx;
    // Names match only exactly: the empty name, a prefix, lower case and a trailing space each
    // make nothing.
    for (const char* unknown : {"", "VIII", "i-1", "I-1 ", "II"}) {
        BoxKind kind = CreateBoxKind(ctx, QString::fromLatin1(unknown));
        EXPECT_FALSE(kind.box) << unknown;
        EXPECT_EQ(kind.fields, nullptr) << unknown;
    }
}

} // namespace
