// A sheet of three pages built from a template in the test: printed through QPrinter into a
// PDF file with a page range, shown in the preview (drawn, turned by the buttons and by the
// wheel, zoomed), and a bad page list refused before anything is printed.
#include "DataPagesFixture.h"

#include "report/TReport.h"
#include "ui/preview/TPreviewPage.h"
#include "ui/preview/TPrintService.h"
#include "ui/preview/TReportCommands.h"
#include "ui/preview/TReportPreview.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const char* const ThreePages = R"(<report version="1">
  <page width="210" height="297">
    <memo name="MemoTitle" x="20" y="20" w="170" h="12" size="16"/>
    <text x="20" y="40" w="170" h="10" size="14">Страница первая</text>
    <frame x="5" y="5" w="200" h="287" width="0.7"/>
  </page>
  <page width="210" height="297">
    <text x="20" y="40" w="170" h="10" size="14">Страница вторая</text>
  </page>
  <page width="297" height="210">
    <text x="20" y="40" w="170" h="10" size="14">Страница третья</text>
  </page>
</report>)";

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintToFileTest : public DataPagesFixture {
protected:
    void SetUp() override {
        DataPagesFixture::SetUp();
        OpenWindow();
        QString error;
        ASSERT_TRUE(Report().LoadFromData(ThreePages, "Report/test.fr3", &error))
            << error.toStdString();
        ASSERT_TRUE(Report().SetMemoText("MemoTitle", "Заказчик: ООО «Ёлка»"));
    }
    TReport& Report() { return window->Reports().Report(); }
    TPrintService& Printing() { return window->Reports().Printing(); }
    TReportPreview& Preview() { return *window->PreviewPage()->Preview(); }
    void SendWheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Preview().viewport();
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    // Wheel notches toward the user until the page turns; how many it took.
    int WheelDownUntilTurned() {
        const int from = Preview().CurrentPage();
        for (int notch = 1; notch <= 100; ++notch) {
            SendWheel(-120);
            if (Preview().CurrentPage() != from)
                return notch;
        }
        return 0;
    }
};

TEST_F(PrintToFileTest, PrintsTheNamedPagesIntoAPdfPrinter) {
    const QString pdf = appPath + "printed.pdf";
    Printing().Printer().setOutputFormat(QPrinter::PdfFormat);
    Printing().Printer().setOutputFileName(pdf);
    window->findChild<QLineEdit*>("EditPrintPages")->setText("1, 3-4");
    QString error;
    ASSERT_TRUE(Printing().PrintReport(Report(), error)) << error.toStdString();
    EXPECT_EQ(Printing().LastJob().pages, QList<int>({1, 3}));
    EXPECT_EQ(Printing().LastJob().copies, 1);

    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +2\\n"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Заказчик: ООО «Ёлка»")) << text.toStdString();
    EXPECT_TRUE(text.contains("Страница первая"));
    EXPECT_TRUE(text.contains("Страница третья"));
    EXPECT_FALSE(text.contains("Страница вторая"));
    // Each page on paper of its own size: the third one lies in landscape.
    const QString third = RunTool("pdfinfo", {"-f", "2", "-l", "2", pdf});
    EXPECT_TRUE(third.contains(QRegularExpression("Page +2 size: +84[12](\\.[0-9]+)? x 595")))
        << third.toStdString();
}

TEST_F(PrintToFileTest, ABadPageListOrPagesTheSheetLacksPrintNothing) {
    const QString pdf = appPath + "never.pdf";
    Printing().Printer().setOutputFormat(QPrinter::PdfFormat);
    Printing().Printer().setOutputFileName(pdf);
    auto* pages = window->findChild<QLineEdit*>("EditPrintPages");
    QString error;
    pages->setText("3-1");
    EXPECT_FALSE(Printing().PrintReport(Report(), error));
    EXPECT_EQ(error, "Неверный диапазон страниц: «3-1»");
    pages->setText("5-7");
    EXPECT_FALSE(Printing().PrintReport(Report(), error));
    EXPECT_EQ(error, "В листе печати нет страниц «5-7» (страниц: 3)");
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintToFileTest, PreviewDrawsThePageAndTurnsItByButtonsAndWheel) {
    window->resize(976, 720);
    Printing().ShowReport(Report());
    Printing().ShowPreviewPage();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* label = window->findChild<QLabel*>("LabelPreviewPage");
    EXPECT_EQ(label->text(), "Страница 1 из 3");

    // The page is white within a grey surround and carries the sheet's lines and texts.
    const QImage shot = Preview().viewport()->grab().toImage();
    const QRect page = Preview().PageRect();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(shot.pixelColor(page.left() - 8, page.top() + 20), QColor(0x8c, 0x8f, 0x94));
    EXPECT_EQ(shot.pixelColor(page.left() + 3, page.top() + 3), QColor(Qt::white));
    int dark = 0; // inside the page's outline
    for (int y = page.top() + 3; y < std::min(page.bottom() - 3, shot.height()); ++y)
        for (int x = page.left() + 3; x < page.right() - 3; ++x)
            dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500) << "frame and texts drawn";
    EXPECT_GE(page.width(), Preview().viewport()->width() - 60) << "fitted to the width";

    window->findChild<QToolButton*>("ButtonPreviewLast")->click();
    EXPECT_EQ(Preview().CurrentPage(), 3);
    window->findChild<QToolButton*>("ButtonPreviewFirst")->click();
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_FALSE(window->findChild<QToolButton*>("ButtonPreviewPrior")->isEnabled());

    // The wheel scrolls down the page first, its table and title block included, and turns
    // to the next page only after the page's bottom was reached.
    QScrollBar* bar = Preview().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page is taller than the view";
    SendWheel(-120);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_GT(bar->value(), 0);
    const int notches = WheelDownUntilTurned();
    EXPECT_GT(notches, 1);
    EXPECT_EQ(Preview().CurrentPage(), 2);
    EXPECT_EQ(bar->value(), 0) << "the next page starts at its top";
    // Away from the user at the top of page 2: back to page 1, shown from its bottom.
    SendWheel(120);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    SendWheel(120);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_LT(bar->value(), bar->maximum());
    // The last page scrolls, and stays.
    Preview().Last();
    EXPECT_EQ(WheelDownUntilTurned(), 0);
    EXPECT_EQ(Preview().CurrentPage(), 3);
    EXPECT_EQ(bar->value(), bar->maximum());

    // "Страница целиком" fits the whole page into the view, where the wheel turns at once;
    // pressed again, the width.
    Preview().First();
    auto* whole = window->findChild<QToolButton*>("ButtonPreviewWholePage");
    whole->click();
    const QRect fitted = Preview().PageRect();
    EXPECT_LE(fitted.bottom(), Preview().viewport()->height());
    EXPECT_LT(fitted.width(), page.width());
    EXPECT_EQ(bar->maximum(), 0) << "nothing left to scroll";
    SendWheel(-120);
    EXPECT_EQ(Preview().CurrentPage(), 2);
    SendWheel(120);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    whole->click();
    EXPECT_EQ(Preview().PageRect().width(), page.width());

    // Ctrl+wheel zooms by the steps of the zoom list, which shows the zoom; the list offers
    // the two fits besides the steps.
    auto* zoom = window->findChild<QComboBox*>("ComboBoxPreviewZoom");
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText(), "По ширине");
    const int widthPercent = Preview().ZoomPercent();
    SendWheel(120, Qt::ControlModifier);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_GT(Preview().ZoomPercent(), widthPercent);
    EXPECT_GT(Preview().PageRect().width(), page.width());
    EXPECT_EQ(zoom->currentText(), QString("%1 %").arg(Preview().ZoomPercent()));
    EXPECT_GT(Preview().horizontalScrollBar()->maximum(), 0) << "wider than the view";
    SendWheel(-120, Qt::ControlModifier);
    SendWheel(-120, Qt::ControlModifier);
    EXPECT_LT(Preview().ZoomPercent(), widthPercent);
    EXPECT_LT(Preview().PageRect().width(), page.width());
    zoom->setCurrentIndex(zoom->findText("Страница целиком"));
    emit zoom->activated(zoom->currentIndex());
    EXPECT_TRUE(whole->isChecked());
    zoom->setCurrentIndex(zoom->findText("По ширине"));
    emit zoom->activated(zoom->currentIndex());
    EXPECT_FALSE(whole->isChecked());
    EXPECT_EQ(Preview().PageRect().width(), page.width());

    // Only while the preview page is shown.
    window->GoToPage(window->Page("TabSheetCalc"));
    Preview().SetPage(1);
    SendWheel(-120);
    EXPECT_EQ(Preview().CurrentPage(), 1);
}

} // namespace
