// The box manager over its block list: storage in scene units, picking, hiding and the take-apart
// and put-together runs.
#include "view3d/TBoxManager.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A manager with its hidden-elements list and a wait that records its pauses instead of
// sleeping; onPause runs inside each wait, like an event handled meanwhile.
struct ManagerFixture : ::testing::Test {
    // Owns the block list reached through Blocks() and List(); the hidden list below is attached
    // to it in the constructor.
    TBoxManager mgr;
    // HideElem adds rows here, while RestoreHidden, ShowAll and CLRElements remove them, so the
    // tests read the hidden state through these rows.
    THiddenElementsList hidden;
    // Every wait the manager asks for, in order, as its requested milliseconds; a run's pacing is
    // checked by comparing this against the expected pauses.
    std::vector<uint32_t> pauses;
    // Called inside each wait after the pause is recorded, so a test can act mid-run: clear the
    // model, ask for another run, or read Animating. When empty, the wait only records.
    std::function<void()> onPause;

    ManagerFixture() {
        mgr.SetListControl(&hidden);
        // Stands in for the real wait, so a run finishes at once and its pauses can be counted
        // exactly.
        mgr.SetDelayFunction([this](uint32_t ms) {
            pauses.push_back(ms);
            if (onPause)
                onPause();
        });
    }

    // n unit cubes side by side along X.
    void PushCubes(int n) {
        // Cube i sits at x = i metres, which is scene units 10·i to 10·i+10. A pick at x = 10·i+5
        // therefore lands in cube i alone.
        for (int i = 0; i < n; ++i)
            mgr.Blocks().PushElement(TPosition(i, 0, 0), TProfile(1, 1, 1), 0xFFFFFF, tmWood);
    }

    std::vector<int> HiddenIds() const {
        // Entry data in row order, which is the order the blocks were hidden.
        std::vector<int> ids;
        for (int r = 0; r < hidden.Count(); ++r)
            ids.push_back(hidden.EntryData(r));
        return ids;
    }

    // Indexes of the blocks whose VIS flag is set, in ascending order.
    std::vector<int> VisibleIds() const {
        std::vector<int> ids;
        for (int i = 0; i < mgr.Count(); ++i)
            if (mgr.List()[i].VIS)
                ids.push_back(i);
        return ids;
    }

    int Pick(float x, float y, float z) const {
        TBoxObject pt;
        pt.XYZ.X = x;
        pt.XYZ.Y = y;
        pt.XYZ.Z = z;
        // Starts at a value no result takes, so a picker that never writes id fails the check
        // below.
        int id = 12345;
        const bool hit = mgr.GetElementID(pt, id);
        // The return value and the id must agree: true goes with an index ≥ 0, and false with a
        // negative id (−1 in these tests).
        EXPECT_EQ(hit, id >= 0);
        return id;
    }
};

using BoxManagerStorage = ManagerFixture;
using BoxManagerPicking = ManagerFixture;
using BoxManagerHiding = ManagerFixture;
using BoxManagerRuns = ManagerFixture;

TEST_F(BoxManagerStorage, ScalesToTenthsOfAMetreAndInsetsTheNearFaces) {
    // Metres become tenths of a metre: 1 → 10, 0.5 → 5 and 0.02 → 0.2. Each near face then moves
    // in by 0.01, so position 0 becomes 0.01 and each size loses 0.01 (10 → 9.99). The returned 0
    // is the new block's index.
    EXPECT_EQ(
        mgr.Blocks().PushElement(TPosition(0, 0, 0), TProfile(1, 0.5L, 0.02L), 0x123456, tmDVP), 0);
    const TBoxObject& b = mgr.List()[0];
    EXPECT_FLOAT_EQ(b.XYZ.X, 0.01f);
    EXPECT_FLOAT_EQ(b.XYZ.Y, 0.01f);
    EXPECT_FLOAT_EQ(b.XYZ.Z, 0.01f);
    EXPECT_FLOAT_EQ(b.LWH.L, 9.99f);
    EXPECT_FLOAT_EQ(b.LWH.W, 4.99f);
    EXPECT_FLOAT_EQ(b.LWH.H, 0.19f);
    EXPECT_EQ(b.CLR, 0x123456u);
    EXPECT_TRUE(b.VIS);
    EXPECT_FALSE(b.SEL);
    EXPECT_TRUE(b.FILL);
    EXPECT_EQ(b.Material, tmDVP);
    EXPECT_EQ(b.ANG.X, 0.0f);
    EXPECT_EQ(b.ANG.Y, 0.0f);
    EXPECT_EQ(b.ANG.Z, 0.0f);
    // The far faces stay where the caller put them.
    EXPECT_FLOAT_EQ(b.XYZ.X + b.LWH.L, 10.0f);
}

// Expected values come from rounding to float once: 0.007·10 + 0.01 = 0.08 and 0.002·10 − 0.01 =
// 0.01, each to its nearest float.
TEST_F(BoxManagerStorage, RoundsOnceFromExtendedArithmeticOnTheCallersFloats) {
    // 7 mm and 2 mm: float arithmetic, or scaling the extended metres directly, would give
    // neighbouring floats (0.0799999982 and 0.00999999978 / 0.0100000016).
    mgr.Blocks().PushElement(TPosition(0.007L, 0, 0), TProfile(0.002L, 1, 1), 0, tmNone);
    EXPECT_EQ(mgr.List()[0].XYZ.X, 0.0800000057f);
    EXPECT_EQ(mgr.List()[0].LWH.L, 0.0100000007f);
}

// The rotated overload stores the degrees exactly as given, without the ×10 scale or the inset. It
// returns the next index, which is 2 after two cubes.
TEST_F(BoxManagerStorage, RotatedFormKeepsAnglesUnscaledAndIndexesFollowPushOrder) {
    PushCubes(2);
    EXPECT_EQ(mgr.Blocks().PushElement(TPosition(0, 0, 0), TProfile(1, 1, 1),
                                       TPosition(30, -45, 90.5L), 0xFF, tmMetal),
              2);
    const TBoxObject& b = mgr.List()[2];
    EXPECT_EQ(b.ANG.X, 30.0f);
    EXPECT_EQ(b.ANG.Y, -45.0f);
    EXPECT_EQ(b.ANG.Z, 90.5f);
    EXPECT_FLOAT_EQ(b.XYZ.X, 0.01f);
    EXPECT_EQ(b.Material, tmMetal);
}

// The offset is scaled ×10 (−0.5 → −5) but gets no 0.01 inset, unlike block positions.
TEST_F(BoxManagerStorage, TransScalesWithoutInset) {
    mgr.Blocks().Trans(TPosition(-0.5L, -0.3L, -0.2L));
    EXPECT_FLOAT_EQ(mgr.Blocks().TRS.X, -5.0f);
    EXPECT_FLOAT_EQ(mgr.Blocks().TRS.Y, -3.0f);
    EXPECT_FLOAT_EQ(mgr.Blocks().TRS.Z, -2.0f);
}

// 1e300 × 10 is far beyond the float range, so the test expects a signed infinity in the stored
// field.
TEST_F(BoxManagerStorage, OutOfRangeValuesBecomeInfinitiesNotUndefinedConversions) {
    mgr.Blocks().PushElement(TPosition(1e300L, -1e300L, 0), TProfile(1, 1, 1), 0, tmNone);
    EXPECT_TRUE(std::isinf(mgr.List()[0].XYZ.X) && mgr.List()[0].XYZ.X > 0);
    EXPECT_TRUE(std::isinf(mgr.List()[0].XYZ.Y) && mgr.List()[0].XYZ.Y < 0);
}

// Clearing the block list must also empty the hidden list, or its rows would name blocks that no
// longer exist.
TEST_F(BoxManagerStorage, ClearDropsBlocksAndHiddenEntries) {
    PushCubes(3);
    mgr.HideElem(1);
    mgr.Blocks().CLRElements(); // as a calculation clears the list it fills
    EXPECT_EQ(mgr.Count(), 0);
    EXPECT_EQ(hidden.Count(), 0);
}

TEST_F(BoxManagerStorage, IndexChecksAndGetElementHandsOutTheBlockItself) {
    PushCubes(3);
    // Probes just outside the valid range 0..2: −1 below it, and 3 (equal to Count()) above it.
    // Both calls refuse, and the pointer stays null.
    for (int bad : {-1, 3}) {
        TBoxObject* item = nullptr;
        EXPECT_FALSE(mgr.VISElement(bad, false)) << bad;
        EXPECT_FALSE(mgr.GetElement(bad, item)) << bad;
        EXPECT_EQ(item, nullptr);
    }
    EXPECT_EQ(VisibleIds(), (std::vector<int>{0, 1, 2}));

    // VISElement only clears the VIS flag. Unlike HideElem, it adds no row.
    EXPECT_TRUE(mgr.VISElement(2, false));
    EXPECT_EQ(VisibleIds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(hidden.Count(), 0); // showing and hiding this way leaves the list alone

    TBoxObject* item = nullptr;
    // The pointer leads into the stored list, so writing through it changes the block itself.
    ASSERT_TRUE(mgr.GetElement(1, item));
    item->CLR = 0xABCDEF;
    EXPECT_EQ(mgr.List()[1].CLR, 0xABCDEFu);
}

TEST_F(BoxManagerStorage, SelectMarksExactlyOneBlockAndMinusOneClears) {
    PushCubes(4);
    // Selecting block 2 must leave every other SEL flag false.
    mgr.Select(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mgr.List()[i].SEL, i == 2) << i;
    // −1 selects nothing and clears every flag.
    mgr.Select(-1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(mgr.List()[i].SEL) << i;
}

// A 1 m cube centred on the origin: its faces lie at −4.99 and 5.0 scene units on each axis.
TEST_F(BoxManagerPicking, ToleranceOfNineMillimetresOnEverySide) {
    // A shift of −0.5 m is −5 units, which turns the inset near face 0.01 into −4.99 and the far
    // face 10 into 5.0.
    mgr.Blocks().Trans(TPosition(-0.5L, -0.5L, -0.5L));
    PushCubes(1);
    struct Case {
        float x, y, z;
        int id;
    };
    // On the far side, 5.05 (0.05 past the face) still hits and 5.1 (0.1 past) misses. On the near
    // side, −5.04 (0.05 past −4.99) hits and −5.09 (0.10 past) misses.
    const Case cases[] = {
        {0, 0, 0, 0},       {5.05f, 0, 0, 0},          {5.1f, 0, 0, -1}, {-5.04f, 0, 0, 0},
        {-5.09f, 0, 0, -1}, {0, 5.05f, 0, 0},          {0, 5.1f, 0, -1}, {0, 0, -5.04f, 0},
        {0, 0, -5.09f, -1}, {5.05f, -5.04f, 5.05f, 0}, {0, 0, 5.1f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pick(c.x, c.y, c.z), c.id) << c.x << " " << c.y << " " << c.z;
}

TEST_F(BoxManagerPicking, FirstVisibleHitWinsAndRotationIsIgnored) {
    EXPECT_EQ(Pick(0, 0, 0), -1); // empty list
    // Block 0 is turned 45° about Z. For picking it still covers 0.01..10 on each axis, as if it
    // were unturned.
    mgr.Blocks().PushElement(TPosition(0, 0, 0), TProfile(1, 1, 1), TPosition(0, 0, 45), 0, tmWood);
    mgr.Blocks().PushElement(TPosition(0, 0, 0), TProfile(1, 1, 1), 0, tmWood);
    mgr.Blocks().PushElement(TPosition(0.5L, 0, 0), TProfile(1, 1, 1), 0, tmWood);
    EXPECT_EQ(Pick(9, 9, 5), 0); // a 45° turn would move this corner out of block 0
    // Block 2 spans 5.01..15 on X, while blocks 0 and 1 end at 10, so x = 12 lies in block 2
    // alone.
    EXPECT_EQ(Pick(12, 5, 5), 2);

    // Block 1 covers the same space as block 0, so with 0 hidden the same point falls through to
    // 1.
    mgr.HideElem(0);
    EXPECT_EQ(Pick(9, 9, 5), 1);
    mgr.VISElement(1, false);
    EXPECT_EQ(Pick(2, 5, 5), -1); // inside two hidden blocks only
}

// All 65536 cubes are stored, but the test expects a point inside cube 65535 to find nothing.
TEST_F(BoxManagerPicking, OnlyTheFirst65535BlocksTakePart) {
    for (int i = 0; i < 65536; ++i)
        mgr.Blocks().PushElement(TPosition(i, 0, 0), TProfile(1, 1, 1), 0, tmNone);
    // 655345 is an integer well below 2^24, so it is exact as a float.
    EXPECT_EQ(Pick(65534 * 10 + 5, 5, 5), 65534);
    EXPECT_EQ(Pick(65535 * 10 + 5, 5, 5), -1);
}

TEST_F(BoxManagerHiding, HideElemListsABlockOnceWithCaptionAndIndex) {
    PushCubes(5);
    EXPECT_TRUE(mgr.HideElem(3));
    // Hiding twice returns false and adds no second row. Index 5 (one past the end) and −1 are
    // refused.
    EXPECT_FALSE(mgr.HideElem(3));
    EXPECT_FALSE(mgr.HideElem(5));
    EXPECT_FALSE(mgr.HideElem(-1));
    ASSERT_EQ(hidden.Count(), 1);
    // With no part named, the caption carries the block index and its size in millimetres.
    EXPECT_EQ(hidden.data(hidden.index(0, 0), Qt::DisplayRole).toString(),
              QString::fromUtf8("Элемент 3 — 1000×1000×1000"))
        << "a block of no named part: its size";
    EXPECT_EQ(hidden.data(hidden.index(0, 1), Qt::DisplayRole).toString(), QString("3"));
    // Column 1 shows the index as text, and ElementRole on column 0 gives it as an integer.
    EXPECT_EQ(hidden.data(hidden.index(0, 0), THiddenElementsList::ElementRole).toInt(), 3);
    EXPECT_EQ(hidden.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8("Элемент"));
    EXPECT_EQ(hidden.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("ID"));
    EXPECT_EQ(VisibleIds(), (std::vector<int>{0, 1, 2, 4}));
}

// An entry names the part the calculation gave its block and its size in millimetres, smallest
// first whichever axis the block lies along; a new calculation starts without names.
TEST_F(BoxManagerHiding, EntryNamesThePartAndItsSize) {
    // A name applies to the blocks pushed after it, until the next NamePart.
    BlockList& blocks = mgr.Blocks();
    blocks.NamePart(QString::fromUtf8("Доски крышки"));
    blocks.PushElement(TPosition(0, 0, 0), TProfile(1.2L, 0.1L, 0.025L), 0, tmWood);
    // 0.1 × 0.025 × 1.2 sorts to 25×100×1200, the same as the first board lying along another
    // axis.
    blocks.PushElement(TPosition(0, 0, 0), TProfile(0.1L, 0.025L, 1.2L), 0, tmWood);
    blocks.NamePart(QString::fromUtf8("Лента"));
    // 0.0005 m is 0.5 mm, which the expected caption writes with a decimal comma.
    blocks.PushElement(TPosition(0, 0, 0), TProfile(0.0005L, 0.02L, 0.7L), 0, tmMetal);
    blocks.NamePart(QString::fromUtf8("Доски крышки"));
    blocks.PushElement(TPosition(0, 0, 0), TProfile(0.61L, 0.1L, 0.025L), 0, tmWood);
    // Rows follow the hide order, so row 0 describes block 1.
    for (int id : {1, 2, 3})
        mgr.HideElem(id);
    auto caption = [&](int row) {
        return hidden.data(hidden.index(row, 0), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(caption(0), QString::fromUtf8("Элемент 1 — Доски крышки 25×100×1200"));
    EXPECT_EQ(caption(1), QString::fromUtf8("Элемент 2 — Лента 0,5×20×700"));
    EXPECT_EQ(caption(2), QString::fromUtf8("Элемент 3 — Доски крышки 25×100×610"));
    // The tooltip repeats the caption, in case the column is too narrow to show it.
    EXPECT_EQ(hidden.data(hidden.index(2, 0), Qt::ToolTipRole).toString(), caption(2));

    // The manager's CLRElements also forgets the part names, so the new block gets a size-only
    // caption.
    mgr.CLRElements();
    blocks.PushElement(TPosition(0, 0, 0), TProfile(0.5L, 0.5L, 0.5L), 0, tmNone);
    mgr.HideElem(0);
    EXPECT_EQ(caption(0), QString::fromUtf8("Элемент 0 — 500×500×500"));
}

TEST_F(BoxManagerHiding, RestoringAnEntryShowsItsBlockAndRemovesTheRow) {
    PushCubes(5);
    mgr.HideElem(4);
    mgr.HideElem(1);
    // Hiding 4 and then 1 leaves rows [4, 1]. The call with 1 shows block 1 and leaves only the
    // row for 4.
    EXPECT_TRUE(mgr.RestoreHidden(1));
    EXPECT_EQ(HiddenIds(), (std::vector<int>{4}));
    EXPECT_EQ(VisibleIds(), (std::vector<int>{0, 1, 2, 3}));
    // Nothing matches 1 any more, nor −1, so both calls return false.
    EXPECT_FALSE(mgr.RestoreHidden(1));
    EXPECT_FALSE(mgr.RestoreHidden(-1));
}

TEST_F(BoxManagerHiding, WorksWithoutAListControl) {
    // With no list attached, hiding and ShowAll must still work; only RestoreHidden, which needs a
    // row, fails.
    mgr.SetListControl(nullptr);
    PushCubes(2);
    EXPECT_TRUE(mgr.HideElem(0));
    mgr.ShowAll(5);
    EXPECT_EQ(VisibleIds(), (std::vector<int>{0, 1}));
    // One hidden block gives one pause during ShowAll.
    EXPECT_EQ(pauses.size(), 1u);
    EXPECT_FALSE(mgr.RestoreHidden(0));
}

TEST_F(BoxManagerRuns, HideAllHidesFromTheLastPausingOnlyForBlocksItHid) {
    PushCubes(5);
    mgr.HideElem(1);
    std::vector<bool> animating;
    // Records whether the manager reports a run in progress at each wait.
    onPause = [&] { animating.push_back(mgr.Animating()); };
    mgr.HideAll(60);
    // Five blocks with block 1 already hidden give four pauses, one per block this run hid, each
    // of the requested 60 ms.
    EXPECT_EQ(pauses, (std::vector<uint32_t>{60, 60, 60, 60}));
    EXPECT_EQ(animating, (std::vector<bool>{true, true, true, true}));
    // Rows: 1 from before, then 4, 3, 2, 0, showing the run walks from the last index down.
    EXPECT_EQ(HiddenIds(), (std::vector<int>{1, 4, 3, 2, 0}));
    EXPECT_TRUE(VisibleIds().empty());
    // The flag drops once the run returns.
    EXPECT_FALSE(mgr.Animating());
}

TEST_F(BoxManagerRuns, ShowAllRestoresExactlyTheHiddenBlocks) {
    PushCubes(10);
    mgr.HideElem(7);
    mgr.HideElem(3);
    mgr.ShowAll(60);
    // Two listed blocks give two pauses; the other eight were never hidden and cost none.
    EXPECT_EQ(pauses, (std::vector<uint32_t>{60, 60}));
    EXPECT_EQ(hidden.Count(), 0);
    EXPECT_EQ(VisibleIds().size(), 10u);
    EXPECT_FALSE(mgr.Animating());
}

TEST_F(BoxManagerRuns, EmptyListDoesNothing) {
    mgr.HideAll(60);
    mgr.ShowAll(60);
    // No blocks means no pauses, and Animating must not be left set.
    EXPECT_TRUE(pauses.empty());
    EXPECT_FALSE(mgr.Animating());
}

TEST_F(BoxManagerRuns, ARunRequestedDuringARunDoesNothing) {
    PushCubes(3);
    // During the first wait of the HideAll run, both buttons are pressed again with 1 ms waits.
    onPause = [&] {
        if (pauses.size() == 1) {
            mgr.HideAll(1);
            mgr.ShowAll(1);
        }
    };
    mgr.HideAll(60);
    // No 1 ms pause appears, so neither nested call ran, and the outer run still hides all three.
    EXPECT_EQ(pauses, (std::vector<uint32_t>{60, 60, 60}));
    EXPECT_TRUE(VisibleIds().empty());
    EXPECT_EQ(hidden.Count(), 3);

    pauses.clear();
    // The guard is released after the first run, so a later ShowAll proceeds normally.
    mgr.ShowAll(60);
    EXPECT_EQ(pauses, (std::vector<uint32_t>{60, 60, 60}));
    EXPECT_EQ(VisibleIds().size(), 3u);
    EXPECT_EQ(hidden.Count(), 0);
}

TEST_F(BoxManagerRuns, ClearingDuringARunStopsIt) {
    // A new calculation during the second wait: the run must leave the new model alone.
    for (const bool takeApart : {true, false}) {
        SCOPED_TRACE(takeApart ? "HideAll" : "ShowAll");
        // Each pass starts from an empty model with no recorded pauses.
        mgr.CLRElements();
        pauses.clear();
        // Cleared before setup, so only the hook set below acts during this pass's run.
        onPause = nullptr;
        PushCubes(6);
        if (!takeApart)
            for (int i = 0; i < 6; ++i)
                mgr.HideElem(i);
        // At the second wait, the model is replaced by two cubes with cube 1 hidden.
        onPause = [&] {
            if (pauses.size() == 2) {
                mgr.CLRElements();
                PushCubes(2);
                mgr.HideElem(1);
            }
        };
        takeApart ? mgr.HideAll(60) : mgr.ShowAll(60);
        // The run stops after that second wait and leaves the new model exactly as the hook set
        // it.
        EXPECT_EQ(pauses.size(), 2u);
        EXPECT_EQ(mgr.Count(), 2);
        EXPECT_EQ(VisibleIds(), (std::vector<int>{0}));
        EXPECT_EQ(HiddenIds(), (std::vector<int>{1}));
        EXPECT_FALSE(mgr.Animating());
    }
}

TEST(BoxManagerLifetime, DestroyingTheManagerDuringARunEndsIt) {
    // Allocated on the heap so the wait below can delete it mid-run.
    auto* mgr = new TBoxManager;
    for (int i = 0; i < 4; ++i)
        mgr->Blocks().PushElement(TPosition(i, 0, 0), TProfile(1, 1, 1), 0, tmNone);
    int waits = 0;
    // Captures mgr by reference and deletes the manager during the first wait.
    mgr->SetDelayFunction([&](uint32_t) {
        ++waits;
        delete mgr;
    });
    mgr->HideAll(60);
    // The run ends after that single wait and makes no further waits.
    EXPECT_EQ(waits, 1);
}

// The real wait: events posted during a run are handled, including a click on the other
// button, which must not start a second run.
TEST(BoxManagerEvents, ReentrantClicksDuringTheWaitAreIgnored) {
    // No delay function is set, so the manager's own wait is used, and the queued timer below
    // fires inside it.
    TBoxManager mgr;
    THiddenElementsList hidden;
    mgr.SetListControl(&hidden);
    for (int i = 0; i < 3; ++i)
        mgr.Blocks().PushElement(TPosition(i, 0, 0), TProfile(1, 1, 1), 0, tmNone);
    bool handled = false;
    bool animatingThen = false;
    // A zero timeout runs only once events are processed, which here means during HideAll's wait.
    QTimer::singleShot(0, [&] {
        handled = true;
        animatingThen = mgr.Animating();
        mgr.ShowAll(1);
        mgr.HideAll(1);
    });
    // Three blocks with 2 ms waits give the timer time to fire.
    mgr.HideAll(2);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(animatingThen);
    // The nested ShowAll and HideAll did nothing: all three blocks stay hidden with three rows.
    EXPECT_EQ(hidden.Count(), 3);
    for (const TBoxObject& b : mgr.List())
        EXPECT_FALSE(b.VIS);
    EXPECT_FALSE(mgr.Animating());
}

} // namespace
