// Benchmark of the report engine on a sheet like the program's: two A4 pages, 80 filled memos
// (a title block, a parts table of 13 rows, notes, rotated size texts), fixed texts, lines and
// frames, and four 1098 × 1098 drawings. Timed: loading and filling the sheet, drawing page 1
// to a 150 dpi picture (what the preview and the JPEG export do), and writing the two-page
// PDF.
//
//   drevar_report_bench [--benchmark_...]
#include "report/TReport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int TableRows = 13;
constexpr int TableColumns = 5;

// Builds the two-page sheet as XML text in the engine's template format, with positions and sizes
// in the same units as the 210 × 297 pages.
QByteArray SheetTemplate() {
    QByteArray xml = "<report version=\"1\"><page width=\"210\" height=\"297\">"
                     "<frame x=\"5\" y=\"5\" w=\"200\" h=\"287\" width=\"0.7\"/>";
    // Title block: 8 captions with their memos.
    for (int i = 0; i < 8; ++i) {
        // The title rows sit 6 apart, from y = 10 for row 0 down to y = 52 for row 7, each with a
        // caption, a memo and a rule line.
        const QByteArray y = QByteArray::number(10 + i * 6);
        xml += "<text x=\"10\" y=\"" + y + "\" w=\"35\" h=\"6\" size=\"9\">Подпись " +
               QByteArray::number(i) + "</text>";
        xml += "<memo name=\"MemoTitle" + QByteArray::number(i) + "\" x=\"45\" y=\"" + y +
               "\" w=\"60\" h=\"6\" size=\"10\" bold=\"1\" border=\"0.2\"/>";
        xml += "<line x1=\"10\" y1=\"" + y + "\" x2=\"105\" y2=\"" + y + "\" width=\"0.2\"/>";
    }
    // MemoHeight and MemoWidth are the rotated size texts, each placed in a narrow strip beside
    // its picture.
    xml += "<picture name=\"PictureSide\" x=\"110\" y=\"10\" w=\"90\" h=\"90\" border=\"0.3\"/>"
           "<picture name=\"PictureFace\" x=\"110\" y=\"105\" w=\"90\" h=\"90\" border=\"0.3\"/>"
           "<memo name=\"MemoHeight\" x=\"104\" y=\"10\" w=\"5\" h=\"90\" rotate=\"90\" "
           "align=\"center\"/>"
           "<memo name=\"MemoWidth\" x=\"104\" y=\"105\" w=\"5\" h=\"90\" rotate=\"90\" "
           "align=\"center\"/>";
    // The parts table.
    for (int row = 0; row < TableRows; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            // Cell (row, column) sits at x = 10 + 19·column and y = 200 + 6·row; for example,
            // MemoPart12_4 is at x = 86, y = 272, so the table spans x 10 to 105 and y 200 to 278.
            xml += "<memo name=\"MemoPart" + QByteArray::number(row) + "_" +
                   QByteArray::number(column) + "\" x=\"" + QByteArray::number(10 + column * 19) +
                   "\" y=\"" + QByteArray::number(200 + row * 6) +
                   "\" w=\"19\" h=\"6\" size=\"8\" align=\"center\" valign=\"center\" "
                   "border=\"0.2\"/>";
        }
    }
    xml += "<memo name=\"MemoAdv\" x=\"110\" y=\"200\" w=\"90\" h=\"50\" size=\"8\" "
           "border=\"0.3\"/>"
           "<memo name=\"MemoCost\" x=\"110\" y=\"255\" w=\"90\" h=\"10\" size=\"12\" bold=\"1\" "
           "align=\"right\"/>"
           "</page><page width=\"210\" height=\"297\">"
           "<frame x=\"5\" y=\"5\" w=\"200\" h=\"287\" width=\"0.7\"/>"
           "<picture name=\"PictureSkidSide\" x=\"10\" y=\"10\" w=\"190\" h=\"120\"/>"
           "<picture name=\"PictureSkidFace\" x=\"10\" y=\"140\" w=\"190\" h=\"120\"/>"
           "<memo name=\"MemoSkids\" x=\"10\" y=\"265\" w=\"190\" h=\"20\" size=\"10\"/>"
           "</page></report>";
    return xml;
}

// One drawing, reused for all four pictures, of 20 nested rectangles and 20 slanted lines in
// 4-pixel black strokes.
QImage Drawing() {
    QImage image(1098, 1098, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 4));
    for (int i = 0; i < 20; ++i) {
        // Each rectangle shrinks by 20 × 10 pixels: at i = 19 it starts at (340, 395) and measures
        // 420 × 310.
        painter.drawRect(150 + i * 10, 300 + i * 5, 800 - i * 20, 500 - i * 10);
        painter.drawLine(100, 100 + i * 45, 1000, 120 + i * 45);
    }
    return image;
}

// The memo and picture names must match those written by SheetTemplate, because the texts and
// drawings are set by name.
void FillSheet(TReport& report, const QImage& drawing) {
    for (int i = 0; i < 8; ++i)
        report.SetMemoText(QStringLiteral("MemoTitle%1").arg(i),
                           QStringLiteral("Иванов Иван Иванович %1").arg(i));
    for (int row = 0; row < TableRows; ++row)
        for (int column = 0; column < TableColumns; ++column)
            report.SetMemoText(QStringLiteral("MemoPart%1_%2").arg(row).arg(column),
                               column == 0 ? QStringLiteral("Доска 25x100")
                                           : QStringLiteral("1 234,5"));
    report.SetMemoText(QStringLiteral("MemoHeight"), QStringLiteral("560"));
    report.SetMemoText(QStringLiteral("MemoWidth"), QStringLiteral("600"));
    report.SetMemoText(QStringLiteral("MemoAdv"),
                       QStringLiteral("Дополнительные работы:\n- Ручки деревянные, 4 шт.\n"
                                      "- Обтяжка лентой\n- Оббить пергамином, S = 2,45 м²"));
    report.SetMemoText(QStringLiteral("MemoCost"), QStringLiteral("Итого: 12 345,67 руб."));
    report.SetMemoText(QStringLiteral("MemoSkids"), QStringLiteral("Полозья: 2 шт., 1200 мм"));
    // The same single file list goes with every picture.
    const QStringList files = {QStringLiteral("Report/I-1/Front.bmp")};
    for (const char* name : {"PictureSide", "PictureFace", "PictureSkidSide", "PictureSkidFace"})
        report.SetPicture(QString::fromLatin1(name), drawing, files);
}

// Each round builds and fills a new report, so the time covers both parsing the XML and setting
// every memo and picture.
void BM_LoadAndFill(benchmark::State& state) {
    const QByteArray xml = SheetTemplate();
    const QImage drawing = Drawing();
    for (auto _ : state) {
        TReport report;
        // The load result is not checked here, unlike in the other two benchmarks.
        report.LoadFromData(xml, QStringLiteral("Report/Bench.fr3"));
        FillSheet(report, drawing);
        benchmark::DoNotOptimize(report.FilledMemos().size());
    }
}
BENCHMARK(BM_LoadAndFill)->Unit(benchmark::kMillisecond);

// The sheet with every memo marked to fit (as the shipped templates mark theirs): each text
// is measured once more before it is drawn.
QByteArray FittingSheetTemplate() {
    QByteArray xml = SheetTemplate();
    // Every memo tag gains the fit attribute, since each one starts with the same "<memo " text.
    xml.replace("<memo ", "<memo fit=\"1\" ");
    return xml;
}

// Argument 1: every memo marked to fit.
void BM_RenderPageImage150Dpi(benchmark::State& state) {
    TReport report;
    // Argument 0 renders the plain sheet and argument 1 the one with fitting memos, so the two
    // runs show what fitting costs.
    const QByteArray xml = state.range(0) ? FittingSheetTemplate() : SheetTemplate();
    if (!report.LoadFromData(xml, QStringLiteral("Report/Bench.fr3"))) {
        state.SkipWithError("template refused");
        return;
    }
    FillSheet(report, Drawing());
    // The report is loaded and filled once outside the loop, so only the rendering of page 1 is
    // timed.
    for (auto _ : state) {
        const QImage page = report.RenderPageImage(0, 150);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_RenderPageImage150Dpi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportPdfTwoPages(benchmark::State& state) {
    TReport report;
    if (!report.LoadFromData(SheetTemplate(), QStringLiteral("Report/Bench.fr3"))) {
        state.SkipWithError("template refused");
        return;
    }
    FillSheet(report, Drawing());
    // Every round writes to the same file; the temporary folder and the PDF are deleted when the
    // function returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        if (!report.ExportPdf(file)) {
            state.SkipWithError("PDF not written");
            return;
        }
    }
    // The counter gives the size of the PDF written in the last round.
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_ExportPdfTwoPages)->Unit(benchmark::kMillisecond);

} // namespace

// DREVAR_REPORT_BENCH_DUMP=FOLDER writes the benchmark's sheet there (page pictures at 150 dpi
// and the PDF) to be looked at.
void DumpSheet(const QString& folder) {
    TReport report;
    QString error;
    if (!report.LoadFromData(SheetTemplate(), QStringLiteral("Report/Bench.fr3"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    FillSheet(report, Drawing());
    QDir().mkpath(folder);
    // Page pictures are numbered from 1, so page index 0 is saved as page1.png.
    for (int page = 0; page < report.PageCount(); ++page)
        report.RenderPageImage(page, 150).save(
            QDir(folder).filePath(QStringLiteral("page%1.png").arg(page + 1)));
    if (!report.ExportPdf(QDir(folder).filePath(QStringLiteral("sheet.pdf")), &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
}

int main(int argc, char** argv) {
    // The offscreen platform lets the benchmark draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The dump runs before the benchmarks and does not replace them; a load error is printed and
    // the benchmarks still run.
    if (const QString dump = qEnvironmentVariable("DREVAR_REPORT_BENCH_DUMP"); !dump.isEmpty())
        DumpSheet(dump);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
