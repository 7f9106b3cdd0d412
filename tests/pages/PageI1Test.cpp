// The input page of the board panel boxes (I-1 … I-4), its additional parameters window and
// its timber window: the named controls, showing and reading a design, the page's
// behaviours, and a design typed by keyboard calculated as drevar-calc calculates it.
#include "PageFixture.h"

#include "families/i1/TBoxDataI1.h"
#include "model/CatalogIds.h"
#include "model/NumberText.h"
#include "model/TResultsList.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/pages/common/BoardTypePair.h"
#include "ui/pages/common/NumberField.h"
#include "ui/pages/i1/TFormAdv1.h"
#include "ui/pages/i1/TPageI1.h"
#include "ui/pages/timber/TFormTimber.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

// The caption a control shows: a button's or label's text, a group's title, a window's title.
QString CaptionOf(const QObject* o) {
    // The casts are tried in order: button, label, group box, then any top-level window. A dialog
    // that is none of the first three still yields its window title. Any other control yields an
    // empty string, so a row that expects a caption for it fails.
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow())
        return w->windowTitle();
    return {};
}

// The text a field shows: a line edit's text or a drop-down's chosen text.
QString TextOf(const QObject* o) {
    // Any control that is neither a line edit nor a drop-down yields an empty string, which only
    // matches a row whose default text is empty.
    if (auto* e = qobject_cast<const QLineEdit*>(o))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(o))
        return c->currentText();
    return {};
}

// One row per control, found by objectName. Each null member switches its check off for that row,
// and labelText is read only when label is set.
struct ControlRow {
    const char* name;
    const char* caption; // the control's own caption, or null
    const char* hint;    // tool tip, or null
    const char* text;    // default text, or null
    const char* label;   // objectName of the label naming the field, or null
    const char* labelText;
};

// The controls of the page and its two windows as the page is built, before any design is
// shown on it.
const ControlRow kControls[] = {
    {"GroupBoxPI1Sizes", "Размеры ящика (мм)", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditL", nullptr, "Внутренняя длина ящика", "1100", "LabelPI1L", "Длина"},
    {"SpinEditW", nullptr, "Внутренняя ширина ящика", "500", "LabelPI1W", "Ширина"},
    {"SpinEditH", nullptr, "Внутренняя высота ящика", "300", "LabelPI1H", "Высота"},
    {"SpinEditExL", nullptr, "Наружная длина ящика", "1 540", nullptr, nullptr},
    {"SpinEditExW", nullptr, "Наружная ширина ящика", "840", nullptr, nullptr},
    {"SpinEditExH", nullptr, "Наружная высота ящика ", "375", nullptr, nullptr},
    {"GroupBoxPI1Materials", "Материалы (доска, мм)", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditBoardT", nullptr, "Толщина доски", "25", "LabelPI1BoardT", "Толщина"},
    {"SpinEditBoardW", nullptr, "Ширина доски", "100", "LabelPI1BoardW", "Ширина"},
    {"ComboBoxPI1TypePin", nullptr, "Шпилька", nullptr, nullptr, nullptr},
    {"CheckBoxBelts", "Пояса (мм)", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditBeltT", nullptr, "Толщина пояса", "25", "LabelPI1BeltT", "Толщина"},
    {"SpinEditBeltW", nullptr, "Ширина пояса", "100", "LabelPI1BeltW", "Ширина"},
    {"SpinEditBelts", nullptr, "Кол-во поясов", "2", "LabelPI1Belts", "Количество поясов:"},
    {"EditBeltEx", nullptr, "Рекомендуемое кол-во поясов", "2", nullptr, nullptr},
    {"ComboBoxI1Poloska_Type", nullptr, nullptr, nullptr, "LabelPI1Poloska", "Полоска"},
    {"CheckBoxSide", "Укрепление боковых стенок", nullptr, nullptr, nullptr, nullptr},
    {"ComboBoxSide", nullptr, nullptr, "Укосины", nullptr, nullptr},
    {"CheckBoxKFace", "Укрепление торцевых стенок", nullptr, nullptr, nullptr, nullptr},
    {"ComboBoxKFace", nullptr, nullptr, "Укосины", nullptr, nullptr},
    {"SpinEditSpan", nullptr, nullptr, "50", "LabelPI1Span", "Расстоение между доской:"},
    {"CheckBoxAddGlassine", "Оббить изнутри пергамином", nullptr, nullptr, nullptr, nullptr},
    {"EditGlassV", nullptr, "Внутренная площадь ящика", nullptr, nullptr, nullptr},
    {"CheckBoxAddTape", "Лента", nullptr, nullptr, nullptr, nullptr},
    {"CheckBoxAddLoader", "Под погрузчик", nullptr, nullptr, nullptr, nullptr},
    {"ComboBoxLoaderType", nullptr, nullptr, "25", nullptr, nullptr},
    {"CheckBoxAddColor", "Покраска", nullptr, nullptr, nullptr, nullptr},
    {"ComboBoxColorType", nullptr, nullptr, "Красный", nullptr, nullptr},
    {"EditColorV", nullptr, "Площадь к покраске", nullptr, nullptr, nullptr},
    {"CheckBoxAddLock", "Установить замки", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditLockCnt", nullptr, nullptr, "1", nullptr, nullptr},
    {"CheckBoxAddHinge", "Установить петли", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditHingeCnt", nullptr, nullptr, "2", nullptr, nullptr},
    {"CheckBoxAddHandls", "Установить ручки ", nullptr, nullptr, nullptr, nullptr},
    {"ButtonSetHandls", "Выбрать", nullptr, nullptr, nullptr, nullptr},
    {"RadioButtonWoodenHandls", "Деревянные", nullptr, nullptr, nullptr, nullptr},
    {"RadioButtonOtherHandls", "Другие ручки", nullptr, nullptr, nullptr, nullptr},
    {"CheckBoxAddBlind", "Установить жалюзи", nullptr, nullptr, nullptr, nullptr},
    {"SpinEditBlindCnt", nullptr, nullptr, "2", nullptr, nullptr},
    {"CheckBoxAddLodgements", "Установить ложементы", nullptr, nullptr, nullptr, nullptr},
    {"EditI1Logem", nullptr, "Затраты на ложементы", nullptr, nullptr, nullptr},
    {"CheckBoxAddBox", "Установить коробку", nullptr, nullptr, nullptr, nullptr},
    {"GroupBoxPI1Comments", "Пояснения", nullptr, nullptr, nullptr, nullptr},
    {"EditCostumer", nullptr, "Имя заказчика", nullptr, nullptr, nullptr},
    {"SpinEditBoxCnt", nullptr, "Кол-во ящиков", "0", "LabelPI1BoxCnt", "Кол-во:"},
    {"EditI1Cost", nullptr, nullptr, "0", "LabelPI1Cost", "Стоимость:"},
    {"EditPI1OutWeight", nullptr, nullptr, "0", "LabelPI1Weight", "Вес ящика:"},
    {"LabelPI1Adv", "Дополнительно", nullptr, nullptr, nullptr, nullptr},
    {"LabelPI1Timber", "Настроить брусья", nullptr, nullptr, nullptr, nullptr},
    // The additional parameters window.
    {"TFormAdv1", "Дополнительные параметры", nullptr, nullptr, nullptr, nullptr},
    {"GroupBoxPI1Bottom", "Дно", nullptr, nullptr, nullptr, nullptr},
    {"CheckBoxPI1BottomBoardL", "Установить другую толщину доски дна", nullptr, nullptr, nullptr,
     nullptr},
    {"EditPI1BottomBoardL", nullptr, "Толщина доски (мм)", "25", nullptr, nullptr},
    {"GroupBoxPI1Faces", "Щиты", nullptr, nullptr, nullptr, nullptr},
    {"CheckBoxPI1FaceBoardL", "Установить другую толщину доски торцевых рамок", nullptr, nullptr,
     nullptr, nullptr},
    {"EditPI1FaceBoardL", nullptr, "Толщина доски торцевых стенок (мм)", "25", nullptr, nullptr},
    {"ButtonAdv1Close", "Закрыть", nullptr, nullptr, nullptr, nullptr},
    // The timber window.
    {"TFormTimber", "Настройка бруса", nullptr, nullptr, nullptr, nullptr},
    {"GroupBoxTimberLength", "По длине", nullptr, nullptr, nullptr, nullptr},
    {"GroupBoxTimberWidth", "По ширине", nullptr, nullptr, nullptr, nullptr},
    {"EditLInL", nullptr, "Длина внутреннего бруса", "1200", "LabelTimberIn", "Внутренний брус"},
    {"EditLInW", nullptr, "Ширина внутреннего бруса", "100", nullptr, nullptr},
    {"EditLInH", nullptr, "Высота внутреннего бруса", "100", nullptr, nullptr},
    {"EditLInC", nullptr, "Количество внутреннего бруса", "2", nullptr, nullptr},
    {"EditLOutL", nullptr, "Длина крайних брусов", "1200", "LabelTimberOut", "Крайний брус"},
    {"EditLOutW", nullptr, "Ширина крайних брусов", "100", nullptr, nullptr},
    {"EditLOutH", nullptr, "Высота крайних брусов", "100", nullptr, nullptr},
    {"EditLOutC", nullptr, "Количество крайних брусов", "2", nullptr, nullptr},
    {"EditBoardBottomL", nullptr, "Длина подполозной доски", "300", "LabelBoardBottom",
     "Подполозная доска"},
    {"EditBoardBottomW", nullptr, "Ширина подполозной доски", "100 и 100", nullptr, nullptr},
    {"EditBoardBottomH", nullptr, "Высота подполозной доски", "25", nullptr, nullptr},
    {"EditBoardBottomC", nullptr, "Количество подполозных досок", "4", nullptr, nullptr},
    {"EditWOutL", nullptr, "Длина поперечного бруса", "1200", "LabelTimberInside",
     "Поперечный брус"},
    {"EditWOutW", nullptr, "Ширина поперечного бруса", "100", nullptr, nullptr},
    {"EditWOutH", nullptr, "Высота поперечного бруса", "100", nullptr, nullptr},
    {"EditWOutC", nullptr, "Количество поперечного бруса", "2", nullptr, nullptr},
    {"ButtonTimberClose", "Закрыть", nullptr, nullptr, nullptr, nullptr},
};

// A bare page, built without the main window, is enough here. The rows of both windows are found
// through the page, so findChild, which searches all descendants, must reach the additional
// parameters window and the timber window as children of the page.
TEST(PageI1Controls, EveryNamedControlHasItsCaptionHintAndDefault) {
    TPageI1 page;
    EXPECT_EQ(page.objectName(), "TabSheetPackI1");
    // Each row runs under its own trace, so a failing expectation names the control it came from.
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        QObject* control = page.findChild<QObject*>(row.name);
        // A control that cannot be found ends the test here, before its null pointer is used
        // below.
        ASSERT_NE(control, nullptr);
        if (row.caption) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
        }
        if (row.hint) {
            // A row with a hint is read through QWidget::toolTip, so only rows that name widgets
            // carry a hint.
            EXPECT_EQ(qobject_cast<QWidget*>(control)->toolTip(), QString::fromUtf8(row.hint));
        }
        if (row.text) {
            EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
        }
        if (row.label) {
            // The naming label is found by its own objectName, not through any link from the
            // field, so a renamed label fails here even if it still shows the right text.
            auto* label = page.findChild<QLabel*>(row.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(row.labelText));
        }
    }
    // The belt counter accepts 2 to 100, so a design can never ask for a single belt on this page.
    auto* belts = page.findChild<NumberField*>("SpinEditBelts");
    EXPECT_EQ(belts->minimum(), 2);
    EXPECT_EQ(belts->maximum(), 100);
    // Each entry pairs a one-item list holding the drop-down's objectName with the items it must
    // show, in order. Pairing two QStringLists lets the loop below unpack both with a structured
    // binding.
    const QStringList lists[][2] = {
        {{"ComboBoxSide"}, {"Укосины", "Кресты"}},
        {{"ComboBoxKFace"}, {"Укосины", "Кресты"}},
        {{"ComboBoxLoaderType"}, {"25", "50", "75", "100"}},
        {{"ComboBoxColorType"}, {"Красный", "Зелёный", "Синий", "Жёлтый", "Серый"}}};
    for (const auto& [name, items] : lists) {
        SCOPED_TRACE(name.first().toStdString());
        auto* combo = page.findChild<QComboBox*>(name.first());
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        EXPECT_EQ(shown, items);
    }
    // These fields show values the page derives: timber lengths and counts, the board-bottom
    // width, the outer length and the cost. The user cannot type into them. The fields in the next
    // loop are the timber inputs the user may change.
    for (const char* readOnly : {"EditLInL", "EditLOutL", "EditLOutC", "EditBoardBottomW",
                                 "EditWOutL", "EditWOutC", "SpinEditExL", "EditI1Cost"})
        EXPECT_TRUE(page.findChild<QLineEdit*>(readOnly)->isReadOnly()) << readOnly;
    for (const char* editable : {"EditLInW", "EditLInC", "EditBoardBottomL", "EditWOutW"})
        EXPECT_FALSE(page.findChild<QLineEdit*>(editable)->isReadOnly()) << editable;
}

// Tests that need the main window, opened through the fixture, with the I-1…I-4 page found inside
// it by objectName.
class PageI1Test : public PageFixture {
protected:
    // The page is looked up each time by its objectName, so the reference holds only while the
    // window the fixture opened is alive.
    TPageI1& Page() { return *Control<TPageI1>("TabSheetPackI1"); }
    // Opens the type through the fixture and casts its record. The reference dynamic_cast throws
    // std::bad_cast if the opened type's record is not a TBoxDataI1.
    TBoxDataI1& Box(const QString& bid) { return dynamic_cast<TBoxDataI1&>(OpenType(bid)); }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
    QComboBox* Combo(const char* name) { return Control<QComboBox>(name); }
    QCheckBox* Check(const char* name) { return Control<QCheckBox>(name); }
    // The controller's reading: the page, then the core's rules.
    static bool Collect(TBoxDataI1& box) { return box.CBD() && box.PrepareForCalculation(); }
};

// A design unlike the defaults in every input the page shows, in whole millimetres.
void VaryDesign(TBoxDataI1& box) {
    // The record holds sizes in metres as long double. Every size below is a whole number of
    // millimetres, for example 1.234 for 1234 mm, so showing it in a field and reading it back can
    // reproduce it.
    I1::TMinBoxData& d = box.Data();
    // QList::value gives the second DID of the catalog group, or a default-constructed id when the
    // group has fewer than two entries.
    auto second = [&](int tid) { return box.DBLinks[tid].DIDs.value(1); };
    d.BoxL = 1.234L;
    d.BoxW = 0.777L;
    d.BoxH = 0.455L;
    d.BoardW = 0.12L;
    d.BoardL = 0.022L;
    d.BeltsW = 0.08L;
    d.BeltsL = 0.019L;
    d.SpanSize = 0.035L;
    d.BoxCnt = 7;
    d.BeltsCnt = 4;
    // Each catalog choice takes the group's second entry, so every drop-down moves off its first
    // item.
    d.BoardTypeCID = second(CatalogGroup::Boards);
    d.NailsTypeCID = second(CatalogGroup::Nails);
    d.PoloskaTypeCID = second(CatalogGroup::Strips);
    d.TapeTypeCID = second(CatalogGroup::Tape);
    d.LockTypeCID = second(CatalogGroup::Locks);
    d.PinTypeID = second(CatalogGroup::Studs);
    d.HandlsTypeCID = 1;
    d.BrdHandls = false;
    d.LoaderTypeCID = 2;
    d.IDColor = 3;
    d.SSideType = 1;
    d.SFaceType = 1;
    d.AddBox = true;
    d.AddGlassine = true;
    d.AddTape = false;
    d.AddColor = true;
    d.AddLock = true;
    d.AddHinge = true;
    d.AddHandls = true;
    d.AddBlind = false;
    d.AddLogements = true;
    d.AddBelts = true;
    d.AddSSide = false;
    d.AddSFace = true;
    // The lodgement cost field, EditI1Logem, shows this value while AddLogements is set.
    d.DataLogements = 1500;
    d.Lock_Cnt = 3;
    d.Hinge_Cnt = 4;
    d.Blind_Cnt = 5;
    d.Comments = QStringLiteral("Под станок, не кантовать");
    d.Costumer = QStringLiteral("Лесторг");
    // These thickness choices live in the additional parameters window. Each value is paired with
    // the check box that enables its field.
    d.OwnerBottomBoardLCheck = true;
    d.OwnerBottomBoardL = 0.032L;
    d.OwnerFaceBoardLCheck = true;
    d.OwnerFaceBoardL = 0.04L;
    // The timber window's inputs, given in metres and counts.
    d.TimberInW = 0.08L;
    d.TimberInH = 0.09L;
    d.TimberInCnt = 3;
    d.TimberOutW = 0.11L;
    d.TimberOutH = 0.12L;
    d.TimberOutCnt = 2;
    d.TimberInsideW = 0.07L;
    d.TimberInsideH = 0.06L;
    d.TimberInsideCnt = 5;
    d.BoardBottomC = 6;
    d.BoardBottomH = 0.03L;
    d.BoardBottomL = 0.35L;
}

// On a calculated design, showing it and reading it back changes no byte of the record.
TEST_F(PageI1Test, ShowingThenReadingACalculatedDesignKeepsEveryField) {
    // The window must be open before any type is opened. Box and Page both look controls up inside
    // it.
    OpenWindow();
    // Each type is checked twice: once with its design as opened, then again after VaryDesign has
    // changed every input.
    for (const char* bid : {"I-1", "I-2", "I-3", "I-4"}) {
        for (bool varied : {false, true}) {
            SCOPED_TRACE(std::string(bid) + (varied ? " varied" : " default"));
            TBoxDataI1& box = Box(bid);
            if (varied) {
                VaryDesign(box);
                // The varied design has to pass the core's rules and calculate with code 0. The
                // comparison below is only about calculated records.
                ASSERT_TRUE(box.PrepareForCalculation());
                ASSERT_EQ(box.Calc(), 0);
            }
            // The default pass adds no calculation of its own, so it relies on the type being
            // calculated when it is opened.
            ASSERT_TRUE(box.FCalculated);
            // The raw record bytes are the measure. Any field that showing and reading does not
            // carry through unchanged shows up as a changed byte.
            const QByteArray before = box.RecordBytes();
            // SBD shows the record on the page. Collect then reads it back through the page and
            // the core's rules, as the controller does.
            ASSERT_TRUE(box.SBD());
            ASSERT_TRUE(Collect(box));
            EXPECT_EQ(Page().LastReadCode(), CBDOk);
            const QByteArray after = box.RecordBytes();
            // Comparing byte by byte reports the offset of the first difference, which a
            // whole-array comparison would not give. The loop runs over the length of the snapshot
            // taken before.
            for (int i = 0; i < before.size(); ++i) {
                if (before[i] != after[i]) {
                    ADD_FAILURE() << "first changed byte at offset " << i;
                    break;
                }
            }
            // value(0) gives an empty message when the list is empty, so the failure note can be
            // built either way.
            EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
        }
    }
}

// The type opened here is already calculated, so the fields show results rather than the texts the
// form is built with.
TEST_F(PageI1Test, ShowsTheResultsOfTheCalculationAndNoBoxesWhenNotCalculated) {
    OpenWindow();
    TBoxDataI1& box = Box("I-1");
    const I1::TMinBoxData& d = box.Data();
    ASSERT_TRUE(box.FCalculated);
    // The outer sizes are whole millimetres with a space grouping the thousands. The default inner
    // 1100 × 500 × 300 gives 1240 × 700 × 685 once calculated, replacing the "1 540" the page
    // shows before any design.
    EXPECT_EQ(Edit("SpinEditExL")->text(), "1 240");
    EXPECT_EQ(Edit("SpinEditExW")->text(), "700");
    EXPECT_EQ(Edit("SpinEditExH")->text(), "685");
    // The cost is formatted as money, and the weight as "~", two decimals and " кг.".
    EXPECT_EQ(Edit("EditI1Cost")->text(), FloatToMoney(d.LastCost));
    // The recommended belt count is shown as a plain integer from BeltsCntEx.
    EXPECT_EQ(Edit("EditPI1OutWeight")->text(), "~" + FloatToStr2(d.Weight) + " кг.");
    EXPECT_EQ(Edit("EditBeltEx")->text(), QString::number(d.BeltsCntEx));
    // Before the first calculation the page showed no boxes, and so the design has none.
    EXPECT_EQ(Edit("SpinEditBoxCnt")->text(), "0");
    // A calculated record shows its own count, grouped like the sizes: 1200 becomes "1 200".
    box.Data().BoxCnt = 1200;
    box.SBD();
    EXPECT_EQ(Edit("SpinEditBoxCnt")->text(), "1 200");

    // A record read from the archive is not calculated until it is calculated again.
    box.Data().Calculated = false;
    // With Calculated cleared, SBD shows 0 boxes whatever BoxCnt holds.
    box.SBD();
    EXPECT_EQ(Edit("SpinEditBoxCnt")->text(), "0");
}

// Types I-3 and I-4 stand on runners. The loader option is disabled for them, while the pin
// drop-down and the PanelPI3Logs panel appear only for them.
TEST_F(PageI1Test, TheLoaderIsStoredOnlyForTheTypesWithoutRunners) {
    OpenWindow();
    for (const char* bid : {"I-1", "I-2", "I-3", "I-4"}) {
        SCOPED_TRACE(bid);
        TBoxDataI1& box = Box(bid);
        const bool runners = QString(bid) == "I-3" || QString(bid) == "I-4";
        EXPECT_EQ(Check("CheckBoxAddLoader")->isEnabled(), !runners);
        EXPECT_EQ(Combo("ComboBoxLoaderType")->isEnabled(), !runners);
        EXPECT_EQ(Combo("ComboBoxPI1TypePin")->isVisible(), runners);
        EXPECT_EQ(Control<QWidget>("PanelPI3Logs")->isVisible(), runners);
        // The box is checked even where it is disabled. The reading must still drop the loader for
        // the types on runners.
        Check("CheckBoxAddLoader")->setChecked(true);
        ASSERT_TRUE(Collect(box));
        // The cast to bool compares the stored flag as true or false, whatever integer type holds
        // it.
        EXPECT_EQ(bool(box.Data().AddLoader), !runners);
    }
}

// Only CBD, the page's reading, is called here, without the core's rules, so each refusal code
// comes from the page itself.
TEST_F(PageI1Test, AnEmptySizeFailsTheFirstStepQuietlyAndLettersStopTheReading) {
    OpenWindow();
    TBoxDataI1& box = Box("I-2");
    // BoxL is remembered so the test can show that the typed length below never reaches the
    // record.
    const long double boxL = box.Data().BoxL;
    QLineEdit* boardW = Edit("SpinEditBoardW");
    // A new length is typed first. It would land in BoxL only if the sizes were read before the
    // board.
    Edit("SpinEditL")->setText("2 000");

    // An empty board width is refused quietly, with no message. BoardW is left at 0 and the sizes,
    // read after the boards, stay as they were.
    boardW->setText("");
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(Page().LastReadCode(), CBDBadBoard);
    EXPECT_EQ(box.Data().BoardW, 0);
    EXPECT_EQ(box.Data().BoxL, boxL) << "the step after the failing one is not read";
    EXPECT_TRUE(messages.isEmpty());

    // Letters are no size at all: the reading stops there, and the failed calculation's
    // one message names the field.
    boardW->setText("abc");
    // Letters stop the reading with CBDUnreadable, and BoardW and BoxL are left as the empty case
    // left them.
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(Page().LastReadCode(), CBDUnreadable);
    EXPECT_EQ(box.Data().BoardW, 0);
    EXPECT_EQ(box.Data().BoxL, boxL);
    EXPECT_TRUE(messages.isEmpty());
    // The refused field takes the focus. Its tool tip serves as the caption that names it,
    // matching the hint in kControls.
    EXPECT_TRUE(boardW->hasFocus());
    EXPECT_EQ(Page().RefusedFieldCaption(), "Ширина доски");

    // A valid board width and a zero height get past the board step. The zero is then caught by
    // the size step as CBDBadSize, which shows that the boards are read before the sizes.
    Edit("SpinEditH")->setText("0");
    boardW->setText("100");
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(Page().LastReadCode(), CBDBadSize);
}

// The timber window belongs to the page and is fetched once. Its visibility is checked after each
// attempt to open it.
TEST_F(PageI1Test, TheTimberWindowOpensOnlyForTheTypesOnRunners) {
    OpenWindow();
    TFormTimber& timber = Page().TimberWindow();
    // The types without runners get a prompt instead of the window. Prompts are cleared before
    // each attempt, so exactly one is expected from it.
    for (const char* bid : {"I-1", "I-2"}) {
        SCOPED_TRACE(bid);
        // The returned record is not needed; opening the type is what matters.
        Box(bid);
        prompts.clear();
        Page().OpenTimberWindow();
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].title, "Упс");
        EXPECT_EQ(prompts[0].text, "Вы ещё не выбрали ящик.");
        EXPECT_FALSE(timber.isVisible());
    }

    TBoxDataI1& box = Box("I-3");
    prompts.clear();
    Edit("SpinEditL")->setText("2000"); // typed, not yet calculated: the window uses it
    Page().OpenTimberWindow();
    // For I-3 there is no prompt. The window opens and derives its lengths from the page fields as
    // they stand.
    EXPECT_TRUE(prompts.isEmpty());
    ASSERT_TRUE(timber.isVisible());
    // 2000 + 2 x 100 + 2 x 25 + 2 x 25 mm.
    EXPECT_EQ(timber.Field("EditLInL")->text(), "2 300,00");
    EXPECT_EQ(timber.Field("EditLOutL")->text(), "2 300,00");
    EXPECT_EQ(timber.Field("EditWOutL")->text(), "600,00");
    // Opening the window reads the typed length but leaves the page field's text as typed, without
    // regrouping it.
    EXPECT_EQ(Edit("SpinEditL")->text(), "2000");

    // The board-bottom width names the inner timber width together with the other width, 100,
    // while they differ. Once both are 100, as below, it shows the single value.
    timber.Field("EditLInW")->setText("80");
    EXPECT_EQ(timber.Field("EditBoardBottomW")->text(), "100 и 80");
    timber.Field("EditLInC")->setText("3");
    // Closing the window writes its inputs into the record, without any calculation: 80 mm becomes
    // 0.08 m.
    QTest::mouseClick(timber.findChild<QPushButton*>("ButtonTimberClose"), Qt::LeftButton);
    EXPECT_FALSE(timber.isVisible());
    EXPECT_EQ(box.Data().TimberInW, 0.08L);
    EXPECT_EQ(box.Data().TimberInCnt, 3);
    // The derived board-bottom width keeps following the inputs while the window is hidden.
    timber.Field("EditLInW")->setText("100");
    EXPECT_EQ(timber.Field("EditBoardBottomW")->text(), "100");

    // A type id that the page does not know gets its own prompt instead of the "not chosen" one.
    window->Controller().CurrentBID = "IX";
    prompts.clear();
    Page().OpenTimberWindow();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text,
              "Тип ящика не определён. Запомните порядок действий и сообщите мне.");
}

TEST_F(PageI1Test, ABracingChoiceChecksItsBox) {
    OpenWindow();
    TBoxDataI1& box = Box("I-1");
    // The record has no side bracing but names bracing type 1. Showing it selects that type in the
    // drop-down and leaves the box unchecked.
    box.Data().AddSSide = false;
    box.Data().SSideType = 1;
    box.SBD();
    QCheckBox* side = Check("CheckBoxSide");
    QComboBox* sides = Combo("ComboBoxSide");
    EXPECT_FALSE(side->isChecked()) << "showing a design is no choice";
    EXPECT_EQ(sides->currentText(), "Кресты");

    // Changing the choice by keyboard counts as the user choosing bracing, and it checks the box.
    sides->setFocus();
    QTest::keyClick(sides, Qt::Key_Up);
    EXPECT_EQ(sides->currentText(), "Укосины");
    EXPECT_TRUE(side->isChecked());
    // Even after the box is cleared by hand, a new choice checks it again, and the drop-down's
    // hint follows the chosen text.
    side->setChecked(false);
    QTest::keyClick(sides, Qt::Key_Down);
    EXPECT_EQ(sides->currentText(), "Кресты");
    EXPECT_EQ(sides->toolTip(), "Кресты");
    EXPECT_TRUE(side->isChecked());
    // The reading keeps both the checked box and type 1.
    ASSERT_TRUE(Collect(box));
    EXPECT_TRUE(box.Data().AddSSide);
    EXPECT_EQ(box.Data().SSideType, 1);
}

TEST_F(PageI1Test, BeltsPanelHandlesPanelAndTheRecommendedBelts) {
    OpenWindow();
    Box("I-1");
    QCheckBox* belts = Check("CheckBoxBelts");
    QWidget* body = Control<QWidget>("PanelPI1BeltsBody");
    // The I-1 design as opened has belts, so the belt inputs are shown.
    ASSERT_TRUE(belts->isChecked());
    EXPECT_TRUE(body->isVisible());
    // Turning the belts off hides their inputs and disables the loader option. Turning them on
    // again enables it.
    belts->click();
    EXPECT_FALSE(body->isVisible());
    EXPECT_FALSE(Check("CheckBoxAddLoader")->isEnabled());
    belts->click();
    EXPECT_TRUE(Check("CheckBoxAddLoader")->isEnabled());

    // Clicking the recommended count copies whatever it shows into the belt counter.
    Edit("EditBeltEx")->setText("5");
    QTest::mouseClick(Edit("EditBeltEx"), Qt::LeftButton);
    EXPECT_EQ(Edit("SpinEditBelts")->text(), "5");
}

// The handles button opens its panel however the user presses it: a mouse click (which
// gives the button the focus first) or Tab to it and Space; a bought handle chosen by
// keyboard closes the panel again and names the button.
TEST_F(PageI1Test, TheHandlesPanelOpensByMouseAndByKeyboard) {
    // Before the panel opens, the I-1 design shows wooden handles, so the button carries that
    // option's caption rather than the form's "Выбрать".
    OpenWindow();
    Box("I-1");
    auto* button = Control<QPushButton>("ButtonSetHandls");
    QWidget* panel = Control<QWidget>("PanelHandlsType");
    QComboBox* handles = Combo("ComboBoxHandlsType");
    EXPECT_EQ(button->text(), "Деревянные");
    // Each way of pressing is a named callable. Both run through the same checks in the loop.
    const struct {
        const char* way;
        std::function<void()> press;
    } ways[] = {
        {"Tab and Space",
         [&] {
             // From the handles check box a single Tab must land on the button, so the button
             // comes right after it in the tab order. A failing ASSERT here returns from this
             // lambda only.
             Check("CheckBoxAddHandls")->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), button);
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"mouse", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    // The ways run in order: keyboard first, then mouse. Each starts from wooden handles and must
    // end with a bought handle chosen.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The drop-down's list of the way before took the activation with it.
        window->activateWindow();
        // Key presses go to the active window, so each way waits until the main window is active
        // again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Resetting to wooden handles makes the later choice of a bought handle a change that the
        // test can observe.
        Control<QRadioButton>("RadioButtonWoodenHandls")->setChecked(true);
        way.press();
        // Pending events are processed so the panel has opened before its visibility and the focus
        // are checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(panel->isVisible());
        // While open, the panel takes the button's place, and the focus is inside the panel.
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));

        handles->setFocus();
        // F4 opens the drop-down's list, and Return in that list chooses its current item. That
        // choice selects "Другие ручки", closes the panel, and puts the handle's name on the
        // button.
        QTest::keyClick(handles, Qt::Key_F4);
        ASSERT_TRUE(handles->view()->isVisible());
        QTest::keyClick(handles->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Control<QRadioButton>("RadioButtonOtherHandls")->isChecked());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), handles->currentText());
    }
}

// The board type list needs more than 100 pixels; a lower window shows the drop-down.
TEST_F(PageI1Test, TheBoardListGivesWayToItsDropDownInALowWindow) {
    // The list and the drop-down are two views of one board-type choice, inside BoardTypePair.
    OpenWindow();
    Box("I-1");
    // The window's minimum size is lifted so that it can be made 620 pixels high.
    window->setMinimumSize(0, 0);
    auto* pair = Control<BoardTypePair>("PanelPI1BoardType");
    QListWidget* list = Control<QListWidget>("ListBoxBoardType");
    QComboBox* combo = Combo("ComboBoxBoardType");

    // At 1100 pixels high the list has more than 100 pixels and is shown in place of the
    // drop-down.
    window->resize(976, 1100);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(combo->isVisible());
    EXPECT_GT(list->height(), 100);
    // The click lands at the centre of the third item, in viewport coordinates. The drop-down
    // follows to index 2, and the list's hint becomes that item's text.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(list->toolTip(), list->item(2)->text());

    // At 620 pixels the pair has 100 pixels or fewer, so the drop-down replaces the list and keeps
    // the same choice.
    window->resize(976, 620);
    QCoreApplication::processEvents();
    EXPECT_LE(pair->height(), 100);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(PageI1Test, TheAdvancedWindowHoldsTheOtherThicknesses) {
    OpenWindow();
    TBoxDataI1& box = Box("I-1");
    // A click on the "Дополнительно" label opens the window, and the window is modal.
    QTest::mouseClick(Control<QLabel>("LabelPI1Adv"), Qt::LeftButton);
    TFormAdv1& adv = Page().AdvancedWindow();
    ASSERT_TRUE(adv.isVisible());
    EXPECT_TRUE(adv.isModal());
    auto* bottom = adv.findChild<QCheckBox*>("CheckBoxPI1BottomBoardL");
    auto* thickness = adv.findChild<QLineEdit*>("EditPI1BottomBoardL");
    // The bottom thickness field is enabled only while its check box is checked.
    EXPECT_FALSE(thickness->isEnabled());
    bottom->click();
    EXPECT_TRUE(thickness->isEnabled());
    // 32 mm is typed. After the window is closed, the reading must yield exactly the long double
    // 0.032.
    thickness->setText("32");
    QTest::mouseClick(adv.findChild<QPushButton*>("ButtonAdv1Close"), Qt::LeftButton);
    EXPECT_FALSE(adv.isVisible());
    ASSERT_TRUE(Collect(box));
    EXPECT_TRUE(box.Data().OwnerBottomBoardLCheck);
    EXPECT_EQ(box.Data().OwnerBottomBoardL, 0.032L);
}

// A design typed by keyboard and calculated by "Расчет" gives the parts list and price that
// drevar-calc gives for the same values.
TEST_F(PageI1Test, ADesignTypedByKeyboardCalculatesAsTheCommandLineDoes) {
    // TypeInto presses the keys into each field, so the page handles the values as it handles a
    // user typing them.
    OpenWindow();
    TBoxDataI1& box = Box("I-1");
    TypeInto(Edit("SpinEditL"), "1480");
    TypeInto(Edit("SpinEditW"), "730");
    TypeInto(Edit("SpinEditH"), "615");
    TypeInto(Edit("SpinEditBoardT"), "22");
    // The typed length is regrouped to "1 480" once it is entered.
    EXPECT_EQ(Edit("SpinEditL")->text(), "1 480");

    // One Down moves the nails choice to index 1. The same index in the Nails DIDs gives the id
    // that is handed to the command-line calculator.
    QComboBox* nails = Combo("ComboBoxI1Nails_Type");
    nails->setFocus();
    QTest::keyClick(nails, Qt::Key_Down);
    ASSERT_EQ(nails->currentIndex(), 1);
    const int32_t nailsDID = box.DBLinks[CatalogGroup::Nails].DIDs[1];

    TypeInto(Edit("SpinEditBoxCnt"), "3");
    QCheckBox* colour = Check("CheckBoxAddColor");
    colour->setFocus();
    // Space toggles the focused check box, which turns painting on.
    QTest::keyClick(colour, Qt::Key_Space);
    ASSERT_TRUE(colour->isChecked());

    // PressCalc goes through the calculation command. Neither a prompt nor a message may appear,
    // and the type must end up calculated.
    PressCalc();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.value(0).text.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
    ASSERT_TRUE(box.FCalculated);

    QString error;
    // CalcRows runs the command-line calculator on the I-1 defaults, overridden by these values.
    // Sizes are given in metres with a dot, 1480 mm as "1.48". Any failure of the run is written
    // to error.
    const QList<QStringList> expected = CalcRows("I-1",
                                                 {{"BoxL", "1.48"},
                                                  {"BoxW", "0.73"},
                                                  {"BoxH", "0.615"},
                                                  {"BoardL", "0.022"},
                                                  {"NailsTypeCID", QString::number(nailsDID)},
                                                  {"AddColor", "1"},
                                                  {"BoxCnt", "3"}},
                                                 &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QList<QStringList> shown = WindowRows();
    // More than 10 rows are required, so two short or empty lists cannot match each other by
    // chance.
    ASSERT_GT(expected.size(), 10);
    ASSERT_EQ(shown.size(), expected.size());
    // Rows are compared one by one, so a failure names the first row that differs.
    for (int r = 0; r < shown.size(); ++r)
        EXPECT_EQ(shown[r], expected[r]) << "row " << r;
    EXPECT_EQ(Edit("EditI1Cost")->text(), FloatToMoney(box.Data().LastCost));
    // With painting on, the calculation fills in the area to be painted.
    EXPECT_NE(Edit("EditColorV")->text(), "");
}

} // namespace
