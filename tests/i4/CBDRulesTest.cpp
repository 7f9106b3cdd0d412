// Reading a family I-4 design as its input page does: selector links, names, per-type
// frame and belt rules, derived lengths and the refusals.
#include "I4Fixture.h"

#include "families/i4/CBDRulesI4.h"

#include "model/CatalogIds.h"
#include <cmath>

using I4::TBoxType;

namespace {

class I4CBDRules : public I4Fixture {
protected:
    // Runs the rules on the box's record with its type, link lists and the fixture's catalog, and
    // returns the result code.
    int Apply(TBoxDataI4& box) {
        return I4::ApplyCBDRules(box.BoxData, box.FGetBoxType(), box.DBLinks, catalog);
    }
};

TEST_F(I4CBDRules, SelectorIdsFallBackToTheFirstItemOfTheirGroup) {
    auto box = Make(TBoxType::btVIII1);
    auto& BD = box->BoxData;
    // Ids that are unknown or of the wrong group are replaced by the first item of their group;
    // valid ones stay.
    BD.BoardTypeID = 999; // not in the catalog
    BD.CoverTypeID = 23;  // a nail, not a sheet
    BD.TypeIDBand = 28;
    BD.NailsTypeID = 46;
    BD.PinTypeID = -4;
    BD.IDColor = 3;
    ASSERT_EQ(Apply(*box), CBDOk);
    EXPECT_EQ(+BD.BoardTypeID, 15);
    EXPECT_EQ(+BD.CoverTypeID, 30);
    EXPECT_EQ(+BD.TypeIDBand, 28);
    EXPECT_EQ(+BD.NailsTypeID, 46);
    EXPECT_EQ(+BD.PinTypeID, 62);
    // Name fields are refilled from the ids after correction.
    EXPECT_EQ(BD.NameBand.toQString(), catalog.GetItemByDID(28));
    EXPECT_EQ(BD.NameColor.toQString(), QStringLiteral("Жёлтый"));

    // A colour index past the list becomes −1 and clears the name.
    BD.IDColor = 5; // beyond the colour list: the selector shows nothing
    ASSERT_EQ(Apply(*box), CBDOk);
    EXPECT_EQ(+BD.IDColor, -1);
    EXPECT_EQ(BD.NameColor.len, 0);
}

TEST_F(I4CBDRules, FramesAndBeltsFollowTheType) {
    struct Expect {
        TBoxType type;
        bool exclude;
        bool sheetBelts; // the four panel belt flags survive
        bool lidBelts;
    };
    for (const Expect& e : {Expect{TBoxType::btVIII1, false, true, false},
                            Expect{TBoxType::btVIII2, false, false, false},
                            Expect{TBoxType::btVII1, true, true, true}}) {
        auto box = Make(e.type);
        SCOPED_TRACE(qPrintable(box->RegInfo.BID));
        auto& BD = box->BoxData;
        // VIII-2 starts with the flag set and must clear it; VII-1 starts clear and must set it.
        BD.ExcludeInFrame = e.type == TBoxType::btVIII2; // what a stored record may hold
        BD.AddHorzBeltsF = BD.AddVertBeltsF = BD.AddHorzBeltsS = BD.AddVertBeltsS = true;
        BD.AddVertBeltsT = true;
        BD.HorzBeltsFCnt = BD.VertBeltsFCnt = BD.HorzBeltsSCnt = BD.VertBeltsSCnt = 3;
        BD.VertBeltsTCnt = 3;
        BD.BeltsFC = 4;
        BD.BeltsSC = 5;
        ASSERT_EQ(Apply(*box), CBDOk);
        EXPECT_EQ(bool(BD.ExcludeInFrame), e.exclude);
        // The four panel belt flags and their counts are kept together or cleared together.
        for (auto [flag, count] : {std::pair<bool, int>{BD.AddHorzBeltsF, +BD.HorzBeltsFCnt},
                                   std::pair<bool, int>{BD.AddVertBeltsF, +BD.VertBeltsFCnt},
                                   std::pair<bool, int>{BD.AddHorzBeltsS, +BD.HorzBeltsSCnt},
                                   std::pair<bool, int>{BD.AddVertBeltsS, +BD.VertBeltsSCnt}}) {
            EXPECT_EQ(bool(flag), e.sheetBelts);
            EXPECT_EQ(count, e.sheetBelts ? 3 : 0);
        }
        EXPECT_EQ(bool(BD.AddVertBeltsT), e.lidBelts);
        EXPECT_EQ(+BD.VertBeltsTCnt, e.lidBelts ? 3 : 0);
        // BeltsFC and BeltsSC are left untouched for every type.
        EXPECT_EQ(+BD.BeltsFC, 4);
        EXPECT_EQ(+BD.BeltsSC, 5);
    }

    // VIII-1 keeps the stored choice of the inner frame.
    auto box = Make(TBoxType::btVIII1);
    box->BoxData.ExcludeInFrame = true;
    ASSERT_EQ(Apply(*box), CBDOk);
    EXPECT_TRUE(box->BoxData.ExcludeInFrame);
}

TEST_F(I4CBDRules, BeltFlagWithNoBeltsIsCleared) {
    auto box = Make(TBoxType::btVII1);
    auto& BD = box->BoxData;
    BD.AddVertBeltsS = true;
    BD.VertBeltsSCnt = 0;
    BD.AddHorzBeltsF = false;
    BD.HorzBeltsFCnt = 6;
    ASSERT_EQ(Apply(*box), CBDOk);
    EXPECT_FALSE(BD.AddVertBeltsS);
    // A count is zeroed when its flag is off, and a flag with zero belts is cleared.
    EXPECT_EQ(+BD.HorzBeltsFCnt, 0) << "a count is kept only while its flag is set";
}

TEST_F(I4CBDRules, DerivedLengthsAreBroughtUpToDate) {
    auto box = Make(TBoxType::btVIII1);
    auto& BD = box->BoxData;
    BD.BoxW = 0.9L;
    BD.BoxL = 1.7L;
    BD.CoverTypeID = 52; // 8 mm
    BD.TimberInsideW = 0.08L;
    BD.TimberOutL = BD.TimberInL = BD.TimberInsideL = 0;
    ASSERT_EQ(Apply(*box), CBDOk);
    // The inside timber length is set to the box width.
    EXPECT_EQ(BD.TimberInsideL, 0.9L);
    // 1.7 + 0.16 + 2 × 0.058 = 1.976.
    const long double runner = 1.7L + 2 * 0.08L + 2 * (0.025L + 0.025L + 0.008L);
    // Compared as doubles with a tolerance, since the long double arithmetic may differ in its
    // last bits.
    EXPECT_NEAR(static_cast<double>(BD.TimberOutL), static_cast<double>(runner), 1e-15);
    EXPECT_EQ(BD.TimberInL, BD.TimberOutL);
    EXPECT_NEAR(static_cast<double>(BD.CoverDepth), 0.008, 1e-15);
}

TEST_F(I4CBDRules, InvalidDesignsAreRefusedWithTheirCode) {
    struct Case {
        const char* what;
        void (*change)(I4::TMinBoxData&);
        int code;
    };
    const Case cases[] = {
        {"board width 0", [](I4::TMinBoxData& BD) { BD.BoardW = 0; }, CBDBadBoard},
        {"negative thickness", [](I4::TMinBoxData& BD) { BD.BoardL = -0.01L; }, CBDBadBoard},
        {"NaN height", [](I4::TMinBoxData& BD) { BD.BoxH = std::nanl(""); }, CBDBadSize},
        {"length 0", [](I4::TMinBoxData& BD) { BD.BoxL = 0; }, CBDBadSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Make(TBoxType::btVIII2);
        c.change(box->BoxData);
        EXPECT_EQ(Apply(*box), c.code);
        // PrepareForCalculation refuses the same designs.
        EXPECT_FALSE(box->PrepareForCalculation());
    }

    // A catalog without strips, then without studs: nothing can be chosen.
    auto box = Make(TBoxType::btVIII1);
    box->DBLinks[CatalogGroup::Strips].DIDs.clear();
    EXPECT_EQ(Apply(*box), CBDNoMaterial);
    // A new box, so the cleared strips list does not hide the fastening refusal.
    box = Make(TBoxType::btVIII1);
    box->DBLinks[CatalogGroup::Studs].DIDs.clear();
    EXPECT_EQ(Apply(*box), CBDNoFastening);
}

} // namespace
