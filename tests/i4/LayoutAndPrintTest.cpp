// Runs of boards across a span, and the print tables the parts list fills.
#include "families/i4/I4Layout.h"
#include "families/i4/I4PrintTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Each case names itself for SCOPED_TRACE and gives the four long doubles passed, in this order,
// to both BoardRun and BoardRunCount, with the expected pieces in the order BoardRun returns them.
struct RunCase {
    const char* what;
    long double T0, T, B, S;
    std::vector<std::pair<double, double>> expected; // position, width
};

TEST(I4BoardRun, LaysBoardsAsTheRuleSays) {
    // The run is expected to list the last full board and the 0.05 strip before the twenty boards
    // from 0: 20 × 0.1 + 0.05 + 0.1 = 2.15, so 22 pieces, with the strip at 2.0 and the last board
    // at 2.05.
    std::vector<std::pair<double, double>> deck{{2.05, 0.1}, {2.0, 0.05}};
    for (int i = 0; i < 20; ++i)
        deck.emplace_back(0.1 * i, 0.1);
    std::vector<std::pair<double, double>> slatted;
    // Twelve boards of 0.1 fill 1.2 of the 1.4, and the 0.2 left is shared among 11 gaps of about
    // 0.0182, more than the 0.01 passed; the last board starts at -0.3 + 11 × 0.1182 = 1.0 and
    // ends at 1.1, the far end of the span.
    for (int i = 0; i < 12; ++i)
        slatted.emplace_back(-0.3 + i * (0.1 + 0.2 / 11), 0.1);

    // Short spans still give one piece: the tight 0.04 case a single piece 0.04 wide, while the
    // slatted 0.05 case keeps a full 0.1 board, wider than the span; a zero or NaN span gives
    // none.
    const RunCase cases[] = {
        {"tight deck: the strip second to last", 0, 2.15L, 0.1L, 0, deck},
        {"slatted: the gap spread", -0.3L, 1.4L, 0.1L, 0.01L, slatted},
        {"tight, one whole board", 1, 0.15L, 0.1L, 0, {{1.05, 0.1}, {1.0, 0.05}}},
        {"tight, narrower than a board", 1, 0.04L, 0.1L, 0, {{1.0, 0.04}}},
        {"slatted, one board fits", 0.5L, 0.15L, 0.1L, 0.1L, {{0.5, 0.1}}},
        {"slatted, none fits", 0.5L, 0.05L, 0.1L, 0.1L, {{0.5, 0.1}}},
        {"empty span", 0, 0, 0.1L, 0, {}},
        {"NaN span", 0, std::nanl(""), 0.1L, 0, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = I4::BoardRun(c.T0, c.T, c.B, c.S);
        // The count is checked against every built run, the empty ones included, so the two
        // functions must agree case by case.
        EXPECT_EQ(static_cast<long double>(run.size()), I4::BoardRunCount(c.T, c.B, c.S));
        ASSERT_EQ(run.size(), c.expected.size());
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(run[i].Pos), c.expected[i].first, 1e-12) << i;
            EXPECT_NEAR(static_cast<double>(run[i].Width), c.expected[i].second, 1e-12) << i;
        }
    }
    // A run far too long is counted, never built.
    EXPECT_GT(I4::BoardRunCount(1e15L, 0.1L, 0), 1e15L);
    EXPECT_TRUE(I4::BoardRun(0, 1e15L, 0.1L, 0).empty());
}

TEST(I4BoardRun, BraceFitsCornerToCorner) {
    // A bay 0.5 wide (clear 0.4) and 1.0 high between members 0.1 wide.
    const I4::Brace b = I4::BayBrace(0.5L, 0.9L, 0.1L);
    // Worked: the clear width 0.4 and height 1.0 give a diagonal of sqrt(1.16) ≈ 1.0770, and the
    // expected length sqrt(1.15) ≈ 1.0724 is the leg of a right triangle whose hypotenuse is that
    // diagonal and whose other leg is the 0.1 member width.
    EXPECT_NEAR(static_cast<double>(b.Length), std::sqrt(0.16 + 1.0 - 0.01), 1e-15);
    const double d = std::sqrt(1.16);
    // The expected angle in degrees is asin(0.4 / 1.0770) − asin(1.0724 / 1.0770) ≈ 21.80° −
    // 84.67° ≈ −62.87°.
    EXPECT_NEAR(static_cast<double>(b.Theta),
                (std::asin(0.4 / d) - std::asin(std::sqrt(1.15) / d)) * 180 / M_PI, 1e-12);
}

class I4PrintTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is zeroed before ClrDOB so that bytes no call sets hold known values, which
        // the byte-for-byte comparison of the sixteenth-row test depends on.
        std::memset(static_cast<void*>(BD.get()), 0, sizeof(I4::TMinBoxData));
        I4::ClrDOB(*BD);
    }
    QString Cell(int table, int row, int column) const {
        return BD->DOBOf[table].Rows.Cells[row][column].toQString();
    }
    // Nine cells with decimal commas; the tests read back the caption, the size cells at columns 1
    // and 3 in whole millimetres, and the count.
    static QStringList Row(const QString& caption, const QString& count) {
        return {caption,
                QStringLiteral("0,02500"),
                QStringLiteral("0,10000"),
                QStringLiteral("2,45800"),
                QStringLiteral("0,00707"),
                count,
                QStringLiteral("0,01414"),
                QString(),
                QString()};
    }
    std::unique_ptr<I4::TMinBoxData> BD = std::make_unique<I4::TMinBoxData>();
};

TEST_F(I4PrintTables, PanelsStoreTheCountOfOnePanelRoundedHalfToEven) {
    struct Case {
        int group;
        long double n;
        const char* stored;
    };
    // Groups 3 and 4 store half the count, rounded half to even: 5 → 2.5 → 2, 7 → 3.5 → 4, 6 → 3,
    // 1 → 0.5 → 0; groups 1 and 2 store the count unchanged.
    for (const Case& c : {Case{3, 5, "2"}, Case{4, 7, "4"}, Case{4, 6, "3"}, Case{3, 1, "0"},
                          Case{1, 5, "5"}, Case{2, 7, "7"}}) {
        SCOPED_TRACE(c.group * 100 + static_cast<int>(c.n));
        // Clearing per case makes every case write row 0 of a fresh table, so NextRow is 2 after
        // it.
        I4::ClrDOB(*BD);
        I4::WritePrintRow(*BD, c.group, Row(QStringLiteral("Доски"), QString::number(int(c.n))),
                          c.n);
        EXPECT_EQ(Cell(c.group - 1, 0, 4), QString::fromLatin1(c.stored));
        EXPECT_EQ(BD->DOBOf[c.group - 1].NextRow, 2);
    }
    // These read the last case's row in group 2: 0,02500 is stored as 25 and 2,45800 as 2 458,
    // with a space between digit groups.
    EXPECT_EQ(Cell(1, 0, 0), QStringLiteral("Доски"));
    EXPECT_EQ(Cell(1, 0, 1), QStringLiteral("25"));
    EXPECT_EQ(Cell(1, 0, 3), QStringLiteral("2 458"));

    // An empty size cell prints as a dash.
    QStringList sparse = Row(QStringLiteral("Лист"), QStringLiteral("1"));
    sparse[2].clear();
    // Group 2's cursor is at 2 after the loop, so this row lands at row index 1.
    I4::WritePrintRow(*BD, 2, sparse, 1);
    EXPECT_EQ(Cell(1, 1, 2), QStringLiteral("-"));
}

TEST_F(I4PrintTables, SixteenthRowIsNotStoredButMarked) {
    for (int i = 1; i <= 15; ++i)
        I4::WritePrintRow(*BD, 1, Row(QStringLiteral("Ряд %1").arg(i), QStringLiteral("1")), 1);
    EXPECT_EQ(BD->DOBOf[0].NextRow, 16);
    EXPECT_EQ(Cell(0, 14, 0), QStringLiteral("Ряд 15"));
    // A byte snapshot of the whole record after fifteen rows, so that the sixteenth write can be
    // shown to touch nothing but the cursor.
    QByteArray before(reinterpret_cast<const char*>(BD.get()), sizeof(I4::TMinBoxData));
    I4::WritePrintRow(*BD, 1, Row(QStringLiteral("Ряд 16"), QStringLiteral("1")), 1);
    // Only the next-row number changes: the sheet is to say that rows are missing.
    EXPECT_EQ(BD->DOBOf[0].NextRow, PrintRowsDroppedMark);
    // Putting the cursor back makes the rest of the record comparable with the snapshot.
    BD->DOBOf[0].NextRow = 16;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(BD.get()), sizeof(I4::TMinBoxData)), before);
    EXPECT_EQ(BD->DOBOf[1].NextRow, 1) << "other groups keep their own cursor";
}

} // namespace
