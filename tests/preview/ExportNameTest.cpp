// The proposed names of exported sheets and the wheel paging rule of the preview.
#include "ui/preview/ExportName.h"
#include "ui/preview/WheelPaging.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportNameTest, CounterCustomerAndSizesRoundedHalfToEven) {
    struct Case {
        int boxInc;
        const char* costumer;
        long double L, W, H;
        const char* name;
    };
    const Case cases[] = {
        {2, "customer", 1200, 800, 600, "000000002-customer-1200x800x600"},
        {2, "ООО Ромашка", 1200.5L, 800.4L, 599.6L, "000000002-ООО Ромашка-1200x800x600"},
        {123456789, "А", 1201.5L, 0.5L, 1.5L, "123456789-А-1202x0x2"},
        {1234567890, "", 10, 20, 30, "1234567890--10x20x30"},
        {7, "ИП Лес/Дом: \"Сосна\" <1|2>?*", 1, 2, 3,
         "000000007-ИП Лес_Дом_ _Сосна_ _1_2___-1x2x3"},
        {8, "C:\\Заказы\tстрока", 1, 1, 1, "000000008-C__Заказы_строка-1x1x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExportBaseName(c.boxInc, QString::fromUtf8(c.costumer), c.L, c.W, c.H),
                  QString::fromUtf8(c.name));
    }
}

TEST(WheelPagingTest, TurnsPagesExceptOnTheLastPageWhereItScrolls) {
    using S = WheelPagingStep;
    struct Case {
        int pageCount, currentPage;
        bool away;
        WheelPagingStep step;
    };
    const Case cases[] = {
        {0, 0, true, S::ScrollUp},    {0, 0, false, S::ScrollDown}, {1, 1, true, S::ScrollUp},
        {1, 1, false, S::ScrollDown}, {3, 1, true, S::PriorPage},   {3, 1, false, S::NextPage},
        {3, 2, true, S::PriorPage},   {3, 2, false, S::NextPage},   {3, 3, true, S::ScrollUp},
        {3, 3, false, S::ScrollDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageCount << " pages, page " << c.currentPage
                                        << (c.away ? " away" : " toward"));
        EXPECT_EQ(WheelPagingFor(c.pageCount, c.currentPage, c.away), c.step);
    }
}

} // namespace
