// The wood choice of every family page at the window's narrowest: the open drop-down shows
// each name whole, the closed one tells its full name in the tool tip, and so does each
// entry of the board list where the page has one.
#include "PageFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>

namespace {

class WoodChoiceTest : public PageFixture {};

int WidestItem(const QComboBox* combo) {
    const QFontMetrics metrics = combo->view()->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    return widest;
}

TEST_F(WoodChoiceTest, EveryNameIsShownWholeOrInItsToolTip) {
    OpenWindow();
    window->setMinimumSize(0, 0);
    window->resize(976, 620); // low enough for the drop-downs in place of the lists
    const struct {
        const char* bid;
        const char* combo;
        const char* list; // or null
    } pages[] = {{"I-1", "ComboBoxBoardType", "ListBoxBoardType"},
                 {"II-1", "ComboBoxPI2BoardType", "ListBoxPI2BoardType"},
                 {"VIII-1", "ComboBoxPI4TypeBoard", nullptr}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.bid);
        OpenType(page.bid);
        QCoreApplication::processEvents();
        QComboBox* combo = Control<QComboBox>(page.combo);
        ASSERT_TRUE(combo->isVisible());
        ASSERT_GT(combo->count(), 1);
        EXPECT_GT(WidestItem(combo), combo->width()) << "the narrow page cuts the names";

        combo->showPopup();
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_GE(combo->view()->viewport()->width(), WidestItem(combo) + 8);
        combo->hidePopup();

        for (int i : {combo->count() - 1, 0}) {
            combo->setCurrentIndex(i);
            EXPECT_EQ(combo->toolTip(), combo->itemText(i));
        }
        if (page.list) {
            auto* list = Control<QListWidget>(page.list);
            ASSERT_EQ(list->count(), combo->count());
            for (int i = 0; i < list->count(); ++i)
                EXPECT_EQ(list->item(i)->toolTip(), list->item(i)->text());
        }
    }
}

} // namespace
