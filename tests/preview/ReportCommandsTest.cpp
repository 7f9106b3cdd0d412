// The report commands in the main window: printing that cannot go on leaves the archive and
// the customers alone, the copies of a print without dialog, the export's proposed names,
// counter and folder (a long customer cut to fit a file name), a sheet that lacks room for
// parts, and opening the export folder.
#include "DataPagesFixture.h"

#include "app/TSettings.h"
#include "model/TBoxData.h"
#include "report/TReport.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/preview/SaveFileDialog.h"
#include "ui/preview/TPrintService.h"
#include "ui/preview/TReportCommands.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QUrl>

namespace {

// Takes the URLs the window asks the system to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class ReportCommandsTest : public DataPagesFixture {
protected:
    void SetUp() override {
        DataPagesFixture::SetUp();
        FPreviousSave = SaveFileDialog::SetHandler([this](const SaveFileRequest& request) {
            saveRequests.append(request);
            return chosenFile;
        });
    }
    void TearDown() override {
        SaveFileDialog::SetHandler(FPreviousSave);
        DataPagesFixture::TearDown();
    }

    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    TPrintService& Printing() { return window->Reports().Printing(); }
    QSpinBox* Copies() { return window->findChild<QSpinBox*>("SpinEditPrintCopies"); }
    // The print dialog answers with answer after setting the copy count to copies (0: kept);
    // the copy count it opened with is recorded.
    void AnswerPrintDialog(bool answer, int copies = 0) {
        Printing().SetDialogHandler([this, answer, copies](QPrinter& printer, QWidget*) {
            dialogOpenedWith.append(printer.copyCount());
            if (copies > 0)
                printer.setCopyCount(copies);
            return answer;
        });
    }

    QList<SaveFileRequest> saveRequests;
    QString chosenFile; // what the save dialog gives; empty: cancelled
    QList<int> dialogOpenedWith;

private:
    SaveFileDialog::Handler FPreviousSave;
};

TEST_F(ReportCommandsTest, APrintThatDoesNotHappenNeitherArchivesNorStoresTheCustomer) {
    OpenWindow();
    OpenBox("I-1", "ООО Ромашка");
    const int costumers = db->CostumersView().RecordCount();
    Copies()->setValue(3);

    // The dialog is cancelled.
    AnswerPrintDialog(false);
    Trigger("ActionPrint");
    EXPECT_EQ(dialogOpenedWith, QList<int>({3})) << "the dialog opens with \"Копии\"";
    EXPECT_EQ(BannerText(), "ПЕЧАТЬ ОТМЕНЕНА!");

    // Confirmed, but the sheet cannot be built: the program folder has no templates.
    AnswerPrintDialog(true);
    window->Banner().HideInfo();
    Trigger("ActionPrint");
    EXPECT_EQ(BannerText(), "ПЕЧАТЬ ОТМЕНЕНА!");
    window->Banner().HideInfo();
    Trigger("ActionQuickPrint");
    EXPECT_EQ(BannerText(), "ПЕЧАТЬ ОТМЕНЕНА!");

    EXPECT_EQ(db->ArchiveView().RecordCount(), 0);
    EXPECT_EQ(db->CostumersView().RecordCount(), costumers);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.value(0).text.toStdString();
}

TEST_F(ReportCommandsTest, QuickPrintUsesTheCopiesOfTheLastConfirmedDialogOneBefore) {
    OpenWindow();
    Copies()->setValue(3);
    EXPECT_EQ(Printing().DialogCopies(), 1) << "no dialog confirmed yet in this run";

    AnswerPrintDialog(false, 7);
    Trigger("ActionPrintSetup");
    EXPECT_EQ(Printing().DialogCopies(), 1) << "a cancelled dialog changes nothing";
    EXPECT_EQ(Copies()->value(), 3);

    AnswerPrintDialog(true, 4);
    Trigger("ActionPrintSetupSettings");
    EXPECT_EQ(dialogOpenedWith, QList<int>({3, 3}));
    EXPECT_EQ(Printing().DialogCopies(), 4);
    EXPECT_EQ(Copies()->value(), 4) << "\"Настройка печати\" sets \"Копии\" on OK";

    Copies()->setValue(9);
    EXPECT_EQ(Printing().DialogCopies(), 4) << "until the dialog is confirmed again";
}

TEST_F(ReportCommandsTest, ExportProposesTheNumberedNameAndCountsEveryAttempt) {
    OpenWindow();
    TBoxData& box = OpenBox("I-1", "ООО \"Лес/Дом\"");
    const QString sizes = QStringLiteral("%1x%2x%3")
                              .arg(qRound64(static_cast<double>(box.FGetL())))
                              .arg(qRound64(static_cast<double>(box.FGetW())))
                              .arg(qRound64(static_cast<double>(box.FGetH())));
    Trigger("ActionExportDraw");
    ASSERT_EQ(saveRequests.size(), 1);
    EXPECT_EQ(saveRequests[0].caption, "Сохранить отчет как рисунок");
    EXPECT_EQ(saveRequests[0].proposedPath, "000000002-ООО _Лес_Дом_-" + sizes + ".jpg");
    EXPECT_EQ(saveRequests[0].filters,
              QStringList({"Все файлы (*.*)", "Точечные рисунки (*.jpg)"}));
    EXPECT_EQ(saveRequests[0].selectedFilter, 1);
    EXPECT_EQ(saveRequests[0].defaultSuffix, "jpg");
    EXPECT_EQ(BannerText(), "ЭКСПОРТ ОТМЕНЁН!");

    // A chosen file: its folder becomes the export folder, proposed the next time.
    const QString folder = appPath + "Экспорт";
    ASSERT_TRUE(QDir().mkpath(folder));
    chosenFile = folder + "/лист";
    Trigger("ActionExport");
    EXPECT_EQ(window->Settings().LastExportFolder, folder);
    EXPECT_EQ(BannerText(), "ЛИСТ ПЕЧАТИ НЕ ПОСТРОЕН") << "no templates in this program folder";

    chosenFile.clear();
    Trigger("ActionExportPdf");
    ASSERT_EQ(saveRequests.size(), 3);
    EXPECT_EQ(saveRequests[2].caption, "Сохранить отчет как PDF");
    EXPECT_EQ(saveRequests[2].proposedPath, folder + "/000000004-ООО _Лес_Дом_-" + sizes + ".pdf");
    EXPECT_EQ(saveRequests[2].filters, QStringList({"Все файлы (*.*)", "Документы PDF (*.pdf)"}));
    EXPECT_EQ(window->Settings().BoxInc, 4);

    // The counter is kept at exit.
    ASSERT_TRUE(window->SaveParam());
    OpenWindow();
    EXPECT_EQ(window->Settings().BoxInc, 4);
    EXPECT_EQ(window->Settings().LastExportFolder, folder);
}

TEST_F(ReportCommandsTest, ExportWritesTheSheetAndShowsItsProgress) {
    // The shipped templates and pictures of the build.
    ASSERT_TRUE(QFile::link(QStringLiteral(DREVAR_APP_DIR "/Report"), appPath + "Report"));
    OpenWindow();
    OpenBox("VIII-1", "Заказчик");
    for (const char* kind : {"jpg", "pdf"}) {
        SCOPED_TRACE(kind);
        chosenFile = appPath + "лист." + kind;
        Trigger(QString(kind) == "jpg" ? "ActionExport" : "ActionExportPdf");
        EXPECT_EQ(BannerText(), "ЭКСПОРТ УСПЕШНО ЗАВЕРШЁН");
        EXPECT_GT(QFileInfo(chosenFile).size(), 10000);
        // Four pages, told one by one; the window goes away when the export is done.
        auto* progress = window->findChild<QProgressDialog*>("ProgressExport");
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->maximum(), 4);
        EXPECT_EQ(progress->value(), 4);
        EXPECT_FALSE(progress->isVisible());
    }
    EXPECT_TRUE(QFileInfo::exists(appPath + "лист-4.jpg"));
}

// A customer's name longer than a file name may be: the proposed name is cut to fit (the bytes
// of its UTF-8), with room for the page mark of a JPEG export.
TEST_F(ReportCommandsTest, ALongCustomerNameIsCutSoTheProposedNameFits) {
    OpenWindow();
    OpenBox("I-1", QString(200, QChar(0x0416)));
    // A JPEG export leaves room for "-N" of its later pages.
    for (auto [action, limit] :
         {std::pair{"ActionExportPdf", 255}, std::pair{"ActionExport", 252}}) {
        SCOPED_TRACE(action);
        Trigger(action);
        const QString name = QFileInfo(saveRequests.last().proposedPath).fileName();
        EXPECT_LE(name.toUtf8().size(), limit) << name.toStdString();
        EXPECT_GE(name.toUtf8().size(), limit - 1) << name.toStdString();
        EXPECT_TRUE(name.contains(QString(100, QChar(0x0416)))) << name.toStdString();
    }
}

// A template with room for three parts: the preview and the export tell that the sheet is
// incomplete; the sheet names the parts that are missing.
TEST_F(ReportCommandsTest, ASheetWithoutRoomForEveryPartSaysSo) {
    ASSERT_TRUE(QDir().mkpath(appPath + "Report"));
    ASSERT_TRUE(QFile::link(QStringLiteral(DREVAR_APP_DIR "/Report/I-1"), appPath + "Report/I-1"));
    QFile sheet(appPath + "Report/I1.fr3");
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    QByteArray xml = "<report version=\"1\"><page width=\"210\" height=\"297\">"
                     "<memo name=\"MemoAdv\" x=\"10\" y=\"100\" w=\"190\" h=\"100\"/>";
    for (int row = 1; row <= 3; ++row)
        for (const char* column : {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"})
            xml += QByteArray("<memo name=\"") + column + QByteArray::number(row) +
                   "\" x=\"10\" y=\"" + QByteArray::number(10 * row) + "\" w=\"30\" h=\"5\"/>";
    sheet.write(xml + "</page></report>");
    sheet.close();
    OpenWindow();
    OpenBox("I-1", "Заказчик");
    Trigger("ActionPreviewDraw");
    EXPECT_EQ(BannerText(), "ЛИСТ ПЕЧАТИ НЕПОЛНЫЙ: НЕ ВСЕ ДЕТАЛИ ВОШЛИ В ТАБЛИЦУ (СМ. ЛИСТ)");
    const TReport& report = window->Reports().Report();
    ASSERT_EQ(report.LeftOut().size(), 1);
    EXPECT_TRUE(report.MemoText("MemoAdv").startsWith(report.LeftOut().first()));
    EXPECT_TRUE(report.LeftOut().first().contains("Деревянная ручка"));
    chosenFile = appPath + "лист.pdf";
    Trigger("ActionExportPdf");
    EXPECT_TRUE(QFileInfo::exists(chosenFile));
    EXPECT_EQ(BannerText(), "ЛИСТ ПЕЧАТИ НЕПОЛНЫЙ: НЕ ВСЕ ДЕТАЛИ ВОШЛИ В ТАБЛИЦУ (СМ. ЛИСТ)");
}

// A damaged overlay: the sheet is shown and exported without it, and the banner names the
// file instead of a message box (or nothing).
TEST_F(ReportCommandsTest, ASheetWithAnUnreadableOverlaySaysWhichFile) {
    const QDir built(QStringLiteral(DREVAR_APP_DIR "/Report/I-1"));
    ASSERT_TRUE(QDir().mkpath(appPath + "Report/I-1"));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(DREVAR_APP_DIR "/Report/I1.fr3"), appPath + "Report/I1.fr3"));
    for (const QString& name : built.entryList(QDir::Files)) {
        if (name == "Main.png")
            continue;
        ASSERT_TRUE(QFile::link(built.filePath(name), appPath + "Report/I-1/" + name));
    }
    QFile damaged(appPath + "Report/I-1/Main.png");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG\r\n\x1a\n"); // the signature, and nothing after it
    damaged.close();
    OpenWindow();
    OpenBox("I-1", "Заказчик");
    const std::string banner =
        "НЕ УДАЛОСЬ ПРОЧИТАТЬ РИСУНОК \"REPORT/I-1/MAIN.PNG\": НА ЛИСТЕ ПЕЧАТИ ЕГО НЕТ";
    Trigger("ActionPreviewDraw");
    EXPECT_EQ(BannerText().toStdString(), banner);
    EXPECT_FALSE(window->Reports().Report().Picture("PictureSide").isNull());
    chosenFile = appPath + "лист.pdf";
    Trigger("ActionExportPdf");
    EXPECT_TRUE(QFileInfo::exists(chosenFile));
    EXPECT_EQ(BannerText().toStdString(), banner);
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(ReportCommandsTest, ExportStopsWhenTheBoxIsNotReady) {
    OpenWindow();
    OpenBox("II-1", "");
    Trigger("ActionExportDraw");
    EXPECT_TRUE(saveRequests.isEmpty());
    EXPECT_EQ(window->Settings().BoxInc, 1);
    EXPECT_EQ(BannerText(), "УКАЖИТЕ ЗАКАЗЧИКА!");
}

TEST_F(ReportCommandsTest, OpenExportFolderNeedsAnExportAndAnExistingFolder) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    OpenWindow();
    Trigger("ActionExportFolderDraw");
    EXPECT_EQ(BannerText(), "ЭКСПОРТ РАНЕЕ НЕ ВЫПОЛНЯЛСЯ");

    OpenBox("VIII-1", "Заказчик");
    const QString folder = appPath + "Листы";
    chosenFile = folder + "/лист.jpg";
    Trigger("ActionExport");
    Trigger("ActionExportFolder");
    EXPECT_EQ(BannerText(), "КАТАЛОГ БОЛЬШЕ НЕ СУЩ.");
    EXPECT_TRUE(catcher.opened.isEmpty());

    ASSERT_TRUE(QDir().mkpath(folder));
    Trigger("ActionExportFolder");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(folder)}));
}

} // namespace

#include "ReportCommandsTest.moc"
