// The controls every family page is built from: number fields, Enter as Tab, reading a
// field and marking the one refused, the board type list and drop-down pair, the material selector
// adapters, the colour and customer drop-downs, the link label.
#include "TestSupport.h"
#include "data/DataBase.h"
#include "data/DataConnection.h"
#include "data/DefaultCatalog.h"
#include "data/DefaultDataBase.h"
#include "model/CatalogIds.h"
#include "model/MessageSink.h"
#include "ui/pages/common/BoardTypePair.h"
#include "ui/pages/common/ColorCombo.h"
#include "ui/pages/common/CostumerCombo.h"
#include "ui/pages/common/EnterMovesFocus.h"
#include "ui/pages/common/FieldReading.h"
#include "ui/pages/common/LinkLabel.h"
#include "ui/pages/common/NumberField.h"
#include "ui/pages/common/PageSelectors.h"
#include "ui/pages/common/RefusedField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Records every core message for as long as it lives and puts the previous handler back in its
// destructor. It must be created before the code whose messages it checks.
class MessageCapture {
public:
    MessageCapture() {
        FPrevious = MessageSink::SetHandler([this](const Message& m) { messages.push_back(m); });
    }
    ~MessageCapture() { MessageSink::SetHandler(FPrevious); }
    std::vector<Message> messages;

private:
    // The handler that SetHandler returned, restored on destruction so that captures nest.
    MessageSink::Handler FPrevious;
};

// A shown window with fields one under another.
struct FieldWindow {
    QWidget window;
    // Owned by window through its parent. Every widget Add creates is also parented to window and
    // is deleted with it.
    QVBoxLayout* layout = new QVBoxLayout(&window);

    // Creates a W parented to the window, names it so a failure trace can tell it apart, and adds
    // it at the bottom of the column.
    template <typename W> W* Add(const QString& name) {
        auto* w = new W(&window);
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }
    // Focus and key events need an active window. Because this helper returns void, an ASSERT
    // failure here returns only from Show, not from the calling test.
    void Show() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(NumberFieldTest, StripsOnEntryGroupsOnLeavingAndSelectsAllOnClick) {
    FieldWindow w;
    auto* first = w.Add<NumberField>("First");
    auto* length = w.Add<NumberField>("Length");
    w.Show();
    first->setFocus();
    // The grouped text is set while the field has no focus, so the Tab below is what shows the
    // stripping on entry.
    length->setText("1 540");

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(length->hasFocus());
    EXPECT_EQ(length->text(), "1540");
    // Entering by Tab selects the whole text, so the typing that follows replaces it.
    EXPECT_EQ(length->selectedText(), "1540");

    QTest::keyClicks(length, "1234567");
    QTest::keyClick(length, Qt::Key_Tab);
    // Leaving groups the digits by thousands: 1234567 becomes "1 234 567".
    EXPECT_EQ(length->text(), "1 234 567");

    // A click near the left edge still strips the grouping and selects everything, not just the
    // place clicked.
    QTest::mouseClick(length, Qt::LeftButton, {}, QPoint(5, length->height() / 2));
    EXPECT_EQ(length->text(), "1234567");
    EXPECT_EQ(length->selectedText(), "1234567");
    EXPECT_EQ(length->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Wide enough for a grouped five-digit value.
    EXPECT_GE(length->width(), length->fontMetrics().horizontalAdvance("10 000"));
}

TEST(NumberFieldTest, RangeClampsATypedNumberOnLeavingAndKeepsLetters) {
    FieldWindow w;
    auto* belts = w.Add<NumberField>("Belts");
    auto* next = w.Add<NumberField>("Next");
    belts->setRange(2, 100);
    w.Show();
    struct Case {
        const char* typed;
        const char* shown;
    };
    // With range 2..100, "1" and an empty field clamp up to 2 and "250" clamps down to 100. "7"
    // stays, and letters are left as typed rather than turned into a number.
    const Case cases[] = {{"1", "2"}, {"", "2"}, {"250", "100"}, {"7", "7"}, {"abc", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        belts->setFocus();
        belts->setText(c.typed);
        // Moving the focus away is what triggers the clamp; setText alone does not.
        next->setFocus();
        EXPECT_EQ(belts->text(), c.shown);
    }
}

TEST(EnterMovesFocusTest, EnterInASingleLineFieldMovesToTheNextControl) {
    FieldWindow w;
    auto* length = w.Add<NumberField>("Length");
    auto* customer = w.Add<QComboBox>("Customer");
    customer->setEditable(true);
    auto* width = w.Add<QLineEdit>("Width");
    // Installed once on the window, it covers every child field.
    EnterMovesFocus::Install(&w.window);
    w.Show();
    length->setFocus();
    QTest::keyClicks(length, "1540");
    // Return in the number field moves on as Tab does and groups the number the same way.
    QTest::keyClick(length, Qt::Key_Return);
    EXPECT_TRUE(customer->hasFocus());
    EXPECT_EQ(length->text(), "1 540");
    QTest::keyClicks(customer->lineEdit(), "Lestorg");
    // Keypad Enter counts as Enter. The count check shows that the editable combo did not insert
    // the typed text as an item.
    QTest::keyClick(customer->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(width->hasFocus());
    EXPECT_EQ(customer->count(), 0) << "Enter must not add the typed text as an item";
    EXPECT_EQ(customer->currentText(), "Lestorg");
}

// A text that is no whole number stops the reading at its field, without a message of its
// own; blanks and an empty field read as before.
TEST(FieldReadingTest, ATextThatIsNoWholeNumberStopsTheReadingAtItsField) {
    QWidget window;
    auto* length = new NumberField(&window);
    MessageCapture capture;
    // A decimal comma, a point decimal, an exponent, letters and an eleven-digit number are all
    // refused.
    for (const char* text : {"abc", "600,5", "12.5", "1e3", "99999999999"}) {
        SCOPED_TRACE(text);
        length->setText(text);
        try {
            // EditMetres throws UnreadableField carrying the refused widget instead of returning a
            // value.
            EditMetres(length);
            ADD_FAILURE() << "read as a number";
        } catch (const UnreadableField& e) {
            EXPECT_EQ(e.field, length);
        }
    }
    // None of the refusals above sent a message of its own.
    EXPECT_TRUE(capture.messages.empty());
    length->setText("");
    // An empty field reads as 0, and "1 540" millimetres reads as 1.54 metres.
    EXPECT_EQ(EditInt(length), 0);
    length->setText("1 540");
    EXPECT_EQ(EditMetres(length), 1.54L);
}

// The refused field is marked and focused; typing into it or the next reading takes the
// mark away; a field of a hidden window is marked without taking the focus.
TEST(FieldReadingTest, TheRefusedFieldIsMarkedFocusedAndNamedByItsHint) {
    FieldWindow w;
    auto* other = w.Add<NumberField>("Other");
    auto* length = w.Add<NumberField>("Length");
    length->setToolTip("Внутренняя длина ящика");
    w.Show();
    other->setFocus();
    // The unmarked background, used to check that removing the mark restores it.
    const QColor ground = length->palette().color(QPalette::Base);

    RefusedField refused;
    length->setText("600,5");
    // Read runs the lambda. EditInt(length) throws, so the lambda's own CBDOk is never reached;
    // Read returns CBDUnreadable, marks and focuses length, and takes the caption from its
    // tooltip.
    EXPECT_EQ(refused.Read([&] {
        EditInt(other);
        EditInt(length);
        return CBDOk;
    }),
              CBDUnreadable);
    EXPECT_EQ(refused.Caption(), "Внутренняя длина ящика");
    EXPECT_TRUE(length->hasFocus());
    EXPECT_EQ(length->palette().color(QPalette::Base), RefusedFieldColor());

    // Typing a single character is enough to clear both the mark and the caption.
    QTest::keyClicks(length, "6");
    EXPECT_EQ(length->palette().color(QPalette::Base), ground);
    EXPECT_TRUE(refused.Caption().isEmpty());

    // Set marks the field again, and the next successful Read clears it.
    refused.Set(length);
    EXPECT_EQ(refused.Read([] { return CBDOk; }), CBDOk);
    EXPECT_EQ(length->palette().color(QPalette::Base), ground);

    // A field of a hidden window is marked and named, but the focus stays where it was.
    QWidget hidden;
    auto* bar = new NumberField(&hidden);
    bar->setToolTip("Ширина поперечного бруса");
    refused.Set(bar);
    EXPECT_EQ(refused.Caption(), "Ширина поперечного бруса");
    EXPECT_EQ(bar->palette().color(QPalette::Base), RefusedFieldColor());
    EXPECT_TRUE(length->hasFocus());
    // hidden and bar are destroyed before refused because locals die in reverse order, so the mark
    // is dropped first.
    refused.Clear();
}

TEST(FieldReadingTest, MillimetreTextGroupsWholeMillimetres) {
    // Metres times 1000, with thousands grouped by a space and any fraction after a comma: 12.3456
    // gives 12345.6, shown as "12 345,6".
    EXPECT_EQ(MillimetreText(1.1L), "1 100");
    EXPECT_EQ(MillimetreText(0.025L), "25");
    EXPECT_EQ(MillimetreText(0.0255L), "25,5");
    EXPECT_EQ(MillimetreText(12.3456L), "12 345,6");
}

class BoardTypePairTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zero margins and spacing plus two 30-pixel fields make the pair's height exactly the
        // window height minus 60.
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* top = new QLineEdit(&window);
        top->setFixedHeight(30);
        layout->addWidget(top);
        pair = new BoardTypePair(&window);
        combo = new QComboBox;
        combo->setObjectName("ComboBoxBoardType");
        list = new QListWidget;
        list->setObjectName("ListBoxBoardType");
        // Attach hands both views to the pair, which places them itself; they are not added to the
        // layout separately.
        pair->Attach(combo, list);
        layout->addWidget(pair);
        auto* bottom = new QLineEdit(&window);
        bottom->setFixedHeight(30);
        layout->addWidget(bottom);
        combo->addItems({"Сосна", "Ель", "Берёза"});
        list->addItems({"Сосна", "Ель", "Берёза"});
        window.resize(300, 400);
        window.show();
        // Exposure is enough here, because only sizes and visibility are checked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void ResizeTo(int height) {
        window.resize(300, height);
        // Lets the layout apply the new size before the heights are read.
        QCoreApplication::processEvents();
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    BoardTypePair* pair = nullptr;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(BoardTypePairTest, TheListShowsOnlyWhenItWouldBeTallerThanAHundredPixels) {
    struct Case {
        int windowHeight; // the pair gets this minus 60
        bool list;
    };
    // 161 leaves the pair 101 pixels and shows the list; 160 leaves exactly 100 and shows the
    // drop-down. The last case grows the window again, which checks the switch back.
    const Case cases[] = {{400, true}, {161, true}, {160, false}, {100, false}, {300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        ResizeTo(c.windowHeight);
        EXPECT_EQ(pair->height(), c.windowHeight - 60);
        EXPECT_EQ(pair->ListShown(), c.list);
        EXPECT_EQ(list->isVisible(), c.list);
        EXPECT_EQ(combo->isVisible(), !c.list);
        if (c.list) {
            EXPECT_GT(list->height(), BoardTypePair::ListMinimumHeight);
        }
    }
}

TEST_F(BoardTypePairTest, BothViewsHoldOneChoiceAndCopyItIntoTheirHints) {
    // A choice in the drop-down selects the same row in the list, and both hints show the chosen
    // text.
    combo->setCurrentIndex(2);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(combo->toolTip(), "Берёза");
    EXPECT_EQ(list->toolTip(), "Берёза");

    // A click on row 1 of the list moves the drop-down the other way.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(list->toolTip(), "Ель");
    EXPECT_EQ(combo->toolTip(), "Ель");

    // Refilling the drop-down passes through "nothing chosen" without losing the list's row.
    combo->clear();
    // The list keeps its row while the drop-down is empty, and it follows again as soon as a
    // choice is made.
    EXPECT_EQ(list->currentRow(), 1);
    combo->addItems({"Сосна", "Ель", "Берёза"});
    combo->setCurrentIndex(0);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST(PageSelectorsTest, TheCatalogFillsTheDropDownAndTheListParallelToTheLinks) {
    QComboBox combo;
    combo.setObjectName("ComboBoxI1Nails_Type");
    QListWidget list;
    list.setObjectName("ListBoxBoardType");
    PageSelectors selectors;
    selectors.Add(&combo);
    selectors.Add(&list);
    // Find looks controls up by objectName and returns null for an unknown name.
    EXPECT_EQ(selectors.Find("Nothing"), nullptr);

    Catalog catalog(DefaultCatalogRows());
    TDBLinks links;
    // FillSelectorByTID fills the control from one catalog group, selects the first row and
    // records that group's ids in links, in row order.
    catalog.FillSelectorByTID(*selectors.Find("ComboBoxI1Nails_Type"), CatalogGroup::Nails, links);
    catalog.FillSelectorByTID(*selectors.Find("ListBoxBoardType"), CatalogGroup::Boards, links);
    const QVector<int32_t>& nails = links[CatalogGroup::Nails].DIDs;
    ASSERT_GT(nails.size(), 1);
    ASSERT_EQ(combo.count(), nails.size());
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(list.count(), links[CatalogGroup::Boards].DIDs.size());
    EXPECT_EQ(list.currentRow(), 0);
    // Row i shows the catalog item of the i-th id, which is what keeps rows and links parallel.
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_EQ(combo.itemText(i), catalog.GetItemByDID(static_cast<uint16_t>(nails[i])));

    // ChooseDID selects the row of the given id, and ChosenDID maps the current row back to its
    // id.
    ChooseDID(&combo, links, CatalogGroup::Nails, nails.last());
    EXPECT_EQ(combo.currentIndex(), nails.size() - 1);
    EXPECT_EQ(ChosenDID(&combo, links, CatalogGroup::Nails), nails.last());
    // Refilling keeps the chosen text.
    catalog.FillSelectorByTID(*selectors.Find("ComboBoxI1Nails_Type"), CatalogGroup::Nails, links);
    EXPECT_EQ(combo.currentIndex(), nails.size() - 1);
    combo.setCurrentIndex(-1);
    // With no row chosen there is no id.
    EXPECT_EQ(ChosenDID(&combo, links, CatalogGroup::Nails), std::nullopt);
}

TEST(ColorComboTest, OffersTheFivePaintColoursAndChoosesTheFirst) {
    QComboBox combo;
    combo.addItems({"Красный", "Синий", "Зелёный"});
    combo.setCurrentIndex(2);
    // Starts from three items with the third chosen. The fill replaces them all with five in a
    // fixed order and chooses the first whatever was chosen before.
    FillColorCombo(&combo);
    const QStringList expected = {"Красный", "Зелёный", "Синий", "Жёлтый", "Серый"};
    ASSERT_EQ(combo.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(combo.itemText(i), expected[i]);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(CostumerComboTest, OffersEachCustomerOnceAndKeepsWhatWasShown) {
    const QString dir = testsupport::MakeScratchDir("costumers");
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "Data.db"));
    {
        DataConnection c;
        ASSERT_TRUE(c.Open(dir + "Data.db"));
        QSqlQuery q(c.Database());
        // One customer is inserted twice, so the combos must drop the duplicate.
        for (const char* name : {"Лесторг", "Ящик-Сервис", "Лесторг", "Балтпак"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO costumers (Item) VALUES ('%1')")
                                   .arg(QString::fromUtf8(name))));
    }
    MessageCapture capture;
    DataBase db;
    ASSERT_EQ(db.InitDataBase(dir), InitDataBaseOk);

    QComboBox chosen;
    chosen.setEditable(true);
    chosen.addItems({"Старый", "Балтпак"});
    chosen.setCurrentIndex(1);
    QComboBox typed;
    typed.setEditable(true);
    typed.setEditText("Новый заказчик");
    QComboBox plain;
    // A null entry in the list of combos is passed without harm.
    ReloadCostumersDataCtrl(db.CostumersView(), {&chosen, &typed, &plain, nullptr});

    // The inserted names in insertion order, with the repeated one listed once.
    const QStringList expected = {"Лесторг", "Ящик-Сервис", "Балтпак"};
    for (QComboBox* combo : {&chosen, &typed, &plain}) {
        ASSERT_EQ(combo->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(combo->itemText(i), expected[i]);
    }
    // chosen showed the name that now sits at row 2 and keeps it. typed keeps its typed text with
    // no row, and plain, being non-editable, has nothing chosen.
    EXPECT_EQ(chosen.currentIndex(), 2);
    EXPECT_EQ(typed.currentIndex(), -1);
    EXPECT_EQ(typed.currentText(), "Новый заказчик");
    EXPECT_EQ(plain.currentIndex(), -1);
    // The reload leaves the customers view at record 0.
    EXPECT_EQ(db.CostumersView().RecNo(), 0);
}

TEST(LinkLabelTest, ClickSpaceAndEnterActivateAndTheMouseHighlights) {
    FieldWindow w;
    auto* link = w.Add<LinkLabel>("LabelAdvanced");
    link->setText("Дополнительно");
    w.Show();
    QSignalSpy clicked(link, &LinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Return);
    // The mouse click, Space and Return each emit clicked once.
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), LinkLabel::PlainColor);
    // An enter event sent by hand stands for the mouse moving over the link; it underlines the
    // text and switches it to the hot colour.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), LinkLabel::HotColor);
}

} // namespace
