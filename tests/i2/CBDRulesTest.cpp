// The page's reading rules applied to a stored design.
#include "I2Fixture.h"

#include "families/i2/CBDRulesI2.h"
#include "model/CatalogIds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using i2test::BoxRig;

// Each case spoils one size field through a pointer to member, so one loop covers every field.
// Board and belt sizes report CBDBadBoard and box sizes report CBDBadSize. A fresh rig is built
// per case, so one spoiled value cannot carry into the next case.
TEST(I2CBDRulesTest, NonPositiveSizesAreRefused) {
    // NaN is listed beside zero and negatives, and the test expects it refused with the same code
    // as they are.
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* what;
        Extended I2::TMinBoxData::*field;
        long double value;
        CBDResult code;
    };
    using R = I2::TMinBoxData;
    const Case cases[] = {
        {"board width 0", &R::BoardW, 0, CBDBadBoard},
        {"board thickness NaN", &R::BoardL, nan, CBDBadBoard},
        {"belt width -1", &R::BeltsW, -0.001L, CBDBadBoard},
        {"belt thickness 0", &R::BeltsL, 0, CBDBadBoard},
        {"height 0", &R::BoxH, 0, CBDBadSize},
        {"width NaN", &R::BoxW, nan, CBDBadSize},
        {"length -1", &R::BoxL, -1, CBDBadSize},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoxRig rig("II-1");
        // The pointer to member writes the bad value into the rig's own record, leaving every
        // other field at its default.
        rig.D().*k.field = k.value;
        EXPECT_FALSE(rig.box->PrepareForCalculation());
        EXPECT_EQ(rig.box->LastCBDCode(), k.code);
    }
    // An untouched rig passes with CBDOk, which shows the refusals above come from the spoiled
    // field and not from the fixture.
    BoxRig rig("II-1");
    EXPECT_TRUE(rig.box->PrepareForCalculation());
    EXPECT_EQ(rig.box->LastCBDCode(), CBDOk);
}

// Preparation keeps a selector that names an item of its group and replaces one that does not.
// Cover 999 becomes 30, staple 0 becomes 48, handle 5 becomes 0 and nails 23 become 47. It then
// fills the name fields from the chosen items.
TEST(I2CBDRulesTest, SelectorsNameItemsOfTheirGroups) {
    BoxRig rig("VI");
    auto& D = rig.D();
    D.BoardTypeCID = 18;  // a board: kept
    D.CoverTypeCID = 999; // not in the catalog: the first sheet
    D.StapleTypeCID = 0;  // the only staple
    D.LockTypeCID = 7;    // the small lock: kept
    D.TapeTypeCID = 33;   // 40 mm tape
    D.HandlsTypeCID = 5;  // beyond the one bought handle
    D.LoaderTypeCID = 3;
    D.IDColor = 2;
    D.NailsTypeCID = 23;
    // The name is preset to the wooden-handle text, but after preparation it reads "Деревянные",
    // so preparation rewrites this field rather than keeping it.
    D.NameHandls = QStringLiteral("20x45x810, 2 шт.");
    ASSERT_TRUE(rig.box->PrepareForCalculation());
    EXPECT_EQ(+D.BoardTypeCID, 18);
    EXPECT_EQ(+D.CoverTypeCID, 30);
    EXPECT_EQ(+D.StapleTypeCID, 48);
    EXPECT_EQ(+D.LockTypeCID, 7);
    EXPECT_EQ(+D.TapeTypeCID, 33);
    EXPECT_EQ(D.TapeTypeData, 40.0L / 1000);
    EXPECT_EQ(+D.HandlsTypeCID, 0);
    EXPECT_EQ(+D.NailsTypeCID, 47);
    EXPECT_EQ(+D.LoaderTypeCID, 3);
    EXPECT_EQ(D.NameLoader.toQString(), "100");
    EXPECT_EQ(D.NameColor.toQString(), "Синий");
    EXPECT_EQ(D.NameHandls.toQString(), "Деревянные");

    // On a second pass, a runner id of 9 and a negative colour index both fall back to 0, and the
    // names follow the fallback item.
    D.LoaderTypeCID = 9;
    D.IDColor = -4;
    ASSERT_TRUE(rig.box->PrepareForCalculation());
    EXPECT_EQ(+D.LoaderTypeCID, 0);
    EXPECT_EQ(D.NameLoader.toQString(), "25");
    EXPECT_EQ(+D.IDColor, 0);
    EXPECT_EQ(D.NameColor.toQString(), "Красный");
}

// Belt and runner counts are clamped to 1..100: 0 reads as 1, while 101 and 65535 read as 100. The
// box count keeps even 65535.
TEST(I2CBDRulesTest, BeltAndRunnerCountsStayWithinTheCounters) {
    struct Case {
        uint16_t stored;
        uint16_t read;
    };
    for (const Case& k :
         {Case{0, 1}, Case{1, 1}, Case{100, 100}, Case{101, 100}, Case{65535, 100}}) {
        SCOPED_TRACE(k.stored);
        BoxRig rig("VI");
        rig.D().BeltsCnt = k.stored;
        rig.D().LoaderCnt = k.stored;
        rig.D().BoxCnt = k.stored; // the box count has no range
        ASSERT_TRUE(rig.box->PrepareForCalculation());
        EXPECT_EQ(+rig.D().BeltsCnt, k.read);
        EXPECT_EQ(+rig.D().LoaderCnt, k.read);
        EXPECT_EQ(+rig.D().BoxCnt, k.stored);
    }
}

// Types II-1 and IV drop a wanted tape and IV also drops runners, while III and VI keep both.
// Asking for false afterwards shows preparation only clears these flags and never sets them.
TEST(I2CBDRulesTest, TapeAndRunnersFollowTheType) {
    struct Case {
        const char* bid;
        bool tape;
        bool loader;
    };
    for (const Case& k : {Case{"II-1", false, true}, Case{"III", true, true},
                          Case{"IV", false, false}, Case{"VI", true, true}}) {
        SCOPED_TRACE(k.bid);
        BoxRig rig(k.bid);
        rig.D().AddTape = true;
        rig.D().AddLoader = true;
        ASSERT_TRUE(rig.box->PrepareForCalculation());
        EXPECT_EQ(bool(rig.D().AddTape), k.tape);
        EXPECT_EQ(bool(rig.D().AddLoader), k.loader);
        // Unwanted stays unwanted.
        rig.D().AddTape = false;
        rig.D().AddLoader = false;
        ASSERT_TRUE(rig.box->PrepareForCalculation());
        EXPECT_FALSE(rig.D().AddTape);
        EXPECT_FALSE(rig.D().AddLoader);
    }
}

// Each case removes one whole group from the default catalog, and the refusal code depends on the
// group. Boards and sheets give CBDNoMaterial, bought handles give CBDNoHandle, and locks, tape
// and staples give CBDNoFastening.
TEST(I2CBDRulesTest, AnEmptySelectorRefusesTheDesign) {
    // A catalog group without items leaves its selector with nothing chosen.
    struct Case {
        const char* what;
        int32_t tid;
        CBDResult code;
    };
    const Case cases[] = {
        {"board types", CatalogGroup::Boards, CBDNoMaterial},
        {"sheets", CatalogGroup::Sheets, CBDNoMaterial},
        {"bought handles", CatalogGroup::Handles, CBDNoHandle},
        {"locks", CatalogGroup::Locks, CBDNoFastening},
        {"tapes", CatalogGroup::Tape, CBDNoFastening},
        {"staples", CatalogGroup::Staples, CBDNoFastening},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<CatalogRow> rows = DefaultCatalogRows();
        const auto removed =
            std::erase_if(rows, [&k](const CatalogRow& r) { return r.TID == k.tid; });
        // This guards that the group really had rows. An erase that removed nothing would leave
        // the catalog whole, and the case would not test an empty selector.
        ASSERT_GT(removed, 0u);
        // The rig is built on the trimmed rows, so the catalog is the only thing that differs from
        // the default design.
        BoxRig rig("VI", rows);
        EXPECT_FALSE(rig.box->PrepareForCalculation());
        EXPECT_EQ(rig.box->LastCBDCode(), k.code);
    }
}

} // namespace
