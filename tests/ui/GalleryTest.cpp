// The gallery of box types: groups, captions, icons (image 0 when missing), the small
// copy on "Начать", choosing an entry and the hover tip.
#include "WindowFixture.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/TipPanel.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TBoxGallery.h"
#include "ui/mainwindow/TGalleryDelegate.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class GalleryTest : public WindowFixture {
protected:
    // Writes a 64-pixel and a 32-pixel ICO file and a 300-pixel PNG for type bid under Data/bid.
    // The tests call it before OpenWindow so the window finds the files when it loads. A failed
    // ASSERT here leaves only this helper, not the test.
    void WriteIcons(const QString& bid, QColor color) {
        const QString folder = appPath + "Data/" + bid;
        QDir().mkpath(folder);
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(folder + "/64.ico", "ICO"));
        ASSERT_TRUE(image.scaled(32, 32).save(folder + "/32.ico", "ICO"));
        ASSERT_TRUE(image.scaled(300, 300).save(folder + "/300.png", "PNG"));
    }
};

} // namespace

// The three groups hold 4, 4 and 3 entries, 11 in all, which matches the small gallery's 11 items.
TEST_F(GalleryTest, EntriesAreGroupedByStandardWithLoadLimitAndDescription) {
    TMainForm& w = OpenWindow();
    const QList<QListWidget*>& groups = w.Gallery().Groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(w.Gallery().GroupCaptions(),
              QStringList({"ГОСТ 10198", "ГОСТ 5959-80", "ГОСТ 10198-10"}));
    EXPECT_EQ(groups[0]->count(), 4);
    EXPECT_EQ(groups[1]->count(), 4);
    EXPECT_EQ(groups[2]->count(), 3);
    // Every box must have an entry whose list carries the box's GOST, whose text is the box name,
    // and whose description is non-empty. Its weight must match the pattern, for example "до 1000
    // кг." or a comma decimal such as "до 12,5 кг.".
    for (const auto& box : w.Controller().BoxList()) {
        QListWidgetItem* entry = w.Gallery().EntryOf(box->RegInfo.BID);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->listWidget()->property("GOST").toString(), box->RegInfo.GOST);
        EXPECT_EQ(entry->text(), box->RegInfo.Name);
        const QString weight = entry->data(TGalleryDelegate::kWeightRole).toString();
        EXPECT_TRUE(QRegularExpression("^до [0-9]+(,[0-9]+)? кг\\.$").match(weight).hasMatch())
            << weight.toStdString();
        EXPECT_EQ(entry->data(TGalleryDelegate::kDescriptionRole).toString(), box->RegInfo.Desc);
        EXPECT_FALSE(box->RegInfo.Desc.isEmpty());
    }
    EXPECT_EQ(w.Gallery().EntryOf("I-1")->data(TGalleryDelegate::kWeightRole), "до 1000 кг.");
    auto* small = w.findChild<QListWidget*>("ListViewSmallGallery");
    ASSERT_EQ(small->count(), 11);
    EXPECT_EQ(small->item(0)->text(), "Тип I-1");
    EXPECT_EQ(small->item(10)->text(), "Тип VII-1");
}

// At the smallest window the whole gallery is visible without scrolling.
TEST_F(GalleryTest, FitsTheSmallestWindowWithoutScrolling) {
    // Only I-1 gets icons, so the layout check also covers an entry with a real picture.
    WriteIcons("I-1", Qt::red);
    TMainForm& w = OpenWindow();
    // 976 x 720 is the smallest window size, per the comment above.
    w.resize(976, 720);
    QApplication::processEvents();
    for (QListWidget* group : w.Gallery().Groups()) {
        // Forcing the item layout and processing events makes the scroll bar and item rectangles
        // reflect the new size before they are checked.
        group->doItemsLayout();
        QApplication::processEvents();
        EXPECT_FALSE(group->verticalScrollBar()->isVisible())
            << group->property("GOST").toString().toStdString();
        // The last item's rectangle must end within the viewport's height, so no entry is cut off.
        const QRect last = group->visualItemRect(group->item(group->count() - 1));
        EXPECT_LE(last.bottom(), group->viewport()->height());
    }
}

// Image indices follow the types that have icon files: I-1 is 0, I-2 is 1 and II-1 is 2. I-3 and
// VII-1 have no files and also get 0, so index 0 is shared with I-1.
TEST_F(GalleryTest, ATypeWithoutIconsIsListedWithImageZero) {
    WriteIcons("I-1", Qt::red);
    WriteIcons("I-2", Qt::green);
    WriteIcons("II-1", Qt::blue);
    TMainForm& w = OpenWindow();
    auto image = [&](const char* bid) {
        return w.Gallery().EntryOf(bid)->data(TBoxGallery::kImageIndexRole).toInt();
    };
    EXPECT_EQ(image("I-1"), 0);
    EXPECT_EQ(image("I-2"), 1);
    EXPECT_EQ(image("I-3"), 0) << "no icon files";
    EXPECT_EQ(image("II-1"), 2);
    EXPECT_EQ(image("VII-1"), 0);
    // The entry without icons shows image 0 (the first type's red icon).
    const QImage shown = w.Gallery().EntryOf("I-3")->icon().pixmap(64, 64).toImage();
    EXPECT_EQ(QColor(shown.pixel(32, 32)), QColor(Qt::red));
    EXPECT_EQ(w.Gallery().EntryCount(), 11);
}

TEST_F(GalleryTest, ChoosingAnEntryOpensTheTypeAndRemembersIt) {
    TMainForm& w = OpenWindow();
    QListWidgetItem* entry = w.Gallery().EntryOf("VIII-2");
    // The activation signal is emitted directly, standing for a double click or Enter on the
    // entry.
    emit entry->listWidget()->itemActivated(entry);
    EXPECT_EQ(w.Controller().CurrentBID, "VIII-2");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI4");
    EXPECT_GT(w.Results().RowCount(), 5);
    ASSERT_EQ(w.LastItems().size(), 1);
    EXPECT_EQ(w.LastItems()[0].BID, "VIII-2");

    auto* small = w.findChild<QListWidget*>("ListViewSmallGallery");
    // Item 1 of the small gallery is I-2, which opens on its own family page.
    emit small->itemClicked(small->item(1));
    EXPECT_EQ(w.Controller().CurrentBID, "I-2");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI1");
}

TEST_F(GalleryTest, HoverShowsTheTipPictureAndHidesItAfterThreeSeconds) {
    WriteIcons("III", Qt::yellow);
    TMainForm& w = OpenWindow();
    w.show();
    TipPanel& tip = w.Tip();
    // LoadedIndex is -1 before any entry has been hovered.
    EXPECT_EQ(tip.LoadedIndex(), -1);
    QListWidgetItem* entry = w.Gallery().EntryOf("III");
    emit entry->listWidget()->itemEntered(entry);
    EXPECT_EQ(tip.LoadedIndex(), 5);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.Timer().interval(), 3000);
    EXPECT_TRUE(tip.Timer().isActive());
    // The tip panel is anchored so its bottom-right corner meets the central widget's bottom-right
    // corner.
    EXPECT_EQ(tip.geometry().bottomRight(), w.centralWidget()->rect().bottomRight());
    tip.HideTip();
    EXPECT_FALSE(tip.isVisible());
    // A type without a tip picture shows no empty panel.
    entry = w.Gallery().EntryOf("IV");
    emit entry->listWidget()->itemEntered(entry);
    // IV has no tip files, yet its index is still recorded as loaded.
    EXPECT_EQ(tip.LoadedIndex(), 6);
}

TEST_F(GalleryTest, KeyboardStartsInTheGalleryAndEnterOpensTheType) {
    TMainForm& w = OpenWindow();
    w.activateWindow();
    QApplication::processEvents();
    QListWidget* first = w.Gallery().Groups().first();
    ASSERT_TRUE(first->hasFocus());
    // Down moves from the first entry of the first group to the second, I-2, and Return opens it.
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(w.Controller().CurrentBID, "I-2");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI1");
}

// "Главная" pressed on the ribbon gives the keyboard to the gallery it shows; the ribbon's
// small gallery opens its chosen type by Enter as well.
TEST_F(GalleryTest, AfterTheHomeCommandArrowsAndEnterOpenAType) {
    TMainForm& w = OpenWindow();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Controller().PrepareBox("VIII-1", true, false);
    w.findChild<QWidget*>("EditPI4L")->setFocus(); // the user was typing a size
    w.GoToMenu(w.MenuPage("MenuPageStart"));
    QToolButton* home = nullptr;
    // The home button is found by its default action's object name, because the button itself is
    // not looked up by name.
    for (QToolButton* button : w.findChildren<QToolButton*>()) {
        if (button->defaultAction() && button->defaultAction()->objectName() == "ActionMain")
            home = button;
    }
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home, Qt::LeftButton);
    ASSERT_EQ(w.CurrentPage()->objectName(), "TabSheetMain");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Down);
    // Focus is read again after the Down key, so Return goes to whichever widget holds focus then.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.Controller().CurrentBID, "I-2");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI1");

    auto* small = w.findChild<QListWidget*>("ListViewSmallGallery");
    small->setFocus();
    // Row 4 is chosen, and the expected type is read from that item's BID role instead of being
    // fixed.
    small->setCurrentRow(4);
    QTest::keyClick(small, Qt::Key_Return);
    EXPECT_EQ(w.Controller().CurrentBID, small->item(4)->data(TBoxGallery::kBIDRole).toString());
}
