// Reopening a stored design: only a record of the family's exact size is taken; anything
// else, or a row that cannot be read, is refused with a message and changes nothing.
#include "BoxDataFake.h"

#include "model/MessageSink.h"
#include "model/NumberText.h"

#include <QList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class BlobRow : public ArchiveRow {
public:
    explicit BlobRow(QByteArray data) : FData(std::move(data)) {}
    QByteArray ReadData() const override { return FData; }

private:
    QByteArray FData;
};

// A row with its own L, W, H columns beside the record.
class SizedRow : public BlobRow {
public:
    SizedRow(QByteArray data, long double l, long double w, long double h)
        : BlobRow(std::move(data)), FL(l), FW(w), FH(h) {}
    bool ReadSizes(long double& L, long double& W, long double& H) const override {
        L = FL;
        W = FW;
        H = FH;
        return true;
    }

private:
    long double FL, FW, FH;
};

class BrokenRow : public ArchiveRow {
public:
    QByteArray ReadData() const override { throw std::runtime_error("blob stream failed"); }
};

class BoxDataArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = MessageSink::SetHandler([this](const Message& m) { messages.append(m); });
        box.Rec.Costumer = QStringLiteral("ООО «Лес»");
        box.Rec.BoxL = 2.5L;
    }
    void TearDown() override { MessageSink::SetHandler(previous); }

    // A stored design differing from the box's own, marked as calculated.
    QByteArray StoredDesign() {
        FakeBox other(ctx);
        other.Rec.UID = 77;
        other.Rec.Calculated = true;
        other.Rec.Costumer = QStringLiteral("Заказчик из архива");
        other.Rec.BoxL = -0.125L;
        return other.RecordBytes();
    }

    BoxContext ctx;
    FakeBox box{ctx};
    MessageSink::Handler previous;
    QList<Message> messages;
};

TEST_F(BoxDataArchiveTest, RecordOfTheFamilySizeReplacesTheDesignAndIsRecalculated) {
    const QByteArray stored = StoredDesign();
    ASSERT_TRUE(box.InsertDataFromArch(BlobRow(stored), false));

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(box.Rec.UID, 77);
    EXPECT_EQ(box.FGetCostumer(), "Заказчик из архива");
    EXPECT_EQ(static_cast<long double>(box.Rec.BoxL), -0.125L);
    EXPECT_EQ(box.SBDCalls, 1);
    EXPECT_EQ(box.CalcCalls, 1);
    EXPECT_TRUE(box.Calculated());
    // Only the Calculated byte differs from what was stored.
    QByteArray expected = stored;
    expected[4] = 0;
    EXPECT_EQ(box.RecordBytes(), expected);
}

// The stored design is 2500 × 800 × 600 mm. A row whose sizes differ by more than half a
// millimetre (a damaged record, or sizes edited in the grid) warns naming both; the record
// is what opens either way.
TEST_F(BoxDataArchiveTest, SizesOtherThanTheRowsWarnNamingBothAndTheRecordOpens) {
    struct Case {
        const char* name;
        long double l, w, h;
        bool warns;
    };
    const Case cases[] = {
        {"same sizes", 2500, 800, 600, false},
        {"half a millimetre off", 2500.5L, 799.5L, 600, false},
        {"length off", 2500.6L, 800, 600, true},
        {"height off", 2500, 800, 650, true},
        {"row sizes of zero", 0, 0, 0, true},
    };
    FakeBox other(ctx);
    other.Rec.BoxL = 2.5L;
    other.Rec.BoxW = 0.8L;
    other.Rec.BoxH = 0.6L;
    const QByteArray stored = other.RecordBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ASSERT_TRUE(box.InsertDataFromArch(SizedRow(stored, c.l, c.w, c.h), false));
        EXPECT_EQ(static_cast<long double>(box.Rec.BoxL), 2.5L);
        ASSERT_EQ(messages.size(), c.warns ? 1 : 0);
        if (!c.warns)
            continue;
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(messages[0].text.contains("(длина × ширина × высота: 2500 × 800 × 600 мм)"))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(
            QString("в строке таблицы (%1 × %2 × %3 мм)")
                .arg(FloatToShort(c.l), FloatToShort(c.w), FloatToShort(c.h))));
        EXPECT_TRUE(messages[0].text.contains("изменили вручную в таблице"));
    }
    // A row that cannot tell its sizes has nothing to compare.
    messages.clear();
    ASSERT_TRUE(box.InsertDataFromArch(BlobRow(stored), false));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BoxDataArchiveTest, RecordOfAnotherSizeIsRefusedAndNothingChanges) {
    const QByteArray before = box.RecordBytes();
    QByteArray shorter = StoredDesign();
    shorter.chop(1);
    QByteArray longer = StoredDesign();
    longer.append('\0');
    for (const QByteArray& blob : {shorter, longer, QByteArray()}) {
        messages.clear();
        EXPECT_FALSE(box.InsertDataFromArch(BlobRow(blob), true)) << blob.size();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, "Данные ящика не соответствуют текущей версии программы. "
                                    "Видимо он был рассчитан в предыдущей версии.");
        EXPECT_EQ(box.RecordBytes(), before);
    }
    EXPECT_EQ(box.SBDCalls, 0);
    EXPECT_EQ(box.CalcCalls, 0);
}

TEST_F(BoxDataArchiveTest, UnreadableRowIsRefusedWithTheReadMessage) {
    const QByteArray before = box.RecordBytes();
    EXPECT_FALSE(box.InsertDataFromArch(BrokenRow(), false));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "Не смог прочитать данные о ящике из архива");
    EXPECT_EQ(box.RecordBytes(), before);
    EXPECT_EQ(box.CalcCalls, 0);
}

TEST_F(BoxDataArchiveTest, FamilyWordsItsOwnMessages) {
    class WordedBox : public FakeBox {
    public:
        using FakeBox::FakeBox;

    protected:
        QString ArchiveVersionMessage() const override { return "другая версия"; }
        QString ArchiveReadMessage() const override { return "не прочитать"; }
    };
    WordedBox worded(ctx);
    QByteArray bd;
    EXPECT_FALSE(worded.GetArchData(BlobRow("short"), bd));
    EXPECT_FALSE(worded.GetArchData(BrokenRow(), bd));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, "другая версия");
    EXPECT_EQ(messages[1].text, "не прочитать");
    EXPECT_TRUE(bd.isEmpty());
}

} // namespace
