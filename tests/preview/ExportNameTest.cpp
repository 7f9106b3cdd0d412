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

// A file name holds at most 255 bytes: a long customer name is cut (at a whole character), and
// the counter, the sizes, the extension and the page mark of a JPEG export always stay.
TEST(ExportNameTest, LongCustomerIsCutSoTheNameFitsInAFileName) {
    const QString cyrillic = QString(200, QChar(0x0416)); // 2 bytes each
    const QString mixed = QString(120, QLatin1Char('a')) + QString(80, QChar(0x0416)) +
                          QString::fromUtf8("\xF0\x9F\x93\xA6").repeated(40); // 4 bytes each
    struct Case {
        QString costumer;
        QString suffix;
        int reserved;
    };
    const Case cases[] = {{cyrillic, "pdf", 0}, {cyrillic, "jpg", 3}, {mixed, "jpg", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix.toStdString() + " " + std::to_string(c.costumer.size()));
        const QString name = ExportFileName(2, c.costumer, 1200, 800, 600, c.suffix, c.reserved);
        const QByteArray bytes = name.toUtf8();
        EXPECT_LE(bytes.size() + c.reserved, 255);
        EXPECT_GE(bytes.size() + c.reserved, 252); // cut no more than one character too many
        EXPECT_EQ(QString::fromUtf8(bytes), name); // no character split
        EXPECT_TRUE(name.startsWith("000000002-" + c.costumer.left(40))) << name.toStdString();
        EXPECT_TRUE(name.endsWith("-1200x800x600." + c.suffix)) << name.toStdString();
        const QString kept = name.mid(10).chopped(QString("-1200x800x600.").size() + 3);
        EXPECT_TRUE(c.costumer.startsWith(kept));
    }
    // A name that fits is left whole.
    EXPECT_EQ(ExportFileName(2, QString::fromUtf8("ООО Лес"), 1200, 800, 600, "pdf", 3),
              QString::fromUtf8("000000002-ООО Лес-1200x800x600.pdf"));
}

// The wheel scrolls within the page first and turns the page only at its edge; a sheet shown
// whole (top and bottom in view at once) turns at once.
TEST(WheelPagingTest, ScrollsWithinThePageAndTurnsAtItsEdge) {
    using S = WheelPagingStep;
    struct Case {
        int pageCount, currentPage;
        bool away, atTop, atBottom;
        WheelPagingStep step;
    };
    const Case cases[] = {
        // page width, page 1 of 3: down scrolls until the bottom, then turns
        {3, 1, false, true, false, S::ScrollDown},
        {3, 1, false, false, true, S::NextPage},
        {3, 1, true, true, false, S::ScrollUp}, // nothing before page 1
        // page 2 of 3 in the middle, at the top, at the bottom
        {3, 2, true, false, false, S::ScrollUp},
        {3, 2, true, true, false, S::PriorPage},
        {3, 2, false, false, false, S::ScrollDown},
        // the last page scrolls, never turns on
        {3, 3, false, false, true, S::ScrollDown},
        {3, 3, true, false, true, S::ScrollUp},
        // whole page: both edges in view
        {3, 2, true, true, true, S::PriorPage},
        {3, 2, false, true, true, S::NextPage},
        {1, 1, false, true, true, S::ScrollDown},
        {0, 0, true, true, true, S::ScrollUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageCount << " pages, page " << c.currentPage
                                        << (c.away ? " away" : " toward") << " top " << c.atTop
                                        << " bottom " << c.atBottom);
        EXPECT_EQ(WheelPagingFor(c.pageCount, c.currentPage, c.away, c.atTop, c.atBottom), c.step);
    }
}

} // namespace
