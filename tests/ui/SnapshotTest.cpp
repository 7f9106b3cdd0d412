// Snapshots of the box from the window: the page's drawing saved as a JPEG file in the
// snapshot folder, the names of snapshots taken within one second, the failures' banners,
// "Снимок в...", and opening the last snapshot or the folder.
#include "FaultInjection.h"
#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/SnapshotFiles.h"
#include "model/TBoxData.h"
#include "ui/controls/FitImageView.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TSnapshots.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace {

// Receives what the window hands to the system to open.
class UrlSpy : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

const QDateTime kMoment(QDate(2026, 3, 5), QTime(7, 8, 9));
const QString kName = QStringLiteral("Снимок_05032026_070809.jpg");

// A drawing with a red upper view and a blue lower view, at the size of the families'.
QImage TwoViews() {
    QImage image(366, 732, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 366, 366, QColor(220, 0, 0));
    painter.fillRect(0, 366, 366, 366, QColor(0, 0, 220));
    return image;
}

bool Near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

class SnapshotTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        folder = testsupport::MakeScratchDir("shots") + "Снимки";
        FPrevious = TSnapshots::SetDialogs(
            {[this](QWidget*, const QString& caption, const QString& proposed) {
                 saveRequests.append({caption, proposed});
                 return savePath;
             },
             [this](QWidget*, const QString& caption, const QString& start) {
                 folderRequests.append({caption, start});
                 return chosenFolder;
             }});
        QDesktopServices::setUrlHandler("file", &spy, "Open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        TSnapshots::SetDialogs(FPrevious);
        WindowFixture::TearDown();
    }

    // A window on the I-1 page without the 3D view, snapshots going to folder (not created
    // yet) at a fixed moment, the I-1 design holding the test drawing.
    TMainForm& OpenOnDrawing() {
        TMainForm& w = OpenWindow();
        if (w.Mode3D())
            w.findChild<QAction*>("Action3DMode")->trigger();
        w.Controller().PrepareBox("I-1", true, true);
        Box().PreviewImage = TwoViews();
        w.ResultsFilled();
        chosenFolder = folder;
        w.findChild<QAction*>("ActionChooseSnapshotFolder")->trigger();
        w.Snapshots().SetClock([] { return kMoment; });
        return w;
    }
    TBoxData& Box() { return *window->Controller().GetCurrentBox(); }
    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    QString Banner() const { return window->Banner().isVisible() ? window->Banner().text() : ""; }

    QString folder;
    UrlSpy spy;
    QString savePath, chosenFolder;
    QList<QPair<QString, QString>> saveRequests, folderRequests;

private:
    TSnapshots::Dialogs FPrevious;
};

TEST_F(SnapshotTest, TheDrawingIsSavedAsJpegInAFolderCreatedWhenMissing) {
    TMainForm& w = OpenOnDrawing();
    ASSERT_FALSE(QFileInfo::exists(folder));
    Trigger("ActionSnapshot");

    const QString path = folder + "/" + kName;
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), QSize(366, 732)) << "the drawing at its own size, not as shown";
    EXPECT_TRUE(Near(saved.pixelColor(183, 183), QColor(220, 0, 0)));
    EXPECT_TRUE(Near(saved.pixelColor(183, 549), QColor(0, 0, 220)));
    EXPECT_EQ(testsupport::FilesIn(folder), QStringList{kName}) << "no temporary file is left";
    EXPECT_EQ(w.Snapshots().LastName(), kName);
    EXPECT_EQ(Banner(), "СНИМОК СДЕЛАН");
    EXPECT_EQ(w.Settings().SaveScreen, folder);
}

// The caption of a 3D snapshot gives the date in Russian whatever the system's locale.
TEST_F(SnapshotTest, TheCaptionGivesTheDateInRussian) {
    TMainForm& w = OpenOnDrawing();
    const QString caption = w.Snapshots().Description();
    EXPECT_TRUE(caption.startsWith("Древар 05.03.2026 07:08:09\r\n")) << caption.toStdString();
}

// Three snapshots within one second: the later ones get "_2" and "_3" instead of being lost.
TEST_F(SnapshotTest, SnapshotsOfTheSameSecondGetASuffix) {
    TMainForm& w = OpenOnDrawing();
    for (int i = 0; i < 3; ++i)
        Trigger("ActionSnapshot");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{kName, "Снимок_05032026_070809_2.jpg", "Снимок_05032026_070809_3.jpg"}));
    EXPECT_EQ(w.Snapshots().LastName(), "Снимок_05032026_070809_3.jpg");
}

TEST_F(SnapshotTest, AFailedSnapshotSaysSoAndSavesNothing) {
    TMainForm& w = OpenOnDrawing();
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no family page shown", [&] { w.GoToPage(w.Page("TabSheetCalc")); }},
        {"a design without a drawing",
         [&] {
             w.Controller().PrepareBox("I-1", true, false);
             Box().PreviewImage = QImage();
             w.ResultsFilled();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        for (const char* action : {"ActionSnapshot", "ActionSnapshotTo"}) {
            window->Banner().HideInfo();
            Trigger(action);
            EXPECT_EQ(Banner(), "НЕ УДАЛОСЬ СОХРАНИТЬ") << action;
            EXPECT_EQ(w.Banner().Color(), NoticeBanner::WarningColor);
        }
    }
    EXPECT_TRUE(saveRequests.isEmpty()) << "no save dialog without a picture";
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A snapshot folder that cannot be made (a file stands in its place): the warning, and why,
// replace "Снимок сделан".
TEST_F(SnapshotTest, ASnapshotThatCannotBeWrittenIsReported) {
    TMainForm& w = OpenOnDrawing();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Trigger("ActionSnapshot");
    EXPECT_EQ(Banner(), "НЕ УДАЛОСЬ СОХРАНИТЬ");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last().title, "Ошибка");
    EXPECT_TRUE(w.Snapshots().LastName().isEmpty());
}

// The picture goes straight into the snapshot folder: a program folder that cannot be
// written takes nothing away from it.
TEST_F(SnapshotTest, AReadOnlyProgramFolderDoesNotStopSnapshots) {
    TMainForm& w = OpenOnDrawing();
    testsupport::WriteUnderFault(testsupport::WriteFault::ReadOnlyFolder, appPath + "x", [&] {
        Trigger("ActionSnapshot");
        return true;
    });
    EXPECT_EQ(Banner(), "СНИМОК СДЕЛАН");
    EXPECT_EQ(testsupport::FilesIn(folder), QStringList{kName});
    EXPECT_EQ(w.Snapshots().LastName(), kName);
}

TEST_F(SnapshotTest, SnapshotToOffersTheNameAndMovesTheFolderToTheChosenOne) {
    TMainForm& w = OpenOnDrawing();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Cancelled: nothing is saved and the folder stays.
    Trigger("ActionSnapshotTo");
    ASSERT_EQ(saveRequests.size(), 1);
    EXPECT_EQ(saveRequests[0].first, "Сохранить снимок ящика");
    EXPECT_EQ(saveRequests[0].second, folder + "/" + kName);
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A name taken in the folder is proposed with its suffix.
    QFile(folder + "/" + kName).open(QIODevice::WriteOnly);
    Trigger("ActionSnapshotTo");
    EXPECT_EQ(saveRequests.last().second, folder + "/Снимок_05032026_070809_2.jpg");

    // Chosen elsewhere, over an existing file the dialog has asked about.
    const QString other = testsupport::MakeScratchDir("shots-other");
    savePath = other + "ящик.jpg";
    QFile(savePath).open(QIODevice::WriteOnly);
    Trigger("ActionSnapshotTo");
    EXPECT_EQ(QImage(savePath).size(), QSize(366, 732));
    EXPECT_EQ(w.Settings().SaveScreen, other.chopped(1));
    EXPECT_EQ(w.Snapshots().LastName(), "ящик.jpg");
    Trigger("ActionSnapshotLast");
    ASSERT_EQ(spy.opened.size(), 1);
    EXPECT_EQ(spy.opened[0], QUrl::fromLocalFile(savePath));
}

TEST_F(SnapshotTest, OpenLastAndOpenFolderNameWhatIsMissing) {
    OpenOnDrawing();
    Trigger("ActionSnapshotCatalog");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Ошибка");
    EXPECT_EQ(prompts[0].text, "Каталог не существует " + folder);
    EXPECT_EQ(prompts[0].icon, QMessageBox::Warning);

    Trigger("ActionSnapshot");
    for (const char* action : {"ActionSnapshotLast", "ActionSnapshotFolder", "ActionSnapshots",
                               "ActionSnapshotsStart", "ActionSnapshotCatalog"})
        Trigger(action);
    EXPECT_EQ(spy.opened, (QList<QUrl>{QUrl::fromLocalFile(folder + "/" + kName),
                                       QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder),
                                       QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder)}));

    QFile::remove(folder + "/" + kName);
    Trigger("ActionSnapshotLast");
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].title, "Ошибка");
    EXPECT_EQ(prompts[1].text, "Файл не существует " + folder + "/" + kName);
    EXPECT_EQ(prompts[1].icon, QMessageBox::Warning);
    EXPECT_EQ(spy.opened.size(), 5);
}

TEST_F(SnapshotTest, ChoosingTheFolderStartsAtTheCurrentOneAndKeepsItWhenCancelled) {
    TMainForm& w = OpenOnDrawing();
    ASSERT_EQ(folderRequests.size(), 1);
    EXPECT_EQ(folderRequests[0].first, "Выберите каталог для скриншотов");
    chosenFolder.clear();
    Trigger("ActionChooseSnapshotFolder");
    EXPECT_EQ(folderRequests[1].second, folder);
    EXPECT_EQ(w.Settings().SaveScreen, folder);
}

// The family page shows the current design's drawing whole, beside the form, while the 3D
// view is off; other pages do not show it.
TEST_F(SnapshotTest, TheFamilyPageShowsTheCurrentDesignsDrawingScaledWhole) {
    TMainForm& w = OpenOnDrawing();
    FitImageView* drawing = w.Drawing(0);
    ASSERT_EQ(drawing->objectName(), "ImagePrev");
    EXPECT_EQ(w.Drawing(1)->objectName(), "ImagePI2Prev");
    EXPECT_EQ(w.Drawing(2)->objectName(), "ImagePI4Prev");
    ASSERT_TRUE(drawing->isVisible());
    EXPECT_FALSE(w.Drawing(1)->isVisible());

    const QRect shown = drawing->ImageRect();
    ASSERT_TRUE(drawing->rect().contains(shown));
    EXPECT_LT(shown.height(), 732) << "taller than the room at 976 x 720";
    EXPECT_NEAR(double(shown.height()) / shown.width(), 2.0, 0.02);
    const QImage grabbed = drawing->grab().toImage();
    EXPECT_TRUE(Near(grabbed.pixelColor(shown.center().x(), shown.top() + shown.height() / 4),
                     QColor(220, 0, 0)));
    EXPECT_TRUE(Near(grabbed.pixelColor(shown.center().x(), shown.bottom() - shown.height() / 4),
                     QColor(0, 0, 220)));

    // Another type of the same family brings its own drawing; coming back brings the first.
    window->findChild<QAbstractButton*>("CheckBoxAutoCalc")->setChecked(false);
    QImage other(366, 732, QImage::Format_RGB32);
    other.fill(Qt::green);
    w.Controller().FindBoxByBID("I-3")->PreviewImage = other;
    w.Controller().PrepareBox("I-3", true, false);
    EXPECT_EQ(drawing->Image(), other);
    w.Controller().PrepareBox("I-1", true, false);
    EXPECT_EQ(drawing->Image(), TwoViews());

    w.GoToPage(w.Page("TabSheetCalc"));
    EXPECT_FALSE(drawing->isVisible());
}

} // namespace

#include "SnapshotTest.moc"
