// The input page of types II-1, III, IV and VI: its controls with their texts, a design shown
// and read back unchanged, the refusals of the reading, the options each type allows, the
// proposed belt direction, the handle panel, the board list that gives way to its drop-down
// in a low window, and a design typed by keys that calculates as drevar-calc does.
#include "PageFixture.h"

#include "families/i2/TBoxDataI2.h"
#include "model/AllowedColors.h"
#include "model/CatalogIds.h"
#include "model/NumberText.h"
#include "model/TBoxPage.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/pages/common/BoardTypePair.h"
#include "ui/pages/i2/TPageI2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cstddef>

namespace {

// What a control shows: a button's or group's caption, a field's text, a drop-down's
// chosen text, a counter's value.
QString ShownText(const QWidget* w) {
    // The casts are tried in order: buttons (which includes check boxes and options), group boxes,
    // line edits, drop-downs, then counters as their value. Any other widget yields an empty
    // string.
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* s = qobject_cast<const QSpinBox*>(w))
        return QString::number(s->value());
    return {};
}

// Rows initialised with three values leave both range members at 0. The range is checked only for
// rows that set a maximum above 0.
struct ControlRow {
    const char* name;
    const char* text; // caption or design-time text; null: not checked
    const char* hint; // null: not checked
    int minimum = 0;  // counters: the range, when maximum > 0
    int maximum = 0;
};

// The page's controls as the form defines them, before any design is shown.
const ControlRow kControls[] = {
    {"EditPI2L", "1200", "Внутренняя длина ящика"},
    {"EditPI2W", "810", "Внутренняя ширина ящика"},
    {"EditPI2H", "210", "Внутренняя высота ящика"},
    {"EditPI2BoardDepth", "25", "Толщина доски"},
    {"EditPI2BoardWidth", "45", "Ширина доски"},
    {"ComboBoxPI2BoardType", nullptr, nullptr},
    {"ListBoxPI2BoardType", nullptr, nullptr},
    {"ListBoxPI2TypeCover", nullptr, nullptr},
    {"ComboBoxPI2TypeStaple", nullptr, nullptr},
    {"CheckBoxPI2Belts", "Пояса (мм)", nullptr},
    {"PanelPI2Belts", nullptr, nullptr},
    {"EditPI2BeltsDepth", "25", "Толщина пояса"},
    {"EditPI2BeltsWidth", "45", "Ширина пояса"},
    {"SpinEditPI2BeltsCount", "1", "Кол-во поясов", 1, 100},
    {"RadioGroupPI2Belts", "Направление", nullptr},
    {"CheckBoxPI2AddLoader", "Под погрузчик", nullptr},
    {"ComboBoxPI2TypeLoader", "25", nullptr},
    {"SpinEditPI2CntLoader", "2", "Кол-во поясов", 1, 100},
    {"CheckBoxPI2AddGlassine", "Оббить изнутри пергамином", nullptr},
    {"CheckBoxPI2AddTape", "Лента", nullptr},
    {"ComboBoxPI2TapeType", nullptr, nullptr},
    {"CheckBoxPI2AddColor", "Покраска", nullptr},
    {"ComboBoxPI2TypeColor", "Красный", nullptr},
    {"CheckBoxPI2AddLock", "Установить замки", nullptr},
    {"ComboBoxPI2TypeLock", nullptr, nullptr},
    {"SpinEditPI2CntLock", "1", nullptr},
    {"CheckBoxPI2AddHinge", "Установить петли", nullptr},
    {"SpinEditPI2CntHinge", "2", nullptr},
    {"CheckBoxPI2AddHandls", "Установить ручки ", nullptr},
    {"ButtonPI2HandlsType", "Выбрать", nullptr},
    {"PanelPI2HandlsType", nullptr, nullptr},
    {"RadioButtonPI2WoodenHandls", "Деревянные", nullptr},
    {"RadioButtonPI2OtherHandls", "Другие ручки", nullptr},
    {"ComboBoxPI2HandlsType", nullptr, nullptr},
    {"CheckBoxPI2AddLogem", "Установить ложементы", nullptr},
    {"EditPI2InLogem", nullptr, "Затраты на ложементы"},
    {"SpinEditPI2Count", "0", "Кол-во ящиков"},
    {"EditPI2InCostumer", nullptr, "Имя заказчика"},
    {"MemoPI2InComments", nullptr, nullptr},
    {"EditPI2LOut", "1 540", "Наружная длина ящика"},
    {"EditPI2WOut", "840", "Наружная ширина ящика"},
    {"EditPI2HOut", "375", "Наружная высота ящика "},
    {"EditPI2InGlassine", nullptr, "Внутренная площадь ящика"},
    {"EditPI2OutColor", nullptr, "Площадь к покраске"},
    {"EditPI2OutCost", "0", nullptr},
    {"EditPI2OutWeight", "0", nullptr},
};

// A bare page without the main window. Each row's control must exist, and it is checked only for
// what the row gives.
TEST(PageI2Controls, EveryNamedControlWithItsCaptionHintDefaultAndRange) {
    TPageI2 page;
    EXPECT_EQ(page.objectName(), "TabSheetPackI2");
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        // The control is found as a QWidget by its objectName, which is converted from UTF-8.
        auto* w = page.findChild<QWidget*>(QString::fromUtf8(row.name));
        ASSERT_NE(w, nullptr);
        if (row.text) {
            EXPECT_EQ(ShownText(w), QString::fromUtf8(row.text));
        }
        if (row.hint) {
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(row.hint));
        }
        // A row with a range must name a QSpinBox. Otherwise the ASSERT ends the test.
        if (row.maximum > 0) {
            auto* spin = qobject_cast<QSpinBox*>(w);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->minimum(), row.minimum);
            EXPECT_EQ(spin->maximum(), row.maximum);
        }
    }
    // The choices of the lists the form itself fills.
    auto* loader = page.findChild<QComboBox*>("ComboBoxPI2TypeLoader");
    // The loader heights are checked as the form fills the list, in order.
    QStringList heights;
    for (int i = 0; i < loader->count(); ++i)
        heights << loader->itemText(i);
    EXPECT_EQ(heights, QStringList({"25", "50", "75", "100"}));
    auto* colors = page.findChild<QComboBox*>("ComboBoxPI2TypeColor");
    QStringList names;
    for (int i = 0; i < colors->count(); ++i)
        names << colors->itemText(i);
    // The colour choices must equal the shared list AllowedColorNames returns, in its order, not a
    // list written out here.
    EXPECT_EQ(names, AllowedColorNames());
    auto* direction = page.findChild<QGroupBox*>("RadioGroupPI2Belts");
    QStringList directions;
    // findChildren returns the options in the order of creation, so the first option found is the
    // horizontal one.
    for (QRadioButton* r : direction->findChildren<QRadioButton*>())
        directions << r->text();
    EXPECT_EQ(directions, QStringList({"Горизонтальные", "Вериткальные"}));
    // The results are for reading only.
    for (const char* out : {"EditPI2LOut", "EditPI2WOut", "EditPI2HOut", "EditPI2InGlassine",
                            "EditPI2OutColor", "EditPI2OutCost", "EditPI2OutWeight"})
        EXPECT_TRUE(page.findChild<QLineEdit*>(out)->isReadOnly()) << out;
}

class PageI2Test : public PageFixture {
protected:
    // Only the first call in a test opens the window, and only that call's autoCalc takes effect.
    // Later calls just open another type in the same window.
    TBoxDataI2& Open(const QString& bid, bool autoCalc = true) {
        if (!window) {
            OpenWindow(autoCalc);
            messages.clear(); // the window's own start-up notes (no OpenGL offscreen)
        }
        // The reference dynamic_cast throws std::bad_cast if the type's record is not a
        // TBoxDataI2.
        return dynamic_cast<TBoxDataI2&>(OpenType(bid));
    }
    TPageI2* Page() { return Control<TPageI2>("TabSheetPackI2"); }
    // The page's controls are found through the main window, by objectName converted from UTF-8.
    template <typename T> T* C(const char* name) { return Control<T>(QString::fromUtf8(name)); }
    // Clicks the box of a check box or the circle of an option (a click beside its caption
    // does nothing).
    static void ClickMark(QAbstractButton* button) {
        // The click lands 8 pixels from the left edge, halfway down the button, which is on the
        // box or circle.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    bool Vertical() { return C<QRadioButton>("RadioButtonPI2BeltsVert")->isChecked(); }
    QByteArray Bytes(const TBoxDataI2& box) { return box.RecordBytes(); }
    // The record's bytes with NameHandls taken from other (the calculation rewrites it).
    static QByteArray WithNameHandlsOf(QByteArray bytes, const QByteArray& other) {
        // The record bytes are laid out as I2::TMinBoxData, so offsetof locates NameHandls.
        // Copying sizeof(ShortString) bytes from other at that offset makes that field compare
        // equal.
        const int at = offsetof(I2::TMinBoxData, NameHandls);
        bytes.replace(at, sizeof(ShortString), other.mid(at, sizeof(ShortString)));
        return bytes;
    }
};

TEST_F(PageI2Test, ShowingThenReadingACalculatedDesignKeepsEveryInput) {
    // Each type's default design, calculated.
    for (const char* bid : {"II-1", "III", "IV", "VI"}) {
        SCOPED_TRACE(bid);
        TBoxDataI2& box = Open(bid);
        ASSERT_TRUE(box.FCalculated);
        const QByteArray before = Bytes(box);
        ASSERT_TRUE(box.SBD());
        ASSERT_TRUE(box.CBD());
        // Apart from NameHandls, every byte must come back as it was after showing and reading.
        EXPECT_EQ(WithNameHandlsOf(Bytes(box), before), before);
    }

    // A design with every value away from the defaults, in whole millimetres.
    TBoxDataI2& box = Open("VI");
    I2::TMinBoxData& D = box.Data();
    D.BoxL = 1.234L;
    D.BoxW = 0.567L;
    D.BoxH = 0.389L;
    D.BoardW = 0.05L;
    D.BoardL = 0.022L;
    D.BeltsW = 0.06L;
    D.BeltsL = 0.019L;
    // at() picks fixed positions in each catalog group's DIDs, so the catalogs must hold at least
    // that many entries. StapleTypeCID takes the group's last one.
    D.BoardTypeCID = box.DBLinks[CatalogGroup::Boards].DIDs.at(2);
    D.CoverTypeCID = box.DBLinks[CatalogGroup::Sheets].DIDs.at(3);
    D.TapeTypeCID = box.DBLinks[CatalogGroup::Tape].DIDs.at(1);
    D.LockTypeCID = box.DBLinks[CatalogGroup::Locks].DIDs.at(1);
    D.StapleTypeCID = box.DBLinks[CatalogGroup::Staples].DIDs.last();
    D.HandlsTypeCID = 0;
    D.BrdHandls = false;
    D.IDColor = 2;
    // The colour's name is set to match IDColor 2, as PaintColorName gives it.
    D.NameColor = PaintColorName(2);
    D.LoaderTypeCID = 2;
    D.NameLoader = QStringLiteral("75");
    D.LoaderCnt = 3;
    D.BeltsCnt = 2;
    D.AddBeltType = static_cast<uint8_t>(I2::TBeltType::btVert);
    D.AddTape = false;
    D.AddColor = true;
    D.AddLock = true;
    D.AddHinge = true;
    D.AddHandls = false;
    D.AddLogements = true;
    D.AddBelts = true;
    D.AddGlassine = true;
    D.AddLoader = false;
    D.DataLogements = 1500;
    D.Lock_Cnt = 2;
    D.Hinge_Cnt = 3;
    D.BoxCnt = 7;
    D.Comments = QStringLiteral("Хрупкое, не кантовать");
    D.Costumer = QStringLiteral("ООО «Тара»");
    // The varied record is shown first, so PressCalc reads it back from the page and calculates
    // it.
    ASSERT_TRUE(box.SBD());
    PressCalc();
    ASSERT_TRUE(box.FCalculated) << window->Controller().LastProblem().toStdString();
    const QByteArray calculated = Bytes(box);
    // The calculation keeps the inputs that were read: count, sizes and customer.
    EXPECT_EQ(int(D.BoxCnt), 7);
    EXPECT_EQ(D.BoxL, 1.234L);
    EXPECT_EQ(D.BeltsL, 0.019L);
    EXPECT_EQ(D.Costumer.toQString(), "ООО «Тара»");
    ASSERT_TRUE(box.SBD());
    ASSERT_TRUE(box.CBD());
    // A second round trip on the calculated record must again keep every byte except NameHandls.
    EXPECT_EQ(WithNameHandlsOf(Bytes(box), calculated), calculated);
}

TEST_F(PageI2Test, TheOuterSizesPriceAndWeightShowAfterTheCalculation) {
    // With automatic calculation off, the type starts uncalculated, so its result fields still
    // show the form's texts.
    TBoxDataI2& box = Open("III", false);
    EXPECT_FALSE(box.FCalculated);
    // The box count is set before calculating and must still show afterwards.
    C<QSpinBox>("SpinEditPI2Count")->setValue(4);
    PressCalc();
    ASSERT_TRUE(box.FCalculated);
    const I2::TMinBoxData& D = box.Data();
    // The outer sizes are stored in metres. Each is shown as millimetres: multiplied by 1000,
    // converted by FloatToShort, then digit-grouped.
    EXPECT_EQ(C<QLineEdit>("EditPI2LOut")->text(), GroupDigits(FloatToShort(D.BoxExL * 1000)));
    EXPECT_EQ(C<QLineEdit>("EditPI2WOut")->text(), GroupDigits(FloatToShort(D.BoxExW * 1000)));
    EXPECT_EQ(C<QLineEdit>("EditPI2HOut")->text(), GroupDigits(FloatToShort(D.BoxExH * 1000)));
    EXPECT_EQ(C<QLineEdit>("EditPI2OutCost")->text(), FloatToMoney(D.LastCost));
    EXPECT_EQ(C<QLineEdit>("EditPI2OutWeight")->text(), "~" + FloatToStr2(D.Weight) + " кг.");
    EXPECT_GT(D.LastCost, 0);
    EXPECT_EQ(C<QSpinBox>("SpinEditPI2Count")->value(), 4);

    // A design that is not calculated shows no count of boxes.
    box.Data().Calculated = false;
    // Once the record is marked uncalculated, showing it sets the counter to 0.
    box.SBD();
    EXPECT_EQ(C<QSpinBox>("SpinEditPI2Count")->value(), 0);
}

TEST_F(PageI2Test, ReadingStopsAtTheFirstRefusalWithItsCode) {
    // A field gets the text, a drop-down or list loses its choice.
    struct Case {
        const char* control;
        const char* text;
        CBDResult code;
    };
    const Case cases[] = {
        {"EditPI2BoardWidth", "", CBDBadBoard},
        {"EditPI2BeltsDepth", "0", CBDBadBoard},
        {"EditPI2H", "", CBDBadSize},
        {"EditPI2L", "-5", CBDBadSize},
        {"ComboBoxPI2BoardType", nullptr, CBDNoMaterial},
        {"ListBoxPI2TypeCover", nullptr, CBDNoMaterial},
        {"ComboBoxPI2HandlsType", nullptr, CBDNoHandle},
        {"ComboBoxPI2TypeLock", nullptr, CBDNoFastening},
        {"ComboBoxPI2TapeType", nullptr, CBDNoFastening},
        {"ComboBoxPI2TypeStaple", nullptr, CBDNoFastening},
    };
    // The untouched VI design is kept as bytes, so every case starts from the same record.
    TBoxDataI2& box = Open("VI", false);
    const QByteArray design = box.RecordBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        box.SetRecordBytes(design); // the refused reading keeps what it read before
        // The page is shown again from the restored record, undoing the previous case's broken
        // input.
        box.SBD();
        // The customer field is an editable drop-down. Its text "before" would replace the
        // record's "kept" only if the reading reached the customer step.
        C<QComboBox>("EditPI2InCostumer")->setEditText("before");
        box.Data().Costumer = QStringLiteral("kept");
        QWidget* control = C<QWidget>(c.control);
        // The broken input is set according to the control's type. A null text becomes an empty
        // one for fields, and a choice index or row of -1 clears a drop-down or a list.
        if (auto* field = qobject_cast<QLineEdit*>(control))
            field->setText(QString::fromUtf8(c.text));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
        else if (auto* list = qobject_cast<QListWidget*>(control))
            list->setCurrentRow(-1);
        // Each case is refused with its own code, and the customer stays "kept".
        EXPECT_FALSE(box.CBD());
        EXPECT_EQ(Page()->LastReadCode(), c.code);
        // The reading stopped before the last step.
        EXPECT_EQ(box.Data().Costumer.toQString(), "kept");
    }
    // An empty or negative size is refused without a typing warning.
    for (const Message& m : messages)
        ADD_FAILURE() << m.text.toStdString();

    // The calculation command tells the user that the inputs were refused, and which one.
    box.SBD();
    // With the inner width cleared, the calculation command refuses the inputs.
    C<QLineEdit>("EditPI2W")->clear();
    PressCalc();
    EXPECT_FALSE(box.FCalculated);
    // The problem text joins the collection error and the refused field's hint with a newline.
    EXPECT_EQ(window->Controller().LastProblem(),
              "Ошибка при сборе данных.\nВнутренняя ширина ящика");
}

// Automatic calculation is off, so the record keeps the values the type opened with.
TEST_F(PageI2Test, LettersInASizeStopTheReadingAndFocusTheFieldNamedByItsHint) {
    TBoxDataI2& box = Open("II-1", false);
    const long double heightBefore = box.Data().BoxH;
    const long double widthBefore = box.Data().BoxW;
    // Letters go into the height, a new width goes in after it, and the focus is parked on the
    // length.
    auto* height = C<QLineEdit>("EditPI2H");
    height->setText("abc");
    C<QLineEdit>("EditPI2W")->setText("900");
    C<QLineEdit>("EditPI2L")->setFocus();
    // The letters stop the reading with CBDUnreadable. No message is raised, and the refusal is
    // named by the field's hint.
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(Page()->LastReadCode(), CBDUnreadable);
    EXPECT_EQ(Page()->RefusedFieldCaption(), "Внутренняя высота ящика");
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
    // Neither height nor width changes, so the width is read after the height. The focus moves to
    // the refused field.
    EXPECT_EQ(box.Data().BoxH, heightBefore);
    EXPECT_EQ(box.Data().BoxW, widthBefore) << "the fields after it are not read";
    EXPECT_EQ(QApplication::focusWidget(), height);
}

// Each rule says whether the type allows tape and whether it allows the loader.
TEST_F(PageI2Test, EachTypeShowsAndReadsOnlyTheTapeAndRunnersItAllows) {
    struct TypeRule {
        const char* bid;
        bool tape;
        bool loader;
    };
    const TypeRule rules[] = {
        {"II-1", false, true}, {"III", true, true}, {"IV", false, false}, {"VI", true, true}};
    for (const TypeRule& r : rules) {
        SCOPED_TRACE(r.bid);
        // The record asks for both options. Showing it checks and enables only those the type
        // allows.
        TBoxDataI2& box = Open(r.bid, false);
        box.Data().AddTape = true;
        box.Data().AddLoader = true;
        box.SBD();
        auto* tape = C<QCheckBox>("CheckBoxPI2AddTape");
        auto* loader = C<QCheckBox>("CheckBoxPI2AddLoader");
        EXPECT_EQ(tape->isEnabled(), r.tape);
        EXPECT_EQ(tape->isChecked(), r.tape);
        EXPECT_EQ(C<QComboBox>("ComboBoxPI2TapeType")->isEnabled(), r.tape);
        EXPECT_EQ(loader->isEnabled(), r.loader);
        EXPECT_EQ(loader->isChecked(), r.loader);
        EXPECT_EQ(C<QComboBox>("ComboBoxPI2TypeLoader")->isEnabled(), r.loader);
        EXPECT_EQ(C<QSpinBox>("SpinEditPI2CntLoader")->isEnabled(), r.loader);

        // Checked while disabled still reads as not wanted.
        tape->setChecked(true);
        loader->setChecked(true);
        // After the page's reading and the core's rules, the record keeps only the allowed
        // options, even though the check boxes are checked.
        ASSERT_TRUE(box.CBD());
        ASSERT_TRUE(box.PrepareForCalculation());
        EXPECT_EQ(static_cast<bool>(box.Data().AddTape), r.tape);
        EXPECT_EQ(static_cast<bool>(box.Data().AddLoader), r.loader);
    }
}

// Until the user chooses a direction, typing the sizes proposes one: vertical belts while the
// length is at least the height.
TEST_F(PageI2Test, TheBeltDirectionFollowsTheSizesUntilTheUserTouchesIt) {
    Open("III", false);
    TypeInto(C<QLineEdit>("EditPI2H"), "210");
    TypeInto(C<QLineEdit>("EditPI2L"), "1200");
    EXPECT_TRUE(Vertical()) << "length 1200 ≥ height 210";
    TypeInto(C<QLineEdit>("EditPI2L"), "150");
    EXPECT_FALSE(Vertical()) << "length 150 < height 210";
    // Changing the width alone proposes nothing new: the length 150 is still below the height 210.
    TypeInto(C<QLineEdit>("EditPI2W"), "700");
    EXPECT_FALSE(Vertical());
    // Letters in the length propose nothing.
    TypeInto(C<QLineEdit>("EditPI2L"), "12x");
    EXPECT_FALSE(Vertical());

    // The user chooses horizontal himself: typing no longer changes it.
    ClickMark(C<QRadioButton>("RadioButtonPI2BeltsHorz"));
    EXPECT_TRUE(Page()->BeltDirectionTouched());
    TypeInto(C<QLineEdit>("EditPI2L"), "1200");
    EXPECT_FALSE(Vertical());

    // Until the next "Расчет".
    PressCalc();
    // The calculation clears the user's choice, so typing proposes a direction again: 1300 ≥ 210
    // gives vertical belts.
    EXPECT_FALSE(Page()->BeltDirectionTouched());
    TypeInto(C<QLineEdit>("EditPI2L"), "1300");
    EXPECT_TRUE(Vertical());
}

TEST_F(PageI2Test, BeltsPanelAndTheHandlePanel) {
    TBoxDataI2& box = Open("II-1", false);
    auto* belts = C<QCheckBox>("CheckBoxPI2Belts");
    auto* panel = C<QWidget>("PanelPI2Belts");
    // Checking the box shows the belt inputs. A click on its box unchecks it and hides them.
    belts->setChecked(true);
    EXPECT_TRUE(panel->isVisible());
    ClickMark(belts);
    EXPECT_FALSE(panel->isVisible());

    // "Выбрать" opens the handle choice in place of the button.
    auto* choose = C<QPushButton>("ButtonPI2HandlsType");
    auto* handls = C<QWidget>("PanelPI2HandlsType");
    auto* combo = C<QComboBox>("ComboBoxPI2HandlsType");
    ASSERT_GT(combo->count(), 0);
    EXPECT_EQ(choose->text(), "Деревянные") << "the shown design has wooden handles";
    // The click opens the handle panel, 82 pixels high, in place of the button, with the focus
    // inside it.
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_TRUE(handls->isVisible());
    EXPECT_EQ(handls->height(), 82);
    EXPECT_FALSE(choose->isVisible());
    EXPECT_TRUE(handls->isAncestorOf(QApplication::focusWidget()));

    // Choosing a bought handle closes it and names the choice on the button.
    combo->setFocus();
    // setCurrentIndex alone does not emit activated. The signal is emitted by hand to stand for
    // the user's choice.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_TRUE(C<QRadioButton>("RadioButtonPI2OtherHandls")->isChecked());
    EXPECT_FALSE(handls->isVisible());
    EXPECT_TRUE(choose->isVisible());
    EXPECT_EQ(choose->text(), combo->itemText(0));
    EXPECT_EQ(combo->toolTip(), combo->itemText(0));
    // The bought handle reads back as BrdHandls false.
    ASSERT_TRUE(box.CBD());
    EXPECT_FALSE(box.Data().BrdHandls);

    // Leaving the panel for another field closes it as well; the wooden option is named.
    QTest::mouseClick(choose, Qt::LeftButton);
    ClickMark(C<QRadioButton>("RadioButtonPI2WoodenHandls"));
    EXPECT_FALSE(handls->isVisible());
    EXPECT_EQ(choose->text(), "Деревянные");
    QTest::mouseClick(choose, Qt::LeftButton);
    ASSERT_TRUE(handls->isVisible());
    // Moving the focus to a field outside the panel closes it and brings the button back.
    C<QLineEdit>("EditPI2L")->setFocus();
    EXPECT_FALSE(handls->isVisible());
    EXPECT_TRUE(choose->isVisible());
}

TEST_F(PageI2Test, TheBoardListGivesWayToItsDropDownInALowWindow) {
    Open("VI", false);
    auto* pair = C<BoardTypePair>("PanelPI2BoardType");
    auto* list = C<QListWidget>("ListBoxPI2BoardType");
    auto* combo = C<QComboBox>("ComboBoxPI2BoardType");
    // The minimum size is lifted so that the window can be made 560 pixels high.
    window->setMinimumSize(0, 0);
    // Several rounds of events let the resize work its way through the layouts before the views
    // are checked.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    window->resize(976, 900);
    settle();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(combo->isVisible());
    // Above ListMinimumHeight the list is shown. At or below it, the drop-down takes its place.
    EXPECT_GT(list->height(), BoardTypePair::ListMinimumHeight);

    // Choosing in the list chooses the same in the drop-down, with the hint.
    list->setCurrentRow(3);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(list->toolTip(), list->item(3)->text());

    // At 560 pixels the pair falls to the minimum, the drop-down replaces the list, and the choice
    // is kept.
    window->resize(976, 560);
    settle();
    EXPECT_LE(pair->height(), BoardTypePair::ListMinimumHeight);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentIndex(), 3);

    // Making the window tall again brings the list back.
    window->resize(976, 900);
    settle();
    EXPECT_TRUE(list->isVisible());
}

TEST_F(PageI2Test, ADesignTypedByKeysCalculatesAsTheCommandLineCalculator) {
    // The page starts uncalculated, and every input is given by keys.
    TBoxDataI2& box = Open("VI", false);
    TypeInto(C<QLineEdit>("EditPI2L"), "1340");
    TypeInto(C<QLineEdit>("EditPI2W"), "620");
    TypeInto(C<QLineEdit>("EditPI2H"), "455");
    TypeInto(C<QLineEdit>("EditPI2BoardWidth"), "50");
    TypeInto(C<QLineEdit>("EditPI2BeltsDepth"), "20");
    // Another board type, chosen by keys in whichever view is shown.
    auto* list = C<QListWidget>("ListBoxPI2BoardType");
    auto* combo = C<QComboBox>("ComboBoxPI2BoardType");
    // Whichever view is shown takes the keys. Because the two views share one choice, the
    // drop-down's index is checked in both cases.
    QWidget* boards = list->isVisible() ? static_cast<QWidget*>(list) : combo;
    boards->setFocus();
    // Home goes to the first board type, and two Downs reach index 2.
    QTest::keyClick(boards, Qt::Key_Home);
    QTest::keyClick(boards, Qt::Key_Down);
    QTest::keyClick(boards, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), 2);
    // Painting on, in the third colour.
    auto* paint = C<QCheckBox>("CheckBoxPI2AddColor");
    paint->setFocus();
    QTest::keyClick(paint, Qt::Key_Space);
    ASSERT_TRUE(paint->isChecked());
    auto* colour = C<QComboBox>("ComboBoxPI2TypeColor");
    colour->setFocus();
    // Two Downs must reach the third colour, index 2.
    QTest::keyClick(colour, Qt::Key_Down);
    QTest::keyClick(colour, Qt::Key_Down);
    ASSERT_EQ(colour->currentIndex(), 2);
    auto* count = C<QSpinBox>("SpinEditPI2Count");
    count->setFocus();
    // Selecting all, typing, then Tab replaces the counter's value and commits it.
    count->selectAll();
    QTest::keyClicks(count, "3");
    QTest::keyClick(count, Qt::Key_Tab);
    ASSERT_EQ(count->value(), 3);

    PressCalc();
    ASSERT_TRUE(box.FCalculated) << window->Controller().LastProblem().toStdString();
    // The board at index 2 of the list has the DID at position 2 of the Boards group.
    const int32_t boardDID = box.DBLinks[CatalogGroup::Boards].DIDs.at(2);
    QString error;
    // The command-line calculator gets the VI defaults overridden by the typed values. Sizes are
    // in metres, and the belt type is the direction the page proposed.
    const QList<QStringList> expected =
        CalcRows("VI",
                 {{"BoxL", "1.34"},
                  {"BoxW", "0.62"},
                  {"BoxH", "0.455"},
                  {"BoardW", "0.05"},
                  {"BeltsL", "0.02"},
                  {"BoardTypeCID", QString::number(boardDID)},
                  {"AddColor", "1"},
                  {"IDColor", "2"},
                  {"BoxCnt", "3"},
                  // length ≥ height: the page proposed vertical belts
                  {"AddBeltType", "1"}},
                 &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // An empty list is refused before the comparison, so two empty results cannot match.
    ASSERT_FALSE(expected.isEmpty());
    // The parts list in the window must equal the command line's rows exactly.
    EXPECT_EQ(WindowRows(), expected);
}

} // namespace
