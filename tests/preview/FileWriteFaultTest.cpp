// Every file the window writes, against a full disk, a read-only folder and a folder in
// place of the file: the old file stays as it was, no partial or temporary file is left,
// and the estimator is told instead of seeing a success banner.
#include "DataPagesFixture.h"

#include "FaultInjection.h"
#include "model/TBoxData.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TSnapshots.h"
#include "ui/preview/SaveFileDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

using testsupport::WriteFault;

// Returns an empty array when the file can't be opened, so a missing target never matches seeded
// old content that has bytes in it.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes the file hold exactly data; because these are ASSERTs in a void helper, a failure
// returns from this helper only, and the calling test goes on.
void WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(data), data.size());
}

// Declared ahead so that Writer's callbacks can take the fixture by reference before the fixture
// is defined.
class FileWriteFaultTest;

// One writer of the window: where its file lies below the program folder, the old content
// a failed write must leave, and the command that writes it.
struct Writer {
    const char* name;
    const char* file;
    QByteArray old;
    // Runs before the old content is seeded into the target; write then runs under the fault.
    std::function<void(FileWriteFaultTest&)> prepare;
    std::function<void(FileWriteFaultTest&)> write;
    // The success the window must not claim after a failed write, and how it tells of the
    // failure instead: a banner beginning so, or else a message box of that title.
    const char* successBanner;
    // Any of these three may be null, which skips that check; the config writer has all three
    // null, so only the file state and the folder listing are checked for it.
    const char* failureBanner;
    const char* failureTitle;
};

class FileWriteFaultTest : public DataPagesFixture,
                       public ::testing::WithParamInterface<std::tuple<int, WriteFault>> {
public:
    // The save dialog is replaced so that exports go to appPath + "Листы/" + chosenName without
    // asking. The previous handler is kept and restored in TearDown, before the base fixture is
    // torn down.
    void SetUp() override {
        DataPagesFixture::SetUp();
        FPreviousSave = SaveFileDialog::SetHandler(
            [this](const SaveFileRequest&) { return appPath + "Листы/" + chosenName; });
    }
    void TearDown() override {
        SaveFileDialog::SetHandler(FPreviousSave);
        DataPagesFixture::TearDown();
    }

    // Fires the window's action with this object name, as the menu would.
    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    static std::vector<Writer> Writers();
    static void OpenSheetBox(FileWriteFaultTest& f);

    // Each export writer sets this just before it triggers the export, so the save handler returns
    // that file.
    QString chosenName;

private:
    SaveFileDialog::Handler FPreviousSave;
};

// Links the program's Report folder into the test's program folder before the window opens, then
// opens a VIII-1 box so that an export has a sheet to write.
void FileWriteFaultTest::OpenSheetBox(FileWriteFaultTest& f) {
    ASSERT_TRUE(QFile::link(QStringLiteral(DREVAR_APP_DIR "/Report"), f.appPath + "Report"));
    f.OpenWindow();
    f.OpenBox("VIII-1", "Заказчик");
}

const QByteArray OldSheet = "the sheet exported before";
const QByteArray OldProperties = "[VIII-1]\nBoxL=0,5\n";
const QByteArray OldConfig = "[Data]\nCopies=3\n";

// The position of each writer is its index in the 0–4 range of the instantiation, and it must
// match the order of the names in CaseName.
std::vector<Writer> FileWriteFaultTest::Writers() {
    return {
        {"PDF export", "Листы/лист.pdf", OldSheet, OpenSheetBox,
         [](FileWriteFaultTest& f) {
             f.chosenName = "лист.pdf";
             f.Trigger("ActionExportPdf");
         },
         "ЭКСПОРТ УСПЕШНО ЗАВЕРШЁН", "ЭКСПОРТ НЕ ВЫПОЛНЕН", nullptr},
        {"JPEG export", "Листы/лист.jpg", OldSheet, OpenSheetBox,
         [](FileWriteFaultTest& f) {
             f.chosenName = "лист.jpg";
             f.Trigger("ActionExport");
         },
         "ЭКСПОРТ УСПЕШНО ЗАВЕРШЁН", "ЭКСПОРТ НЕ ВЫПОЛНЕН", nullptr},
        {"defaults of a type", "Data/Properties.ini", OldProperties,
         [](FileWriteFaultTest& f) {
             f.OpenWindow();
             f.window->Controller().PrepareBox("VIII-1", true, false);
         },
         [](FileWriteFaultTest& f) { f.window->Controller().CommandSetCurrentAsDefault(); },
         "УМОЛЧАНИЯ УСТАНОВЛЕНЫ", nullptr, "Ошибка"},
        {"snapshot", "Снимки/ящик.jpg", OldSheet,
         [](FileWriteFaultTest& f) {
             // Leaves 3D mode if it is on, prepares an I-1 box and gives it a 366×732 red preview,
             // so the snapshot has an image to save.
             TMainForm& w = f.OpenWindow();
             if (w.Mode3D())
                 w.findChild<QAction*>("Action3DMode")->trigger();
             w.Controller().PrepareBox("I-1", true, true);
             QImage drawing(366, 732, QImage::Format_RGB32);
             drawing.fill(Qt::red);
             w.Controller().GetCurrentBox()->PreviewImage = drawing;
             w.ResultsFilled();
         },
         [](FileWriteFaultTest& f) {
             const QString target = f.appPath + "Снимки/ящик.jpg";
             // For this one trigger the snapshot dialog returns target; the previous dialogs are
             // then restored.
             const TSnapshots::Dialogs previous = TSnapshots::SetDialogs(
                 {[target](QWidget*, const QString&, const QString&) { return target; }, {}});
             f.Trigger("ActionSnapshotTo");
             TSnapshots::SetDialogs(previous);
         },
         "СНИМОК СДЕЛАН", "НЕ УДАЛОСЬ СОХРАНИТЬ", "Ошибка"},
        {"settings at exit", "config.ini", OldConfig, [](FileWriteFaultTest& f) { f.OpenWindow(); },
         [](FileWriteFaultTest& f) { EXPECT_FALSE(f.window->SaveParam()); }, nullptr, nullptr, nullptr},
    };
}

TEST_P(FileWriteFaultTest, FailedWriteKeepsTheOldFileAndIsTold) {
    const auto [index, fault] = GetParam();
    // Writers() is rebuilt for every test case, and one entry is copied out of it.
    const Writer writer = Writers()[index];
    SCOPED_TRACE(std::string(writer.name) + ", " + testsupport::WriteFaultName(fault));
    const QString target = appPath + writer.file;
    const QString folder = QFileInfo(target).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    writer.prepare(*this);
    // For FolderInPlace the target is removed, leaving the fault free to put a folder there. For
    // the other faults the old content is written first, so it can be compared after the failed
    // write.
    if (fault == WriteFault::FolderInPlace) {
        QFile::remove(target);
    } else {
        WriteAll(target, writer.old);
    }
    // The listing is taken after prepare and seeding, so only files left by the failed write
    // change it. Prompts are cleared so that only this write's message boxes are checked.
    const QStringList filesBefore = testsupport::FilesIn(folder);
    prompts.clear();

    testsupport::WriteUnderFault(fault, target, [&] {
        writer.write(*this);
        return true;
    });

    // After the fault the target must still be the folder, or else hold exactly the old bytes.
    if (fault == WriteFault::FolderInPlace) {
        EXPECT_TRUE(QFileInfo(target).isDir());
    } else {
        EXPECT_EQ(ReadAll(target), writer.old);
    }
    EXPECT_EQ(testsupport::FilesIn(folder), filesBefore) << "a partial or temporary file was left";
    if (writer.successBanner) {
        EXPECT_NE(BannerText(), writer.successBanner);
    }
    if (writer.failureBanner) {
        EXPECT_TRUE(BannerText().startsWith(writer.failureBanner)) << BannerText().toStdString();
    }
    if (writer.failureTitle) {
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts.last().title, writer.failureTitle);
        EXPECT_FALSE(prompts.last().text.isEmpty());
    }
}

// Example: the parameter (3, ReadOnlyFolder) gives "SnapshotReadOnlyFolder". The fault name is
// looked up by the enum's integer value, so the enum must follow the order of the faults array,
// starting at 0.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, WriteFault>>& info) {
    static const char* const writers[] = {"Pdf", "Jpeg", "Properties", "Snapshot", "Config"};
    static const char* const faults[] = {"DiskFull", "ReadOnlyFolder", "FolderInPlace"};
    return std::string(writers[std::get<0>(info.param)]) +
           faults[static_cast<int>(std::get<1>(info.param))];
}

// 5 writers × 3 faults give 15 test cases.
INSTANTIATE_TEST_SUITE_P(EveryWriter, FileWriteFaultTest,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Values(WriteFault::DiskFull,
                                                              WriteFault::ReadOnlyFolder,
                                                              WriteFault::FolderInPlace)),
                         CaseName);

} // namespace
