// Sizes the results list shows, read back as the numbers the print tables convert.
#include "model/CalculationPass.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

TEST(ShownSize, EveryTextTheSizeCellsShowReadsBack) {
    // Each value is formatted by FloatToStr5 and read back. The result must equal strtold of the
    // same text with its decimal comma turned into a point, so 1/3 comes back as the value of the
    // rounded text, not as v itself.
    for (long double v : {0.025L, 1.0L / 3, 2.15L, -0.0019L, 123456.789L, 0.0L}) {
        const QString cell = FloatToStr5(v);
        SCOPED_TRACE(cell.toStdString());
        long double back = -1;
        ASSERT_TRUE(ReadShownSize(cell, back));
        QByteArray c = cell.toLatin1().replace(',', '.');
        EXPECT_EQ(back, std::strtold(c.constData(), nullptr));
    }
    struct Case {
        const char* cell;
        bool read;
        const char* millimetres;
    };
    // NAN and INF texts are read. Empty, "-", a point decimal and grouped digits are refused and
    // show NAN millimetres. Metres with a comma become grouped millimetres: "1,10000" gives "1
    // 100".
    const Case cases[] = {
        {"NAN", true, "NAN"},    {"INF", true, "INF"},    {"-INF", true, "-INF"},
        {"", false, "NAN"},      {"-", false, "NAN"},     {"1.5", false, "NAN"},
        {"1 100", false, "NAN"}, {"0,02500", true, "25"}, {"1,10000", true, "1 100"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cell);
        long double v = 0;
        EXPECT_EQ(ReadShownSize(QString::fromLatin1(k.cell), v), k.read);
        EXPECT_EQ(ShownMillimetres(QString::fromLatin1(k.cell)),
                  QString::fromLatin1(k.millimetres));
    }
}

} // namespace
