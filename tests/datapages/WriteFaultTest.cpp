// Every command of the data pages that writes the database, against a read-only database,
// a full disk and a folder where the engine's journal goes: the command says it failed,
// the database file is byte for byte as it was, and nothing is left beside it.
#include "DataPagesFixture.h"
#include "DiskFaults.h"

#include "data/TableView.h"
#include "model/ProgramPaths.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TCostumersPage.h"
#include "ui/datapages/TDataBasePage.h"
#include "ui/datapages/TDataGrid.h"
#include "ui/datapages/TWorkPage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

namespace {

// Each instance of the suite runs every writer under one of these faults, chosen by GetParam().
enum class Fault { ReadOnlyDatabase, DiskFull, FolderInPlaceOfTheJournal };

class WriteFaultTest : public DataPagesFixture, public ::testing::WithParamInterface<Fault> {
protected:
    void TearDown() override {
        readOnly.reset(); // the folder can be removed again
        DataPagesFixture::TearDown();
    }

    // A writer is a named command and the start of the text that reports its failure; Told looks
    // for that text in the banner and in every message.
    struct Writer {
        const char* name;
        std::function<void()> run;
        const char* told; // the start of the banner or message that says it failed
    };

    // A row in each table for the commands that delete, then the window over it.
    void OpenWithRows() {
        // One row in each of the archive, work and customer tables, so the delete and clear
        // commands have something to remove.
        AddArchiveRow("Старый заказчик", "I-1", QDateTime::currentDateTime());
        Exec("INSERT INTO work (Costumer, BoxType) VALUES ('Старая работа', 'I-1')");
        Exec("INSERT INTO costumers (Item) VALUES ('Старый заказчик')");
        // The rows are written first and the database is opened again afterwards, so they are on
        // disk before the file becomes read-only, and the new DataBase opens the file under its
        // changed permissions.
        if (GetParam() == Fault::ReadOnlyDatabase) {
            // The engine opens a file it may not write read-only, without a word.
            readOnly = std::make_unique<diskfaults::ReadOnlyPath>(DataBasePath(appPath));
            db = std::make_unique<DataBase>();
            ASSERT_EQ(db->InitDataBase(appPath), InitDataBaseOk);
        }
        // The views are read again so that they show the rows inserted straight into the tables.
        ASSERT_TRUE(db->WorkView().Reopen());
        ASSERT_TRUE(db->CostumersView().Reopen());
        OpenWindow();
        // Gives the store commands a current design to write.
        OpenBox("I-1", "Новый заказчик");
        // The folder is made only after the window and design are open, so opening and reading
        // still work and only a later write that needs the journal meets the folder.
        if (GetParam() == Fault::FolderInPlaceOfTheJournal) {
            ASSERT_TRUE(QDir().mkpath(DataBasePath(appPath) + "-journal"));
        }
    }

    // Every write is expected to fail, so each command still finds the rows that OpenWithRows
    // left.
    std::vector<Writer> Writers() {
        return {
            {"archive store", [this] { Arch().AddToArchive(); }, "Ошибка добавления в архив"},
            {"work-list store", [this] { Work().AddOrUpdate(); },
             "Произошла ошибка при добавлении ящика в список"},
            {"customer store",
             [this] {
                 answers = {QMessageBox::No}; // no comment
                 Costumers().AddActiveCostumer(true);
             },
             "Заказчик не сохранён"},
            {"catalog edit",
             [this] {
                 // Renames the first catalog row through the grid's model, as a cell edit does.
                 QAbstractItemModel* model = Catalog().Grid()->model();
                 model->setData(model->index(0, 1), "Новое имя", Qt::EditRole);
             },
             "Значение не сохранено"},
            {"archive delete",
             [this] {
                 // Selects the first row, which is the one the delete removes.
                 db->ArchiveView().MoveTo(0);
                 Arch().DeleteSelected();
             },
             "Запись не удалена"},
            {"archive clear", [this] { Arch().ClearArchive(); }, "Архив не очищен"},
            {"work-list delete",
             [this] {
                 db->WorkView().MoveTo(0);
                 Work().DeleteRow();
             },
             "Запись не удалена"},
            {"work-list clear", [this] { Work().ClearRows(); }, "Таблица не очищена"},
            {"customers delete all", [this] { Costumers().DeleteAllRows(); },
             "Список заказчиков не очищен"},
        };
    }

    // The banner shows its text in capitals, so the expected start is upper-cased for the banner
    // but compared as written against the messages.
    bool Told(const QString& text) const {
        if (BannerText().startsWith(text.toUpper()))
            return true;
        for (const PromptRequest& p : prompts)
            if (p.text.startsWith(text))
                return true;
        return false;
    }

    // A file that cannot be opened reads as an empty array, which then differs from the bytes read
    // before the command.
    QByteArray DataBaseBytes() const {
        QFile file(DataBasePath(appPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<diskfaults::ReadOnlyPath> readOnly;
};

TEST_P(WriteFaultTest, EveryWriterSaysItFailedAndLeavesTheFileAsItWas) {
    OpenWithRows();
    // If the read-only state could not be applied, the fault cannot be produced, so the test is
    // skipped rather than failed.
    if (readOnly && !readOnly->Active())
        GTEST_SKIP() << "this system lets the database file be written";
    // The counts are taken once before all writers and checked at the end, so no command may leave
    // a row added or removed in any view.
    const int archiveRows = db->ArchiveView().RecordCount();
    const int workRows = db->WorkView().RecordCount();
    const int costumerRows = db->CostumersView().RecordCount();
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        // Clears earlier reports so that Told sees only this writer's banner and messages.
        window->Banner().hide();
        prompts.clear();
        const QByteArray before = DataBaseBytes();
        // The folder's entries are compared afterwards, so a journal or other file left beside the
        // database is caught.
        const QStringList entries = diskfaults::Entries(appPath);
        {
            // The size limit is in force only inside this block, so the file reads before and
            // after the command are not limited.
            std::unique_ptr<diskfaults::FileSizeLimit> full;
            if (GetParam() == Fault::DiskFull)
                full = std::make_unique<diskfaults::FileSizeLimit>(1024);
            writer.run();
        }
        EXPECT_TRUE(Told(writer.told))
            << "banner: " << BannerText().toStdString() << ", messages: " << prompts.size();
        // Clearing the archive must not report success, even next to its failure report.
        EXPECT_FALSE(BannerText().startsWith("АРХИВ ОЧИЩЕН"));
        EXPECT_EQ(DataBaseBytes(), before);
        EXPECT_EQ(diskfaults::Entries(appPath), entries);
    }
    EXPECT_EQ(db->ArchiveView().RecordCount(), archiveRows);
    EXPECT_EQ(db->WorkView().RecordCount(), workRows);
    EXPECT_EQ(db->CostumersView().RecordCount(), costumerRows);
}

// Each instance is named after its fault; the default branch names the third value.
INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         ::testing::Values(Fault::ReadOnlyDatabase, Fault::DiskFull,
                                           Fault::FolderInPlaceOfTheJournal),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             switch (info.param) {
                             case Fault::ReadOnlyDatabase:
                                 return "ReadOnlyDatabase";
                             case Fault::DiskFull:
                                 return "DiskFull";
                             default:
                                 return "FolderInPlaceOfTheJournal";
                             }
                         });

} // namespace
