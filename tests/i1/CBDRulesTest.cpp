// Reading a board panel box design as the input page would: selector choices resolved through
// the catalog groups, per-type rules, name fields, derived runner lengths and refusals.
#include "I1Fixture.h"

#include "families/i1/CBDRulesI1.h"

#include <gtest/gtest.h>

#include "model/CatalogIds.h"
#include <cmath>
#include <limits>

namespace {

// Checks what PrepareForCalculation does to a board panel box design before the pass runs. Each
// test builds a fresh I1Bench for one box type, sets fields of its TMinBoxData, calls
// PrepareForCalculation and reads the fields back. The checks cover selector choices replaced when
// they fall outside their catalog group, fields cleared or kept per type, name fields filled from
// the chosen items, and runner lengths derived. They also cover non-positive or NaN sizes and
// empty groups, which PrepareForCalculation refuses with a code that LastCBDCode reports.
// GetTimberOutL, GetInfo and ReplaceTemplate are also called directly on the prepared box.
TEST(I1CBDRules, SelectorChoicesResolveThroughTheirGroups) {
    I1Bench bench(I1::TBoxType::btI1);
    I1::TMinBoxData& d = bench.D();
    d.BoardTypeCID = 999; // not a board
    d.TapeTypeCID = 26;   // a tape, kept
    d.NailsTypeCID = 26;  // a tape, not a nail
    d.LockTypeCID = 7;
    d.HandlsTypeCID = 5; // beyond the one bought handle
    d.LoaderTypeCID = 2;
    d.IDColor = 3;
    d.SSideType = 9;
    // The choices are set before this call and checked after it. BoardTypeCID 999 becomes 15,
    // NailsTypeCID 26 becomes 23, HandlsTypeCID 5 becomes 0 and SSideType 9 becomes 0, while the
    // tape and lock choices stay as set.
    ASSERT_TRUE(bench.box->PrepareForCalculation());
    EXPECT_EQ(+d.BoardTypeCID, 15);
    EXPECT_EQ(+d.TapeTypeCID, 26);
    // The tape's catalog value reaches TapeTypeData divided by 1000.
    EXPECT_EQ(d.TapeTypeData.get(), 30 / 1000.0L);
    EXPECT_EQ(+d.NailsTypeCID, 23);
    EXPECT_EQ(+d.LockTypeCID, 7);
    // PoloskaTypeCID and PinTypeID were never set by the test, so the preparation fills them in on
    // its own.
    EXPECT_EQ(+d.PoloskaTypeCID, 27);
    EXPECT_EQ(+d.PinTypeID, 62);
    EXPECT_EQ(+d.HandlsTypeCID, 0);
    // The name fields are filled from the catalog items behind the resolved loader, colour and
    // handle choices.
    EXPECT_EQ(d.NameLoader.toQString(), "75");
    EXPECT_EQ(d.NameColor.toQString(), QStringLiteral("Жёлтый"));
    EXPECT_EQ(d.NameHandls.toQString(), QStringLiteral("Деревянные"));
    EXPECT_EQ(+d.SSideType, 0);
}

// Every type gets the same input, and the table shows which fields each type keeps. I-2 and I-4
// keep SpanSize while I-1 and I-3 zero it. I-1 and I-2 keep AddLoader while I-3 and I-4 drop it.
TEST(I1CBDRules, PerTypeRulesAndDerivedLengths) {
    struct Case {
        I1::TBoxType type;
        long double span;
        bool loader;
    };
    const Case cases[] = {
        {I1::TBoxType::btI1, 0, true},
        {I1::TBoxType::btI2, 0.04L, true},
        {I1::TBoxType::btI3, 0, false},
        {I1::TBoxType::btI4, 0.04L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        I1Bench bench(c.type);
        I1::TMinBoxData& d = bench.D();
        d.SpanSize = 0.04L;
        d.AddLoader = true;
        d.BoxW = 0.75L;
        d.TimberInsideW = 0.12L;
        d.OwnerFaceBoardLCheck = true;
        d.OwnerFaceBoardL = 0.03L;
        ASSERT_TRUE(bench.box->PrepareForCalculation());
        // SpanSize and the runner lengths are exact long double values, so EXPECT_EQ is used
        // rather than a tolerance.
        EXPECT_EQ(d.SpanSize.get(), c.span);
        EXPECT_EQ(static_cast<bool>(d.AddLoader), c.loader);
        // TimberInsideL is taken from BoxW, so it is 0.75 for all four types.
        EXPECT_EQ(d.TimberInsideL.get(), 0.75L);
        // The runner length is 1.1, plus two inside timbers of 0.12, plus 2 × 0.025, plus twice
        // the face plank thickness. The plank thickness 0.03 goes through float first, so the
        // expected value carries float rounding and compares exactly.
        const long double runner = 1.1L + 2 * 0.12L + 2 * 0.025L + 2 * (long double)0.03f;
        EXPECT_EQ(d.TimberOutL.get(), runner);
        EXPECT_EQ(d.TimberInL.get(), runner);
    }
}

// Spoiled sizes make PrepareForCalculation return false. LastCBDCode then tells a board problem
// (CBDBadBoard) apart from a box size problem (CBDBadSize).
TEST(I1CBDRules, NonPositiveSizesAndEmptyGroupsRefuseTheDesign) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*spoil)(I1::TMinBoxData&, long double);
        CBDResult code;
    };
    const Case cases[] = {
        {"board width 0", [](I1::TMinBoxData& d, long double) { d.BoardW = 0; }, CBDBadBoard},
        {"belt thickness NaN", [](I1::TMinBoxData& d, long double v) { d.BeltsL = v; },
         CBDBadBoard},
        {"negative height", [](I1::TMinBoxData& d, long double) { d.BoxH = -0.1L; }, CBDBadSize},
        {"length NaN", [](I1::TMinBoxData& d, long double v) { d.BoxL = v; }, CBDBadSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        I1Bench bench(I1::TBoxType::btI1);
        // Each spoil function receives the NaN and either uses it or writes its own fixed bad
        // value.
        c.spoil(bench.D(), nan);
        EXPECT_FALSE(bench.box->PrepareForCalculation());
        EXPECT_EQ(bench.box->LastCBDCode(), c.code);
    }

    // A selector with no items has nothing chosen: pins, or handles even when wooden.
    const std::pair<int, CBDResult> groups[] = {{CatalogGroup::Studs, CBDNoFastening},
                                                {CatalogGroup::Handles, CBDNoHandle}};
    // Every catalog row of one group is erased, so its selector has no item to resolve to and the
    // design is refused with that group's code.
    for (const auto& [tid, code] : groups) {
        SCOPED_TRACE(tid);
        std::vector<CatalogRow> rows = DefaultCatalogRows();
        std::erase_if(rows, [group = tid](const CatalogRow& r) { return r.TID == group; });
        I1Bench empty(I1::TBoxType::btI3, rows);
        // BrdHandls is true on the I-3 default, so the handles case shows that wooden handles
        // still need the Handles group.
        ASSERT_TRUE(empty.D().BrdHandls);
        EXPECT_FALSE(empty.box->PrepareForCalculation());
        EXPECT_EQ(empty.box->LastCBDCode(), code);
    }
}

// For I-3 the runner length is built from the plank thickness as a float. Setting
// OwnerFaceBoardLCheck makes OwnerFaceBoardL replace the default 0.025, again rounded through
// float.
TEST(I1CBDRules, RunnerLengthHoldsThePlankThicknessAsSingle) {
    I1Bench bench(I1::TBoxType::btI3);
    I1::TMinBoxData& d = bench.D();
    EXPECT_EQ(bench.box->GetTimberOutL(false),
              1.1L + 2 * 0.1L + 2 * 0.025L + 2 * (long double)0.025f);
    d.OwnerFaceBoardLCheck = true;
    d.OwnerFaceBoardL = 0.041L;
    EXPECT_EQ(bench.box->GetTimberOutL(false),
              1.1L + 2 * 0.1L + 2 * 0.025L + 2 * (long double)0.041f);
    // Without a page there is nothing to read first.
    EXPECT_EQ(bench.box->GetTimberOutL(true), bench.box->GetTimberOutL(false));
}

} // namespace

namespace {

// GetInfo expands the tokens of InfoMask with the design's values. The sizes 1.2, 0.8 and 0.6 m
// print as 1200x800x600. Glassine, handles and loader each add their own phrase, and the handle
// phrase depends on BrdHandls. The first case has wooden set but no handles, so no handle text
// appears.
TEST(I1NamingMask, TokensTakeTheDesignsValues) {
    struct Case {
        bool handles, wooden, loader, glassine;
        const char* text;
    };
    const Case cases[] = {
        {false, true, false, true,
         "Ящик ГОСТ 10198 Тип I-1 внутр. габ. 1200x800x600 , внутри пергамин"},
        {true, true, true, false,
         "Ящик ГОСТ 10198 Тип I-1 внутр. габ. 1200x800x600 ручки дер., ножки"},
        {true, false, false, false,
         "Ящик ГОСТ 10198 Тип I-1 внутр. габ. 1200x800x600 ручки металл."},
    };
    for (const Case& c : cases) {
        I1Bench bench(I1::TBoxType::btI1);
        I1::TMinBoxData& d = bench.D();
        d.BoxL = 1.2L;
        d.BoxW = 0.8L;
        d.BoxH = 0.6L;
        d.AddHandls = c.handles;
        d.BrdHandls = c.wooden;
        d.AddLoader = c.loader;
        d.AddGlassine = c.glassine;
        EXPECT_EQ(bench.box->GetInfo(bench.box->InfoMask), QString::fromUtf8(c.text));
    }
    I1Bench bench(I1::TBoxType::btI3);
    // A template can also be passed directly. For the I-3 defaults the length token gives 1100.
    EXPECT_EQ(bench.box->GetInfo("%тип, %длина"), QStringLiteral("Тип I-3, 1100"));
    QString text = "x";
    // ReplaceTemplate returns false for token index 8.
    EXPECT_FALSE(bench.box->ReplaceTemplate(8, text));
}

} // namespace
