// A working database file that SQLite reports as damaged at start: without an answer it is
// refused as before; rebuilt, it opens with what could be kept; or the last old copy takes
// its place. The damaged file is never changed: it stays beside as Data.db.damaged-N.
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "data/DataBase.h"
#include "data/DataConnection.h"
#include "model/MessageSink.h"
#include "model/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace updatefixture;

namespace {

constexpr int ArchiveRowCount = 40;

class DataBaseRepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = testsupport::MakeScratchDir("repair");
        WriteDataBase(DataBasePath(app),
                      ArchiveRows(1, ArchiveRowCount, 3000) + CostumerRows(1, 3));
        previous = MessageSink::SetHandler([this](const Message& m) { messages.push_back(m); });
        DataBase first; // the first start makes the grid indexes
        ASSERT_EQ(first.InitDataBase(app), InitDataBaseOk);
    }
    void TearDown() override {
        MessageSink::SetHandler(previous);
        QDir(app).removeRecursively();
    }

    // The first page of the b-tree of name (a table or an index), from 1.
    qint64 RootPage(const QString& name) {
        const auto pages = Column(DataBasePath(app),
                                  "SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'");
        EXPECT_EQ(pages.size(), 1u) << name.toStdString();
        return pages.empty() ? 0 : pages.front().toLongLong();
    }
    QString GridIndexOfTheArchive() {
        const auto names = Column(DataBasePath(app), "SELECT name FROM sqlite_master WHERE "
                                                     "type = 'index' AND tbl_name = 'archive' "
                                                     "AND sql IS NOT NULL");
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? QString() : names.front().toString();
    }
    // Overwrites the header of a b-tree page with bytes no page type has.
    void DamagePage(qint64 page) {
        const qint64 pageSize = Column(DataBasePath(app), "PRAGMA page_size").front().toLongLong();
        QFile file(DataBasePath(app));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((page - 1) * pageSize));
        ASSERT_EQ(file.write(QByteArray(16, '\xee')), 16);
    }
    int Start(RepairChoice choice) {
        DataBase db;
        db.SetRepairQuestion([&](const QString& text, const QString& oldCopy) {
            questions.push_back(text);
            offeredCopy = oldCopy;
            return choice;
        });
        const int result = db.InitDataBase(app);
        if (result == InitDataBaseOk) {
            archiveRows = db.ArchiveView().RecordCount();
            catalogRows = db.CatalogEditView().RecordCount();
        }
        return result;
    }

    QString app;
    MessageSink::Handler previous;
    std::vector<Message> messages;
    QStringList questions;
    QString offeredCopy;
    int archiveRows = -1, catalogRows = -1;
};

// The grid index of the archive (every column but the records) is damaged: the rows are
// all there. SQLite cannot free the damaged index pages, so rebuilding the index alone is
// not enough; the rows, read past the index, all come into the new file.
TEST_F(DataBaseRepairTest, ADamagedIndexIsRebuiltOnACopyAndEveryRowStays) {
    const int catalog = int(Column(DataBasePath(app), "SELECT DID FROM data").size());
    DamagePage(RootPage(GridIndexOfTheArchive()));
    const QByteArray damaged = FileBytes(DataBasePath(app));

    // Without a question (the command-line programs), refused as before.
    DataBase refusing;
    EXPECT_NE(refusing.InitDataBase(app), InitDataBaseOk);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("malformed")) << messages[0].text.toStdString();
    EXPECT_EQ(FileBytes(DataBasePath(app)), damaged);

    messages.clear();
    EXPECT_EQ(Start(RepairChoice::Rebuild), InitDataBaseOk);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(
        questions[0].startsWith("Файл базы данных \"" + DataBasePath(app) + "\" повреждён"));
    EXPECT_EQ(archiveRows, ArchiveRowCount);
    EXPECT_EQ(catalogRows, catalog);
    EXPECT_EQ(FileBytes(DataBasePath(app) + ".damaged-1"), damaged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("База данных собрана заново из того, что удалось "
                                            "прочитать: перенесено записей: "))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(DataBasePath(app) + ".damaged-1"));
    EXPECT_EQ(Column(DataBasePath(app), "PRAGMA integrity_check").front().toString(), "ok");
}

// The catalog table itself is damaged: rebuilding the indexes is not enough, so what can
// be read goes into a new file; the archive and the customers come through whole, and the
// catalog items that could not be read come back as the default catalog has them.
TEST_F(DataBaseRepairTest, ADamagedTableIsCopiedIntoANewFileAsFarAsItReads) {
    const int catalog = int(Column(DataBasePath(app), "SELECT DID FROM data").size());
    DamagePage(RootPage("data"));
    const QByteArray damaged = FileBytes(DataBasePath(app));
    EXPECT_EQ(Start(RepairChoice::Rebuild), InitDataBaseOk);
    EXPECT_EQ(catalogRows, catalog);
    EXPECT_EQ(archiveRows, ArchiveRowCount);
    EXPECT_EQ(Column(DataBasePath(app), "SELECT CID FROM costumers").size(), 3u);
    EXPECT_EQ(FileBytes(DataBasePath(app) + ".damaged-1"), damaged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("База данных собрана заново"))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("Часть записей прочитать не удалось."));
    EXPECT_TRUE(messages[0].text.contains(
        QString("Позиций каталога, взятых из каталога по умолчанию: %1.").arg(catalog)))
        << messages[0].text.toStdString();
    EXPECT_EQ(Column(DataBasePath(app), "PRAGMA integrity_check").front().toString(), "ok");
}

TEST_F(DataBaseRepairTest, TheLastOldCopyCanTakeTheDamagedFilesPlace) {
    WriteDataBase(DataBasePath(app) + "_old_1");
    WriteDataBase(DataBasePath(app) + "_old_2", CostumerRows(1, 7));
    const QByteArray newest = FileBytes(DataBasePath(app) + "_old_2");
    DamagePage(RootPage("data"));
    const QByteArray damaged = FileBytes(DataBasePath(app));
    EXPECT_EQ(Start(RepairChoice::OpenOldCopy), InitDataBaseOk);
    EXPECT_EQ(offeredCopy, DataBasePath(app) + "_old_2");
    EXPECT_EQ(Column(DataBasePath(app), "SELECT CID FROM costumers").size(), 7u);
    EXPECT_EQ(FileBytes(DataBasePath(app) + "_old_2"), newest);
    EXPECT_EQ(FileBytes(DataBasePath(app) + ".damaged-1"), damaged);
}

TEST_F(DataBaseRepairTest, QuittingLeavesTheDamagedFileAsItWas) {
    DamagePage(RootPage("data"));
    const QByteArray damaged = FileBytes(DataBasePath(app));
    EXPECT_NE(Start(RepairChoice::Quit), InitDataBaseOk);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(offeredCopy, QString());
    EXPECT_EQ(FileBytes(DataBasePath(app)), damaged);
    EXPECT_EQ(QDir(app).entryList(QDir::Files), QStringList({"Data.db"}));
}

} // namespace
