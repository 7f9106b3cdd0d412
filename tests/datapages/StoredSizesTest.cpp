// A stored design whose sizes no longer match its row's L, W, H columns opens with a
// warning naming both: a record damaged in the file, or sizes edited in the grid.
#include "DataPagesFixture.h"

#include "data/TableView.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TDataGrid.h"

#include <QSqlQuery>
#include <cstring>

namespace {

class StoredSizesTest : public DataPagesFixture {
protected:
    void SetUp() override {
        DataPagesFixture::SetUp();
        // Only the warning about the sizes: the scratch folder lacks the drawings' pictures.
        FPrevious = MessageSink::SetHandler([this](const Message& m) {
            if (m.text.startsWith("Размеры в сохранённых данных ящика"))
                messages.append(m);
        });
    }
    void TearDown() override {
        MessageSink::SetHandler(FPrevious);
        DataPagesFixture::TearDown();
    }

    QList<Message> messages;

private:
    MessageSink::Handler FPrevious;
};

TEST_F(StoredSizesTest, AFlippedByteOrAGridEditOfTheSizesWarnsAndTheRecordOpens) {
    OpenWindow();
    TBoxData& box = OpenBox("I-1", "ООО Ромашка");
    const long double length = box.FGetL();
    ASSERT_TRUE(Arch().AddToArchive());
    TableView& arch = db->ArchiveView();
    ASSERT_EQ(arch.RecordCount(), 1);

    // Reopened as stored: no word.
    Arch().InsertSelected();
    EXPECT_TRUE(messages.isEmpty());

    // One byte of the stored length flipped on the disk: the record opens with its own
    // (wrong) length, and the warning names both.
    QByteArray record = arch.AsBlob("Data");
    constexpr int BoxLOffset = 312; // the record's field BoxL (an 80-bit extended)
    record[BoxLOffset + 7] = char(record[BoxLOffset + 7] ^ 0x01);
    Exec("UPDATE archive SET Data = ?", {record});
    ASSERT_TRUE(arch.Reopen());
    Arch().InsertSelected();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(box.FGetL(), length);
    EXPECT_TRUE(messages[0].text.contains(FloatToShort(box.FGetL())))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("в строке таблицы (" + FloatToShort(length)));

    // The length edited in the grid: the same warning, which says the grid may be why.
    messages.clear();
    QByteArray intact = record;
    intact[BoxLOffset + 7] = char(intact[BoxLOffset + 7] ^ 0x01);
    Exec("UPDATE archive SET Data = ?", {intact});
    ASSERT_TRUE(arch.Reopen());
    QAbstractItemModel* model = Arch().Grid()->model();
    ASSERT_TRUE(model->setData(model->index(0, 1), FloatToShort(length + 10), Qt::EditRole));
    Arch().InsertSelected();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(box.FGetL(), length);
    EXPECT_TRUE(messages[0].text.contains("в строке таблицы (" + FloatToShort(length + 10)))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("изменили вручную в таблице"));
}

} // namespace
