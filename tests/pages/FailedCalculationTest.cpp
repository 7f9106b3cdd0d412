// A calculation that fails on the inputs of a family page: the one dialog names the field
// that stopped it, the field is marked and focused, the page shows no price or weight and
// the results list stays empty until the next calculation succeeds, while the 3D model of
// the last good one is kept.
#include "PageFixture.h"

#include "model/BlockList.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/pages/common/RefusedField.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class FailedCalculationTest : public PageFixture {};

struct Family {
    const char* bid;
    const char* length;
    const char* price;
    const char* weight;
};

const Family families[] = {
    {"I-1", "SpinEditL", "EditI1Cost", "EditPI1OutWeight"},
    {"II-1", "EditPI2L", "EditPI2OutCost", "EditPI2OutWeight"},
    {"VIII-1", "EditPI4L", "EditPI4OutCost", "EditPI4OutWeight"},
};

bool Marked(const QLineEdit* field) {
    return field->palette().color(QPalette::Base) == RefusedFieldColor();
}

} // namespace

TEST_F(FailedCalculationTest, TheDialogNamesTheFieldAndNoOldResultStays) {
    OpenWindow();
    for (const Family& f : families) {
        SCOPED_TRACE(f.bid);
        TBoxData& box = OpenType(f.bid);
        ASSERT_TRUE(box.FCalculated);
        const int blocks = box.Ctx.blocks->Count();
        ASSERT_GT(blocks, 0);
        auto* length = Control<QLineEdit>(f.length);
        auto* price = Control<QLineEdit>(f.price);
        auto* weight = Control<QLineEdit>(f.weight);
        EXPECT_FALSE(Marked(length));

        // A decimal, letters and a length of 0 all stop the calculation the same way.
        for (const char* text : {"600,5", "abc", "0"}) {
            SCOPED_TRACE(text);
            prompts.clear();
            messages.clear();
            window->Banner().HideInfo();
            length->setText(QString::fromUtf8(text));
            PressCalc();
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_EQ(prompts[0].title, "Упс");
            EXPECT_EQ(prompts[0].text, "Ошибка при сборе данных.\nВнутренняя длина ящика");
            EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
            EXPECT_EQ(window->Banner().text(), "РАСЧЁТ НЕ ВЫПОЛНЕН!");
            EXPECT_EQ(price->text(), "-");
            EXPECT_EQ(weight->text(), "-");
            EXPECT_EQ(window->Results().RowCount(), 0);
            EXPECT_EQ(box.Ctx.blocks->Count(), blocks) << "the 3D view keeps the last model";
            EXPECT_EQ(QApplication::focusWidget(), length);
            EXPECT_TRUE(Marked(length));
        }

        // Printing recalculates first and fails the same way.
        prompts.clear();
        TBoxData* ready = nullptr;
        EXPECT_FALSE(window->Controller().GetReadyBox(true, ready));
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].text, "Ошибка при сборе данных.\nВнутренняя длина ящика");

        // The next good calculation brings everything back and clears the mark.
        prompts.clear();
        length->setText("1 200");
        PressCalc();
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_FALSE(window->Banner().isVisible()) << "no failure banner beside the new price";
        EXPECT_TRUE(box.FCalculated);
        EXPECT_EQ(price->text(), FloatToMoney(box.FGetCost()));
        EXPECT_NE(weight->text(), "-");
        EXPECT_GT(window->Results().RowCount(), 5);
        EXPECT_FALSE(Marked(length));
    }
}

// The mark goes as soon as the user types into the field.
TEST_F(FailedCalculationTest, TypingIntoTheMarkedFieldClearsTheMark) {
    OpenWindow();
    OpenType("II-1");
    auto* length = Control<QLineEdit>("EditPI2L");
    length->setText("12,5");
    PressCalc();
    ASSERT_TRUE(Marked(length));
    TypeInto(length, "1250");
    EXPECT_FALSE(Marked(length));
}
