// Drawing a sheet's pages: where the ink of texts, pictures and lines lands on a picture of the
// page, and the PDF and JPEG files written from the same pages.
#include "TestSupport.h"
#include "report/ReportPagePainter.h"
#include "report/TReport.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// 100 × 50 mm; at 254 dpi one millimetre is ten pixels.
constexpr double Dpi = 254;
// Follows from Dpi: 254 dots per inch divided by 25.4 mm per inch gives 10. MmRect and every pixel
// expectation below rely on these two constants agreeing.
constexpr int PxPerMm = 10;

// Wraps `objects` in a one-page report. The default 100 × 50 mm page renders at Dpi to 1000 × 500
// pixels.
QByteArray Page(const QByteArray& objects, const QByteArray& size = "width=\"100\" height=\"50\"") {
    return "<report><page " + size + ">" + objects + "</page></report>";
}

// A pixel counts as ink when its grey level is below the midpoint. Faint anti-aliased fringes are
// therefore ignored, and measured boxes can be a pixel tighter than the drawn shape.
bool IsInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The bounding box of the dark pixels of `image`, in pixels; empty when there are none.
QRect InkBox(const QImage& image, const QRect& within = {}) {
    // A null `within` means the whole image. Otherwise it is clipped to the image, so the scan
    // never reads outside it.
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    // These are sentinels: right stays -1 when no ink pixel is found, and that selects the null
    // result.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Rows are read as 32-bit pixels, so `image` must be in a 32-bit format such as
        // Format_RGB32.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(line[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A QRect built from two corners is inclusive: ink in columns 10 to 19 gives left 10 and width
    // 10.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Converts millimetres to whole pixels at PxPerMm. For example, MmRect(30, 10, 40, 30) is the
// pixel rectangle at 300, 100 with size 400 × 300.
QRect MmRect(double x, double y, double w, double h) {
    return QRect(qRound(x * PxPerMm), qRound(y * PxPerMm), qRound(w * PxPerMm),
                 qRound(h * PxPerMm));
}

// Loads `xml`, fills memo M only when `memoText` is non-null, and renders page 0 at Dpi. EXPECT
// failures are recorded but the image is still returned, so later checks run against whatever was
// drawn.
QImage Render(const QByteArray& xml, const QString& memoText = {}) {
    TReport report;
    QString error;
    EXPECT_TRUE(report.LoadFromData(xml, QStringLiteral("Report/T.fr3"), &error))
        << error.toStdString();
    if (!memoText.isNull()) {
        EXPECT_TRUE(report.SetMemoText(QStringLiteral("M"), memoText));
    }
    return report.RenderPageImage(0, Dpi);
}

// 100 × 50 mm at ten pixels per millimetre gives 1000 × 500, and 10 px/mm is 10000 dots per metre.
// A null image comes back when no template is loaded, for a page index past the last, and for zero
// dpi.
TEST(ReportRenderTest, APageImageHasThePageSizeAtTheResolutionAndIsWhite) {
    const QImage image = Render(Page(""));
    EXPECT_EQ(image.size(), QSize(1000, 500));
    EXPECT_EQ(image.dotsPerMeterX(), 10000);
    EXPECT_TRUE(InkBox(image).isNull());
    TReport report;
    EXPECT_TRUE(report.RenderPageImage(0, Dpi).isNull()); // nothing loaded
    ASSERT_TRUE(report.LoadFromData(Page(""), QStringLiteral("T")));
    EXPECT_TRUE(report.RenderPageImage(1, Dpi).isNull());
    EXPECT_TRUE(report.RenderPageImage(0, 0).isNull());
}

// One case of the text placement test; `what` names the case in listings and test names.
struct Placement {
    const char* what;
    const char* attributes; // of memo "M" at x 30, y 10, w 40, h 30
    const char* text;
    // Whether the ink's bounding box is taller than wide. This is true for rotated text and for a
    // stack of short lines.
    bool tallerThanWide;
    // Where the ink must sit inside the memo: -1 near the start (left/top), 0 in the middle,
    // 1 near the end, per axis; 2 when the axis does not matter.
    int horizontal;
    int vertical;
};

// Makes gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.what;
}

class ReportTextPlacementTest : public ::testing::TestWithParam<Placement> {};

// For each case it checks three things together: the ink stays inside the memo, its box has the
// expected shape, and its centre falls in the expected third of the memo on each axis that
// matters.
TEST_P(ReportTextPlacementTest, InkStaysInsideTheMemoWhereItsAlignmentPutsIt) {
    const Placement& p = GetParam();
    const QByteArray memo =
        QByteArray("<memo name=\"M\" x=\"30\" y=\"10\" w=\"40\" h=\"30\" size=\"12\" ") +
        p.attributes + "/>";
    const QImage image = Render(Page(memo), QString::fromUtf8(p.text));
    // The same rectangle as the memo's attributes: 300, 100 with size 400 × 300 pixels.
    const QRect memoPx = MmRect(30, 10, 40, 30);
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isNull()) << "no text drawn";
    EXPECT_TRUE(memoPx.contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_EQ(ink.height() > ink.width(), p.tallerThanWide) << ink.width() << "x" << ink.height();
    // Maps a coordinate to the third of the span it falls in, as -1, 0 or 1. With left 300 and
    // width 400, a centre at 350 gives 150 × 3 / 400 - 1 = -1, a centre at 500 gives 0, and one at
    // 650 gives 1.
    const auto third = [](int from, int length, int at) { return (at - from) * 3 / length - 1; };
    if (p.horizontal != 2) {
        EXPECT_EQ(third(memoPx.left(), memoPx.width(), ink.center().x()), p.horizontal);
    }
    if (p.vertical != 2) {
        EXPECT_EQ(third(memoPx.top(), memoPx.height(), ink.center().y()), p.vertical);
    }
}

// The name generator turns `what` into the test name, so each `what` must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Memos, ReportTextPlacementTest,
    ::testing::Values(
        Placement{"TopLeft", "", "Иванов", false, -1, -1},
        Placement{"Centred", "align=\"center\" valign=\"center\"", "Иванов", false, 0, 0},
        Placement{"BottomRight", "align=\"right\" valign=\"bottom\"", "Иванов", false, 1, 1},
        // A vertical dimension text reads bottom to top: align runs along the height.
        Placement{"RotatedStartsAtTheBottom", "rotate=\"90\"", "1200 мм", true, -1, 1},
        Placement{"RotatedCentred", "rotate=\"90\" align=\"center\" valign=\"center\"", "1200 мм",
                  true, 0, 0},
        // Line breaks and word wrap stack lines: more lines than wide.
        Placement{"LineBreaks", "align=\"center\"", "1\n2\n3\n4\n5", true, 0, 2},
        Placement{"WordWrap", "", "мм мм мм мм мм мм мм мм мм мм мм мм мм мм мм мм", false, 2, 2},
        // Text that does not fit is cut at the memo's edges.
        Placement{"NoWrapCutAtTheEdge", "wrap=\"0\"",
                  "Заказчик: Иванов Иван Иванович, ООО «Древесина и упаковка»", false, 2, -1}),
    [](const auto& info) { return std::string(info.param.what); });

// The same memo is drawn with and without wrap. Wrapped text must stack into several lines;
// unwrapped text stays on one line and runs to the memo's edge.
TEST(ReportRenderTest, WordWrapBreaksALongLineAndNoWrapKeepsItOnOne) {
    const QString text = QStringLiteral("слово слово слово слово слово слово слово слово");
    const QByteArray memo = "<memo name=\"M\" x=\"10\" y=\"10\" w=\"30\" h=\"35\" size=\"10\"";
    const QRect wrapped = InkBox(Render(Page(memo + "/>"), text));
    const QRect single = InkBox(Render(Page(memo + " wrap=\"0\"/>"), text));
    // Ten-point lines are about 4 mm high.
    EXPECT_GT(wrapped.height(), 3 * 4 * PxPerMm);
    EXPECT_LT(single.height(), 4 * PxPerMm);
    // The memo is 30 mm wide, so more than 27 mm of ink means the line reached the right end and
    // was cut there.
    EXPECT_GT(single.width(), 27 * PxPerMm); // up to the memo's right edge, cut there
}

// The number of separate bands of ink from top to bottom inside `area`: one per text line.
int InkBands(const QImage& image, const QRect& area) {
    // Scans one-pixel rows from top to bottom and counts each inked row that follows a row without
    // ink. For example, rows clear, ink, ink, clear, ink count as two bands.
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Each row is tested by running InkBox on a one-pixel-high strip of `area`.
        const bool ink = !InkBox(image, QRect(area.left(), y, area.width(), 1)).isNull();
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

// For each case it checks, together: whether the text fits at its own size, the size it is written
// at, and how many text lines appear as separate bands of ink.
TEST(ReportRenderTest, AFittingTextIsWrittenSmallerWithEveryLineUpToHalfItsSize) {
    // Ten-point lines are about 4 mm high: two of them fit the 12 mm memo.
    const QByteArray memo = "<memo name=\"M\" x=\"10\" y=\"10\" w=\"40\" h=\"12\" size=\"10\"";
    const QRect area = MmRect(10, 10, 40, 12);
    struct Case {
        const char* what;
        QString text;
        bool fit;
        bool fits;     // at its own size
        double sizeLo; // the size it is written at
        double sizeHi;
        bool whole; // every line seen inside the memo (else the last are cut)
    };
    // At about 0.4 mm per point, four lines at size s need 1.6 s mm, so they fit 12 mm at s ≤ 7.5,
    // inside the 5.5 to 8 range. Ten lines would need s ≤ 3, below the floor of 5.
    const Case cases[] = {
        {"short", "1", true, true, 10, 10, true},
        {"four lines, cut", "1\n2\n3\n4", false, false, 10, 10, false},
        {"four lines, fitted", "1\n2\n3\n4", true, false, 5.5, 8, true},
        // Ten lines would need less than half the size: half it is, and the rest is cut.
        {"ten lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", true, false, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TReport report;
        // Cases with the same text differ only in the fit attribute appended to the memo.
        ASSERT_TRUE(report.LoadFromData(Page(memo + (c.fit ? " fit=\"1\"/>" : "/>")), "T.fr3"));
        ASSERT_TRUE(report.SetMemoText(QStringLiteral("M"), c.text));
        // MemoTextFits answers for the memo's own size, so it stays false for four lines even when
        // fit shrinks them.
        EXPECT_EQ(report.MemoTextFits(QStringLiteral("M")), c.fits);
        const double size = report.MemoWrittenSizePt(QStringLiteral("M"));
        EXPECT_GE(size, c.sizeLo);
        EXPECT_LE(size, c.sizeHi);
        const QImage image = report.RenderPageImage(0, Dpi);
        const int lines = c.text.count(QLatin1Char('\n')) + 1;
        // A cut case must show fewer bands than it has lines; a whole case must show exactly as
        // many.
        if (c.whole)
            EXPECT_EQ(InkBands(image, area), lines);
        else
            EXPECT_LT(InkBands(image, area), lines);
        // Whether the text is cut or shrunk, no ink may spill outside the memo.
        EXPECT_TRUE(area.contains(InkBox(image)));
    }
}

TEST(ReportRenderTest, FontSizeBoldAndBorderChangeTheInk) {
    const QByteArray memo = "<memo name=\"M\" x=\"10\" y=\"10\" w=\"80\" h=\"30\" ";
    const QString text = QStringLiteral("Ящик");
    const QRect small = InkBox(Render(Page(memo + "size=\"8\"/>"), text));
    const QRect large = InkBox(Render(Page(memo + "size=\"16\"/>"), text));
    // Twice the points, twice the ink: 16 pt capitals are about 4 mm high.
    EXPECT_NEAR(double(large.height()) / small.height(), 2.0, 0.15);
    // 16 × 25.4 / 72 ≈ 5.64 mm, and times 0.73 that is ≈ 4.1 mm, or about 41 pixels. The tolerance
    // allows 8 pixels either way.
    EXPECT_NEAR(large.height(), 16 * 25.4 / 72 * 0.73 * PxPerMm, 0.2 * 4 * PxPerMm);

    // Counts every dark pixel through pixel(), which works whatever the image format.
    const auto inkCount = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += IsInk(image.pixel(x, y));
        return count;
    };
    // Bold must add more than a quarter to the ink of the same text at the same size without bold.
    EXPECT_GT(inkCount(Render(Page(memo + "bold=\"1\"/>"), text)),
              inkCount(Render(Page(memo + "/>"), text)) * 5 / 4);

    // A border frames the rectangle even without text.
    const QImage framed = Render(Page(memo + "border=\"0.5\"/>"), QString());
    const QRect border = InkBox(framed);
    // The memo spans 10 to 90 mm across and ends at 40 mm down, i.e. pixels 100, 900 and 400. The
    // 3-pixel slack allows for the 0.5 mm (5 px) line straddling the edge.
    EXPECT_NEAR(border.left(), 10 * PxPerMm, 3);
    EXPECT_NEAR(border.right(), 90 * PxPerMm, 3);
    EXPECT_NEAR(border.bottom(), 40 * PxPerMm, 3);
    // One millimetre in from each side, the memo must be blank.
    EXPECT_TRUE(InkBox(framed, MmRect(11, 11, 78, 28)).isNull()); // nothing inside
}

// Each object is measured in its own search window, so the three do not disturb each other's
// boxes.
TEST(ReportRenderTest, FixedTextLinesAndFramesAreDrawnWhereTheTemplateSays) {
    const QImage image = Render(Page("<text x=\"5\" y=\"5\" w=\"40\" h=\"10\">Заказчик</text>"
                                     "<line x1=\"50\" y1=\"25\" x2=\"95\" y2=\"25\" width=\"1\"/>"
                                     "<frame x=\"60\" y=\"30\" w=\"20\" h=\"10\" width=\"0.5\"/>"));
    const QRect text = InkBox(image, MmRect(0, 0, 50, 20));
    ASSERT_FALSE(text.isNull());
    EXPECT_TRUE(MmRect(5, 5, 40, 10).contains(text));
    const QRect line = InkBox(image, MmRect(48, 20, 52, 8));
    EXPECT_NEAR(line.left(), 50 * PxPerMm, 6); // square caps reach half the width beyond
    EXPECT_NEAR(line.right(), 95 * PxPerMm, 6);
    // A 1 mm line is about 10 pixels thick.
    EXPECT_NEAR(line.height(), 1 * PxPerMm, 2);
    const QRect frame = InkBox(image, MmRect(55, 28, 30, 20));
    EXPECT_NEAR(frame.left(), 60 * PxPerMm, 4);
    EXPECT_NEAR(frame.bottom(), 40 * PxPerMm, 4);
    // The frame's interior, 1 mm in from its edges, stays empty.
    EXPECT_TRUE(InkBox(image, MmRect(61, 31, 18, 8)).isNull());
}

TEST(ReportRenderTest, APictureFillsItsRectangleKeepingItsProportionsCentred) {
    // A black picture twice as wide as high in a square rectangle: a centred band.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    TReport report;
    ASSERT_TRUE(report.LoadFromData(
        Page("<picture name=\"P\" x=\"20\" y=\"5\" w=\"40\" h=\"40\"/>"), QStringLiteral("T")));
    // An empty list of file names is accepted; only the image matters for drawing.
    ASSERT_TRUE(report.SetPicture(QStringLiteral("P"), picture, {}));
    const QRect ink = InkBox(report.RenderPageImage(0, Dpi));
    // Scaled by 40/200, the picture becomes 40 × 20 mm. Centred in the 40 mm height, it starts at
    // 5 + (40 - 20) / 2 = 15 mm, i.e. 150 pixels.
    EXPECT_NEAR(ink.left(), 20 * PxPerMm, 1);
    EXPECT_NEAR(ink.width(), 40 * PxPerMm, 2);
    EXPECT_NEAR(ink.top(), 15 * PxPerMm, 1);
    EXPECT_NEAR(ink.height(), 20 * PxPerMm, 2);

    // A 100 × 300 picture in a 60 × 60 rectangle scales by 0.2 to 20 × 60. It is centred at x =
    // (60 - 20) / 2 = 20.
    EXPECT_EQ(ReportPagePainter::FitPicture(QSizeF(100, 300), QRectF(0, 0, 60, 60)),
              QRectF(20, 0, 20, 60));
    // A picture with zero width yields an empty rectangle, so nothing is drawn.
    EXPECT_TRUE(ReportPagePainter::FitPicture(QSizeF(0, 10), QRectF(0, 0, 60, 60)).isEmpty());
}

// The 100 × 50 mm page is drawn into a 200 × 100 target at 100, 150, which is 2 pixels per
// millimetre. A frame along the page's edges must therefore outline the target.
TEST(ReportRenderTest, RenderPageScalesThePageIntoAnyTargetRectangle) {
    TReport report;
    ASSERT_TRUE(report.LoadFromData(Page("<frame x=\"0\" y=\"0\" w=\"100\" h=\"50\" width=\"1\"/>"),
                                    QStringLiteral("T")));
    QImage canvas(400, 400, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    report.RenderPage(0, painter, QRectF(100, 150, 200, 100));
    // The painter is ended before the canvas is read, so all its drawing is finished.
    painter.end();
    const QRect ink = InkBox(canvas);
    // The 1 mm frame is 2 pixels thick here and straddles the target's edges, hence 99 and 149;
    // the tolerance covers rounding.
    EXPECT_NEAR(ink.left(), 99, 2);
    EXPECT_NEAR(ink.top(), 149, 2);
    EXPECT_NEAR(ink.right(), 300, 2);
    EXPECT_NEAR(ink.bottom(), 250, 2);
}

// Two A4 pages, upright then lying, with three fillable memos on the first. The PDF and JPEG
// export tests both use it.
const QByteArray TwoPageSheet = R"(<report version="1">
  <page width="210" height="297">
    <text x="20" y="20" w="30" h="6" size="10">Заказчик:</text>
    <memo name="MemoCostumer" x="50" y="20" w="80" h="6" size="10"/>
    <memo name="MemoCost" x="150" y="40" w="40" h="6" size="10" align="right"/>
    <memo name="MemoHeight" x="10" y="60" w="6" h="60" rotate="90" align="center"/>
  </page>
  <page width="297" height="210">
    <text x="20" y="20" w="60" h="8">Лист полозьев</text>
  </page>
</report>)";

TEST(ReportExportTest, PdfHasThePagesAtTheirSizesAndSelectableCyrillicText) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The PDF is inspected with these external tools, so the test fails, rather than passes
    // silently, when they are missing.
    ASSERT_FALSE(pdftotext.isEmpty() || pdfinfo.isEmpty())
        << "pdftotext and pdfinfo come with poppler-utils (scripts/setup.sh)";
    TReport report;
    ASSERT_TRUE(report.LoadFromData(TwoPageSheet, QStringLiteral("Report/I3.fr3")));
    report.SetMemoText(QStringLiteral("MemoCostumer"), QStringLiteral("Иванов"));
    report.SetMemoText(QStringLiteral("MemoCost"), QStringLiteral("1 234,50"));
    report.SetMemoText(QStringLiteral("MemoHeight"), QStringLiteral("560"));
    const QString pdf =
        testsupport::MakeScratchDir(QStringLiteral("report-pdf")) + QStringLiteral("sheet.pdf");
    QString error;
    QList<QPair<int, int>> steps; // pages done, page count
    ASSERT_TRUE(report.ExportPdf(pdf, &error, [&](int done, int count) {
        steps.append({done, count});
    })) << error.toStdString();
    // The progress callback is called once before the first page and once after each page, always
    // with the total page count.
    EXPECT_EQ(steps, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));

    QProcess text;
    // -layout keeps text at its place on the page, so a fixed text and a memo on the same row come
    // out as one line. "-" sends the text to standard output.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // The layout keeps each line; runs of spaces between boxes do not matter.
    QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.simplified();
    const QString words = lines.join(QLatin1Char('\n'));
    // "Заказчик:" is a fixed text and "Иванов" the memo to its right. Finding them joined proves
    // both were written as extractable text.
    EXPECT_TRUE(words.contains(QStringLiteral("Заказчик: Иванов"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("1 234,50"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("560"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Лист полозьев"))) << words.toStdString();

    QProcess info;
    // -f 1 -l 2 makes pdfinfo print the size of each of the two pages.
    info.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("2"), pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    const auto holds = [&facts](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(facts).hasMatch();
    };
    // The count must be exactly 2; the newline keeps 20 or 21 from matching.
    EXPECT_TRUE(holds("Pages:\\s+2\\n")) << facts.toStdString();
    // A4 upright, then A4 lying, in points.
    EXPECT_TRUE(holds("Page\\s+1 size:\\s+595(\\.\\d+)? x 842")) << facts.toStdString();
    // 210 mm × 72 / 25.4 is about 595 points, and the optional decimals accept the fraction.
    EXPECT_TRUE(holds("Page\\s+2 size:\\s+842(\\.\\d+)? x 595")) << facts.toStdString();
}

TEST(ReportExportTest, JpegPagesAreNamedAfterTheFirstWithTheirNumbers) {
    struct Name {
        const char* chosen;
        int page;
        const char* written;
    };
    // Page 0 keeps the chosen name. Later pages add "-" and the 1-based page number before a .jpg
    // suffix of either case, or at the very end when the suffix is anything else or missing:
    // "/x/sheet.jpeg" for page 1 becomes "/x/sheet.jpeg-2".
    for (const Name& n :
         {Name{"/x/000000002-Иванов-1200x800x600.jpg", 0, "/x/000000002-Иванов-1200x800x600.jpg"},
          Name{"/x/000000002-Иванов-1200x800x600.jpg", 1, "/x/000000002-Иванов-1200x800x600-2.jpg"},
          Name{"/x/sheet.JPG", 2, "/x/sheet-3.JPG"}, Name{"/x/sheet.jpeg", 1, "/x/sheet.jpeg-2"},
          Name{"/x/sheet", 1, "/x/sheet-2"}})
        EXPECT_EQ(TReport::JpegPageFileName(QString::fromUtf8(n.chosen), n.page).toStdString(),
                  n.written);

    TReport report;
    ASSERT_TRUE(report.LoadFromData(TwoPageSheet, QStringLiteral("Report/I3.fr3")));
    const QString folder = testsupport::MakeScratchDir(QStringLiteral("report-jpeg"));
    QString error;
    QList<QPair<int, int>> steps; // pages done, page count
    // The 100 is the resolution. 210 mm at 100 dpi is 826.8, rounded to 827 pixels, and 297 mm
    // gives 1169.
    ASSERT_TRUE(report.ExportJpeg(folder + QStringLiteral("sheet.jpg"), 100, &error,
                                  [&](int done, int count) {
                                      steps.append({done, count});
                                  }))
        << error.toStdString();
    // Same progress sequence as for the PDF: before the first page, then after each of the two.
    EXPECT_EQ(steps, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    QImageReader first(folder + QStringLiteral("sheet.jpg"));
    // The second page is written under the name JpegPageFileName derives for page index 1.
    QImageReader second(folder + QStringLiteral("sheet-2.jpg"));
    EXPECT_EQ(first.format(), "jpeg");
    EXPECT_EQ(first.size(), QSize(827, 1169)); // A4 at 100 dpi
    EXPECT_EQ(second.size(), QSize(1169, 827));
    // Only as many files as pages are written.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("sheet-3.jpg")));

    // A folder that does not exist makes both exports fail with the path in the reason. The
    // progress callback may be left out.
    EXPECT_FALSE(report.ExportJpeg(folder + QStringLiteral("missing/sheet.jpg"), 100, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing/sheet.jpg"))) << error.toStdString();
    EXPECT_FALSE(report.ExportPdf(folder + QStringLiteral("missing/sheet.pdf"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing/sheet.pdf"))) << error.toStdString();
    // The user reads the reason in Russian; a name too long for a file name says so.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось записать файл «")))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": папка не найдена."))) << error.toStdString();
    // 130 copies of a Cyrillic letter take two bytes each in UTF-8, 260 bytes before the suffix.
    // That exceeds the 255-byte name limit of common file systems.
    const QString longName = folder + QString(130, QChar(0x0416)) + QStringLiteral(".pdf");
    // Both kinds of export report the too-long name with the same ending.
    for (bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "pdf" : "jpeg");
        EXPECT_FALSE(pdf ? report.ExportPdf(longName, &error)
                         : report.ExportJpeg(longName, 100, &error));
        EXPECT_TRUE(error.endsWith(QStringLiteral(": слишком длинное имя файла.")))
            << error.toStdString();
    }
}

} // namespace
