// The page-range text of "Страницы": numbers and ranges, all pages when empty, pages the sheet
// lacks left out, and a reason for every text that is not a page list.
#include "report/PageRange.h"

#include <gtest/gtest.h>

namespace {

TEST(PageRangeTest, ListsTheNamedPagesOfTheSheetInOrderOnce) {
    struct Case {
        const char* text;
        int pageCount;
        QList<int> pages;
    };
    // An out-of-sheet page is dropped, not refused: "2-9" on three pages clips to {2, 3}, and "5"
    // on two pages stays valid but lists nothing.
    const Case cases[] = {
        {"", 3, {1, 2, 3}},
        {"   ", 2, {1, 2}},
        {"1, 3-4", 5, {1, 3, 4}},
        {"3-4,1", 5, {1, 3, 4}},
        {"2,2, 1-2", 3, {1, 2}},
        {" 2 - 3 ", 3, {2, 3}},
        {"1, 3-4,", 5, {1, 3, 4}},
        {"2-9", 3, {2, 3}},
        {"5", 2, {}},
        {"1", 0, {}},
        {"1-999999999", 2, {1, 2}},
    };
    // Each text is parsed alone, then asked for the pages of a sheet of pageCount pages; the
    // result is ascending with repeats merged, so "2,2, 1-2" on three pages gives {1, 2}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PageRange range(QString::fromUtf8(c.text));
        EXPECT_TRUE(range.IsValid()) << range.Error().toStdString();
        EXPECT_EQ(range.Pages(c.pageCount), c.pages);
    }
    // Only the empty text stands for all pages; a single number does not.
    EXPECT_TRUE(PageRange("").IsAll());
    EXPECT_FALSE(PageRange("1").IsAll());
}

TEST(PageRangeTest, RefusesWhatIsNotAPageListWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A reversed range and a zero page each have their own message; every other bad text, a number
    // too large for an int included, is called a bad page number.
    const Case cases[] = {
        {"3-1", "Неверный диапазон страниц: «3-1»"},
        {"a", "Неверный номер страницы: «a»"},
        {"1, b", "Неверный номер страницы: «b»"},
        {"0", "Страницы нумеруются с 1: «0»"},
        {"0-2", "Страницы нумеруются с 1: «0-2»"},
        {"-2", "Неверный номер страницы: «-2»"},
        {"2-", "Неверный номер страницы: «2-»"},
        {"1-2-3", "Неверный номер страницы: «1-2-3»"},
        {"1.5", "Неверный номер страницы: «1.5»"},
        {"1 2", "Неверный номер страницы: «1 2»"},
        {"99999999999", "Неверный номер страницы: «99999999999»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PageRange range(QString::fromUtf8(c.text));
        EXPECT_FALSE(range.IsValid());
        EXPECT_EQ(range.Error(), QString::fromUtf8(c.error));
        EXPECT_TRUE(range.Pages(10).isEmpty()) << "nothing is printed from a bad list";
    }
}

} // namespace
