// The input page of the framed and nailed boxes: its controls, reading and showing a design
// through the widgets, the per-type parts of the page, the belts panel, the window of
// additional parameters, and a design typed in by keyboard calculated as the command-line
// calculator calculates it.
#include "PageFixture.h"

#include "data/DefaultCatalog.h"
#include "families/i4/CBDRulesI4.h"
#include "families/i4/FieldTableI4.h"
#include "families/i4/TBoxDataI4.h"
#include "model/AllowedColors.h"
#include "model/CatalogIds.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "model/TResultsList.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"
#include "ui/pages/common/NumberField.h"
#include "ui/pages/i4/TFormAdvSets.h"
#include "ui/pages/i4/TPageI4.h"
#include "ui/pages/timber/TFormTimber.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using I4::TMinBoxData;

namespace {

// The window at its smallest size with a type of the family open on the page.
class PageI4Test : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        OpenWindow();
        window->resize(976, 720);
        page = window->findChild<TPageI4*>(QStringLiteral("TabSheetPackI4"));
        ASSERT_NE(page, nullptr);
    }

    TBoxController& Controller() { return window->Controller(); }
    // Opens a type on its page (calculated at once, as "Авторасчет" is on).
    TBoxDataI4& Open(const QString& bid) { return dynamic_cast<TBoxDataI4&>(OpenType(bid)); }
    void Calculate() { Controller().ActionCalcExecute(); }

    template <typename W> W* Child(const char* name) {
        return Control<W>(QString::fromLatin1(name));
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QCheckBox* Check(const char* name) { return Child<QCheckBox>(name); }
    QSpinBox* Spin(const char* name) { return Child<QSpinBox>(name); }
    QCheckBox* ExcludeInFrame() const { return page->AdvSets()->ExcludeInFrame(); }

    // The warnings of reading the fields (the 3D view may report its own start too).
    QStringList Warnings() const {
        QStringList texts;
        for (const Message& m : messages)
            if (m.text.startsWith(QStringLiteral("Ошибка в значении")))
                texts << m.text;
        return texts;
    }
    QStringList PromptTexts() const {
        QStringList texts;
        for (const PromptRequest& p : prompts)
            texts << p.text;
        return texts;
    }

    TPageI4* page = nullptr;
};

// The input fields of the record: what the page reads (the computed ones are left out).
const char* const kInputFields[] = {
    "Costumer",
    "BoardW",
    "BoardL",
    "BoxW",
    "BoxL",
    "BoxH",
    "BeltsFC",
    "BeltsSC",
    "BoardTypeID",
    "CoverTypeID",
    "NailsTypeID",
    "TypeIDBand",
    "NameBand",
    "PinTypeID",
    "NameColor",
    "IDColor",
    "StrengType",
    "SpanSize",
    "BoxCnt",
    "CommentsB",
    "CommentsT",
    "CommentsS",
    "CommentsF",
    "BoardTopFrameD",
    "ExcludeInFrame",
    "AddGlassineBottom",
    "AddGlassineTop",
    "AddGlassineFace",
    "AddGlassineSide",
    "AddColor",
    "AddLogements",
    "DataLogements",
    "AddHorzBeltsF",
    "HorzBeltsFCnt",
    "AddVertBeltsF",
    "VertBeltsFCnt",
    "AddHorzBeltsS",
    "HorzBeltsSCnt",
    "AddVertBeltsS",
    "VertBeltsSCnt",
    "AddVertBeltsT",
    "VertBeltsTCnt",
};

// The fields VaryDesign sets that every type keeps as they are.
const char* const kVariedFields[] = {
    "Costumer",
    "BoardW",
    "BoardL",
    "BoxW",
    "BoxL",
    "BoxH",
    "BeltsFC",
    "BeltsSC",
    "BoardTypeID",
    "NailsTypeID",
    "NameColor",
    "IDColor",
    "StrengType",
    "SpanSize",
    "BoxCnt",
    "CommentsB",
    "CommentsS",
    "BoardTopFrameD",
    "AddGlassineBottom",
    "AddGlassineTop",
    "AddGlassineFace",
    "AddGlassineSide",
    "AddColor",
    "AddLogements",
    "DataLogements",
};

// The names of the given fields whose bytes differ between two records.
template <size_t N>
QStringList ChangedFields(const char* const (&names)[N], const QByteArray& before,
                          const QByteArray& after) {
    QStringList changed;
    for (const char* name : names) {
        const FieldDef* def = nullptr;
        for (const FieldDef& f : I4FieldTable())
            if (std::strcmp(f.name, name) == 0)
                def = &f;
        EXPECT_NE(def, nullptr) << name;
        if (!def)
            continue;
        if (def->kind == FieldKind::Str) {
            // A short text: its length byte and the characters it holds.
            const int length = static_cast<uint8_t>(before[def->offset]);
            if (before.mid(def->offset, 1 + length) != after.mid(def->offset, 1 + length))
                changed << name;
        } else if (before.mid(def->offset, def->size) != after.mid(def->offset, def->size)) {
            changed << name;
        }
    }
    return changed;
}

// A varied design in whole millimetres, put into the record as a stored design would be.
void VaryDesign(TBoxDataI4& box) {
    TMinBoxData& BD = box.Data();
    const auto& boards = box.DBLinks[CatalogGroup::Boards].DIDs;
    const auto& nails = box.DBLinks[CatalogGroup::Nails].DIDs;
    BD.BoxL = 1234 / 1000.0L;
    BD.BoxW = 876 / 1000.0L;
    BD.BoxH = 543 / 1000.0L;
    BD.BoardW = 120 / 1000.0L;
    BD.BoardL = 22 / 1000.0L;
    BD.SpanSize = 15 / 1000.0L;
    BD.BoardTopFrameD = 30 / 1000.0L;
    BD.BoardTypeID = boards.value(1, boards.value(0));
    BD.NailsTypeID = nails.value(nails.size() - 1);
    BD.BoxCnt = 7;
    BD.StrengType = 2;
    BD.BeltsFC = 3;
    BD.BeltsSC = 4;
    BD.IDColor = 2;
    BD.NameColor = PaintColorName(2);
    BD.AddColor = true;
    BD.AddLogements = true;
    BD.DataLogements = 1500;
    BD.AddGlassineTop = true;
    BD.AddGlassineBottom = false;
    BD.AddGlassineFace = true;
    BD.AddGlassineSide = false;
    BD.HorzBeltsFCnt = 2;
    BD.VertBeltsSCnt = 3;
    BD.VertBeltsTCnt = 4;
    BD.BoardBottomC = 5;
    BD.BoardBottomH = 30 / 1000.0L;
    BD.BoardBottomL = 350 / 1000.0L;
    BD.TimberInsideW = 90 / 1000.0L;
    BD.TimberInsideH = 80 / 1000.0L;
    BD.TimberInsideCnt = 3;
    BD.TimberOutW = 120 / 1000.0L;
    BD.TimberOutH = 110 / 1000.0L;
    BD.TimberOutCnt = 2;
    BD.TimberInW = 100 / 1000.0L;
    BD.TimberInH = 95 / 1000.0L;
    BD.TimberInCnt = 1;
    BD.CommentsB = QStringLiteral("дно: по чертежу");
    BD.CommentsS = QStringLiteral("боковины");
    BD.Costumer = QStringLiteral("ООО Ромашка");
}

} // namespace

// --- the controls ---

// Every control named for the page: class, caption or hint, default text and range, as a
// fresh page shows them.
TEST(PageI4Controls, EveryNamedControlWithItsCaptionHintDefaultAndRange) {
    TPageI4 page;
    struct Row {
        const char* name;
        const char* caption; // text of a label, check box, button; title of a group
        const char* hint;    // tool tip
        const char* text;    // default text (line edits) or value (spin boxes)
        int minimum = 0, maximum = -1;
    };
    const Row rows[] = {
        {"ComboBoxPI4Costumer", nullptr, "Имя заказчика", ""},
        {"SpinEditPI4InCount", nullptr, "Кол-во ящиков", "0", 0, 65535},
        {"EditPI4L", nullptr, "Внутренняя длина ящика", "1200"},
        {"EditPI4W", nullptr, "Внутренняя ширина ящика", "810"},
        {"EditPI4H", nullptr, "Внутренняя высота ящика", "210"},
        {"EditPI4OutL", nullptr, "Наружная длина ящика", "1 540"},
        {"EditPI4OutW", nullptr, "Наружная ширина ящика", "840"},
        {"EditPI4OutH", nullptr, "Наружная высота ящика ", "375"},
        {"EditPI4BoardD", nullptr, "Толщина доски", "25"},
        {"EditPI4BoardW", nullptr, "Ширина доски", "45"},
        {"ComboBoxPI4TypeNeils", nullptr, "Гвозди", nullptr},
        {"ComboBoxPI4TypeBoard", nullptr, "Тип древесины", nullptr},
        {"ComboBoxPI4TypeCover", nullptr, "Тип покрытия", nullptr},
        {"EditPI4TypeCover", nullptr, "Тип покрытия (зависит от типа ящика)", " Доска"},
        {"LabelPI4TypeBand", "Полоска", nullptr, nullptr},
        {"ComboBoxPI4TypePin", nullptr, "Шпилька", nullptr},
        {"EditPI4SpanSize", nullptr, "Промежуток между доской настила", "0"},
        {"EditPI4TopFrameSize", nullptr, "Толщина рамки крышки", "25"},
        {"ButtonTimberSet", "Настроить", nullptr, nullptr},
        {"CheckBoxPI4AddColor", "Покраска", nullptr, nullptr},
        {"ComboBoxPI4TypeColor", nullptr, "Цвет", nullptr},
        {"EditPI4OutSIn", nullptr, "Площадь к покраске", ""},
        {"CheckBoxPI4AddLogem", "Установить ложементы", nullptr, nullptr},
        {"EditPI4InCostLogem", nullptr, "Затраты на ложементы", nullptr},
        {"CheckBoxPI4AddGlassineT", "Оббить пергамином крышку", nullptr, nullptr},
        {"CheckBoxPI4AddGlassineB", "Оббить пергамином дно", nullptr, nullptr},
        {"CheckBoxPI4AddGlassineF", "Оббить пергамином торц. щиты", nullptr, nullptr},
        {"CheckBoxPI4AddGlassineS", "Оббить пергамином бок. щиты", nullptr, nullptr},
        {"EditPI4OutTGls", nullptr, nullptr, ""},
        {"EditPI4OutBGls", nullptr, nullptr, ""},
        {"EditPI4OutFGls", nullptr, nullptr, ""},
        {"EditPI4OutSGls", nullptr, nullptr, ""},
        {"RadioGroupPI4Cross", "Кресты и укосины", nullptr, nullptr},
        {"EditPI4CntFBelts", nullptr, "торец", "1", 0, 65535},
        {"EditPI4CntSBelts", nullptr, "боковина", "2", 0, 65535},
        {"LabelPI4BeltsSpace", "расстояние между поясами 400 и 700 мм", nullptr, nullptr},
        {"EditPI4OutCost", nullptr, "Стоимость:", "0"},
        {"EditPI4OutWeight", nullptr, "Вес ящика:", "0"},
        {"CheckBoxPI4AddHorzBeltsF", "Установить горизонтальные пояса", nullptr, nullptr},
        {"CheckBoxPI4AddVertBeltsF", "Установить вертикальные пояса", nullptr, nullptr},
        {"CheckBoxPI4AddHorzBeltsS", "Установить горизонтальные пояса", nullptr, nullptr},
        {"CheckBoxPI4AddVertBeltsS", "Установить вертикальные пояса", nullptr, nullptr},
        {"CheckBoxPI4AddVertBeltsT", "Установить вертикальные пояса", nullptr, nullptr},
        {"SpinEditPI4HorzBeltsF", nullptr, nullptr, "1", 0, 65535},
        {"SpinEditPI4VertBeltsF", nullptr, nullptr, "1", 0, 65535},
        {"SpinEditPI4HorzBeltsS", nullptr, nullptr, "1", 0, 65535},
        {"SpinEditPI4VertBeltsS", nullptr, nullptr, "1", 0, 65535},
        {"SpinEditPI4VertBeltsT", nullptr, nullptr, "1", 0, 65535},
        {"ButtonPI4BeltsOpen", "Редактировать пояса", nullptr, nullptr},
        {"LabelPI4BeltsNote", "нажмите \"Редактировать\", чтобы открыть панель поясов", nullptr,
         nullptr},
        {"LabelCloseBeltsPanel", "Закрыть", nullptr, nullptr},
        {"LabelPI4Adv", "Дополнительно", nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* w = page.findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr);
        if (r.caption) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(w))
                caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                caption = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                caption = group->title();
            EXPECT_EQ(caption, QString::fromUtf8(r.caption));
        }
        if (r.hint) {
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(r.hint));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && r.text) {
            EXPECT_EQ(edit->text(), QString::fromUtf8(r.text));
        }
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && r.text) {
            EXPECT_EQ(combo->currentText(), QString::fromUtf8(r.text));
        }
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            EXPECT_EQ(spin->value(), QString::fromLatin1(r.text).toInt());
            EXPECT_EQ(spin->minimum(), r.minimum);
            EXPECT_EQ(spin->maximum(), r.maximum);
        }
        if (auto* number = qobject_cast<NumberField*>(w); number && r.maximum >= r.minimum) {
            EXPECT_EQ(number->minimum(), r.minimum);
            EXPECT_EQ(number->maximum(), r.maximum);
        }
    }

    // The glassine boxes start checked, the belt boxes too; "Нет" is the bracing choice.
    for (const char* name :
         {"CheckBoxPI4AddGlassineT", "CheckBoxPI4AddGlassineB", "CheckBoxPI4AddGlassineF",
          "CheckBoxPI4AddGlassineS", "CheckBoxPI4AddHorzBeltsF", "CheckBoxPI4AddVertBeltsF",
          "CheckBoxPI4AddHorzBeltsS", "CheckBoxPI4AddVertBeltsS", "CheckBoxPI4AddVertBeltsT"})
        EXPECT_TRUE(page.findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked()) << name;
    const QList<QRadioButton*> cross =
        page.findChild<QGroupBox*>(QStringLiteral("RadioGroupPI4Cross"))
            ->findChildren<QRadioButton*>();
    ASSERT_EQ(cross.size(), 3);
    EXPECT_EQ(cross[0]->text(), "Нет");
    EXPECT_EQ(cross[1]->text(), "Укосины");
    EXPECT_EQ(cross[2]->text(), "Кресты");
    EXPECT_TRUE(cross[0]->isChecked());

    // The colours of the program replace the drop-down's design-time items.
    auto* colors = page.findChild<QComboBox*>(QStringLiteral("ComboBoxPI4TypeColor"));
    ASSERT_EQ(colors->count(), 5);
    EXPECT_EQ(colors->itemText(0), "Красный");
    EXPECT_EQ(colors->itemText(4), "Серый");

    const QStringList notes = {"Дно", "Крышка", "Торцев. щит", "Боков. щит"};
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("PageControlPI4Comments"));
    ASSERT_EQ(tabs->count(), 4);
    const char* memos[] = {"MemoPI4InCommentsB", "MemoPI4InCommentsT", "MemoPI4InCommentsF",
                           "MemoPI4InCommentsS"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->tabText(i), notes[i]);
        EXPECT_NE(tabs->widget(i)->findChild<QPlainTextEdit*>(QString::fromLatin1(memos[i])),
                  nullptr);
    }

    // The belts panel starts hidden; the window of additional parameters has its check box.
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("PanelPI4Belts"))->isHidden());
    TFormAdvSets* adv = page.AdvSets();
    EXPECT_EQ(adv->windowTitle(), "Дополнительные параметры");
    EXPECT_EQ(adv->ExcludeInFrame()->objectName(), "CheckBoxPI4ExcludeInFrame");
    EXPECT_EQ(adv->ExcludeInFrame()->text(), "Убрать внутреннюю рамку щитов");
    EXPECT_FALSE(adv->ExcludeInFrame()->isChecked());
}

// --- reading and showing ---

// On a calculated design, showing the record and reading it back changes no input field:
// the default design and a varied one of each type.
TEST_F(PageI4Test, ShowingThenReadingACalculatedDesignKeepsEveryInput) {
    for (const QString bid : {"VIII-1", "VIII-2", "VII-1"}) {
        SCOPED_TRACE(bid.toStdString());
        for (const bool varied : {false, true}) {
            SCOPED_TRACE(varied ? "varied" : "default");
            TBoxDataI4& box = Open(bid);
            if (varied) {
                VaryDesign(box);
                box.SBD();
            }
            const QByteArray shown = box.RecordBytes();
            // The count shown by a never calculated design is 0: give it one.
            Spin("SpinEditPI4InCount")->setValue(box.Data().BoxCnt);
            Calculate();
            ASSERT_TRUE(box.FCalculated) << Controller().LastProblem().toStdString();
            const QByteArray calculated = box.RecordBytes();
            // What was shown came back through the page into the calculation.
            EXPECT_EQ(ChangedFields(kVariedFields, shown, calculated).join(' ').toStdString(), "");
            ASSERT_TRUE(box.SBD());
            ASSERT_TRUE(box.CBD());
            EXPECT_EQ(
                ChangedFields(kInputFields, calculated, box.RecordBytes()).join(' ').toStdString(),
                "");
            EXPECT_EQ(page->LastReadCode(), 0);
        }
    }
    EXPECT_EQ(Warnings().join('\n').toStdString(), "");
}

// After "Расчет" the page shows the outer sizes, cost and weight of the record.
TEST_F(PageI4Test, CalculationShowsOuterSizesCostAndWeight) {
    TBoxDataI4& box = Open("VIII-1");
    Spin("SpinEditPI4InCount")->setValue(1);
    Edit("EditPI4L")->setText("1 600");
    Calculate();
    const TMinBoxData& BD = box.Data();
    ASSERT_TRUE(BD.Calculated);
    EXPECT_EQ(Edit("EditPI4OutL")->text(), "1 908"); // 1600 + 2·(100 + 25 + 25 + 4)
    EXPECT_EQ(Edit("EditPI4OutW")->text(), GroupDigits(FloatToShort(BD.BoxExW * 1000)));
    EXPECT_EQ(Edit("EditPI4OutH")->text(), GroupDigits(FloatToShort(BD.BoxExH * 1000)));
    EXPECT_EQ(Edit("EditPI4OutCost")->text(), FloatToMoney(BD.LastCost));
    EXPECT_EQ(Edit("EditPI4OutWeight")->text(), "~" + FloatToStr2(BD.Weight) + " кг.");
    EXPECT_TRUE(Edit("EditPI4OutWeight")->text().startsWith("~"));
    EXPECT_EQ(Edit("EditPI4OutBGls")->text(), FloatToStr2(BD.GlassineBottomSize) + " м²");
    EXPECT_EQ(Spin("SpinEditPI4InCount")->value(), 1);
}

// A design never calculated shows 0 boxes; a calculated one its count.
TEST_F(PageI4Test, NeverCalculatedDesignShowsNoBoxes) {
    Check("CheckBoxAutoCalc")->setChecked(false);
    TBoxDataI4& box = Open("VIII-2");
    ASSERT_FALSE(box.Data().Calculated);
    ASSERT_EQ(box.Data().BoxCnt, 1);
    EXPECT_EQ(Spin("SpinEditPI4InCount")->value(), 0);
    Spin("SpinEditPI4InCount")->setValue(5);
    Calculate();
    box.SBD();
    EXPECT_EQ(Spin("SpinEditPI4InCount")->value(), 5);
}

// The reading steps stop at the first refused one with its code; an empty size field reads
// as 0, letters or a decimal stop the reading at that field; none of them warns on its own
// (the failed calculation's message names the field).
TEST_F(PageI4Test, SizeFieldsEmptyAndLettersAndTheFailureCodes) {
    TBoxDataI4& box = Open("VIII-1");
    struct Case {
        const char* field;
        const char* text;
        int code;
        const char* refused; // the hint of the field named as refused
    } const cases[] = {
        {"EditPI4BoardW", "", CBDBadBoard, "Ширина доски"},
        {"EditPI4BoardD", "0", CBDBadBoard, "Толщина доски"},
        {"EditPI4H", "", CBDBadSize, "Внутренняя высота ящика"},
        {"EditPI4L", "-5", CBDBadSize, "Внутренняя длина ящика"},
        {"EditPI4W", "абв", CBDUnreadable, "Внутренняя ширина ящика"},
        {"EditPI4BoardW", "12,5", CBDUnreadable, "Ширина доски"},
    };
    const QByteArray opened = box.RecordBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" = ") + c.text);
        box.SetRecordBytes(opened);
        box.SBD();
        messages.clear();
        const long double lengthBefore = box.Data().BoxL;
        Edit(c.field)->setText(QString::fromUtf8(c.text));
        EXPECT_FALSE(box.CBD());
        EXPECT_EQ(page->LastReadCode(), c.code);
        EXPECT_TRUE(Warnings().isEmpty());
        EXPECT_EQ(page->RefusedFieldCaption(), QString::fromUtf8(c.refused));
        EXPECT_EQ(QApplication::focusWidget(), Edit(c.field));
        // The reading stops before the inner length is read.
        if (c.code != CBDBadSize) {
            EXPECT_EQ(box.Data().BoxL, lengthBefore);
        }
    }
}

// No board, sheet or strip to choose refuses with -3, no nails or stud with -5.
TEST_F(PageI4Test, NothingChosenInASelectorRefusesTheDesign) {
    TBoxDataI4& box = Open("VIII-1");
    Child<QComboBox>("ComboBoxPI4TypeBand")->setCurrentIndex(-1);
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(page->LastReadCode(), CBDNoMaterial);
    box.SBD();
    Child<QComboBox>("ComboBoxPI4TypePin")->setCurrentIndex(-1);
    EXPECT_FALSE(box.CBD());
    EXPECT_EQ(page->LastReadCode(), CBDNoFastening);
    Calculate();
    EXPECT_EQ(Controller().LastProblem(), "Ошибка при сборе данных.");
}

// --- per type ---

// What each type shows: the panel material, the belts areas, the lid belts, the link to
// the additional parameters and the inner-frame choice in it.
TEST_F(PageI4Test, EachTypeShowsItsOwnPartsOfThePage) {
    struct Case {
        const char* bid;
        bool coverCombo, belts1, belts2, adv, lidBelts, excludeEnabled, excludeChecked;
    } const cases[] = {
        // VIII-2 first, then VIII-1: the inner-frame choice is offered again.
        {"VIII-2", false, false, true, true, false, false, false},
        {"VIII-1", true, true, false, true, false, true, false},
        {"VII-1", true, true, false, false, true, false, true},
        {"VIII-1", true, true, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        Open(c.bid);
        EXPECT_EQ(Child<QWidget>("ComboBoxPI4TypeCover")->isVisible(), c.coverCombo);
        EXPECT_EQ(Child<QWidget>("EditPI4TypeCover")->isVisible(), !c.coverCombo);
        EXPECT_EQ(Child<QWidget>("PanelPI4Belts1")->isVisible(), c.belts1);
        EXPECT_EQ(Child<QWidget>("PanelPI4Belts2")->isVisible(), c.belts2);
        EXPECT_FALSE(Child<QWidget>("PanelPI4Belts")->isVisible());
        EXPECT_EQ(Child<QWidget>("LabelPI4Adv")->isVisible(), c.adv);
        EXPECT_EQ(Check("CheckBoxPI4AddVertBeltsT")->isEnabled(), c.lidBelts);
        EXPECT_EQ(Spin("SpinEditPI4VertBeltsT")->isEnabled(), c.lidBelts);
        EXPECT_EQ(ExcludeInFrame()->isEnabled(), c.excludeEnabled);
        EXPECT_EQ(ExcludeInFrame()->isChecked(), c.excludeChecked);
    }
    EXPECT_EQ(Edit("EditPI4TypeCover")->text(), " Доска");
}

// Board panel boxes have no belts of the other types, whatever the belts panel shows; their
// belt counts come from their own two fields.
TEST_F(PageI4Test, BoardPanelBoxesReadNoBeltFlagsAndTheirOwnBeltCounts) {
    TBoxDataI4& box = Open("VIII-2");
    for (const char* name : {"CheckBoxPI4AddHorzBeltsF", "CheckBoxPI4AddVertBeltsF",
                             "CheckBoxPI4AddHorzBeltsS", "CheckBoxPI4AddVertBeltsS"})
        EXPECT_FALSE(Check(name)->isChecked()) << name;
    for (const char* name :
         {"CheckBoxPI4AddHorzBeltsF", "CheckBoxPI4AddVertBeltsF", "CheckBoxPI4AddHorzBeltsS",
          "CheckBoxPI4AddVertBeltsS", "CheckBoxPI4AddVertBeltsT"})
        Check(name)->setChecked(true);
    for (const char* name :
         {"SpinEditPI4HorzBeltsF", "SpinEditPI4VertBeltsF", "SpinEditPI4HorzBeltsS",
          "SpinEditPI4VertBeltsS", "SpinEditPI4VertBeltsT"})
        Spin(name)->setValue(3);
    Edit("EditPI4CntFBelts")->setText("3");
    Edit("EditPI4CntSBelts")->setText("5");
    ASSERT_TRUE(box.CBD());
    const TMinBoxData& BD = box.Data();
    EXPECT_FALSE(BD.AddHorzBeltsF || BD.AddVertBeltsF || BD.AddHorzBeltsS || BD.AddVertBeltsS ||
                 BD.AddVertBeltsT);
    EXPECT_EQ(BD.HorzBeltsFCnt + BD.VertBeltsFCnt + BD.HorzBeltsSCnt + BD.VertBeltsSCnt +
                  BD.VertBeltsTCnt,
              0);
    EXPECT_EQ(BD.BeltsFC, 3);
    EXPECT_EQ(BD.BeltsSC, 5);
    EXPECT_FALSE(BD.ExcludeInFrame);
    // The spacing of the belts the calculation found is shown under the counts.
    Spin("SpinEditPI4InCount")->setValue(1);
    Calculate();
    EXPECT_EQ(Child<QLabel>("LabelPI4BeltsSpace")->text(),
              "расстояние между поясами " + FloatToStr2(BD.BeltsFS * 1000) + " и " +
                  FloatToStr2(BD.BeltsSS * 1000) + " мм.");
}

// A belt checked with a count of 0 is no belt; the lid belts only on nailed boxes.
TEST_F(PageI4Test, BeltsReadAsTheTypeHasThem) {
    TBoxDataI4& box = Open("VIII-1");
    Check("CheckBoxPI4AddHorzBeltsF")->setChecked(true);
    Spin("SpinEditPI4HorzBeltsF")->setValue(0);
    Check("CheckBoxPI4AddVertBeltsS")->setChecked(false);
    Spin("SpinEditPI4VertBeltsS")->setValue(4);
    Check("CheckBoxPI4AddHorzBeltsS")->setChecked(true);
    Spin("SpinEditPI4HorzBeltsS")->setValue(2);
    Check("CheckBoxPI4AddVertBeltsT")->setChecked(true);
    Spin("SpinEditPI4VertBeltsT")->setValue(2);
    ASSERT_TRUE(box.CBD());
    const TMinBoxData& BD = box.Data();
    EXPECT_FALSE(BD.AddHorzBeltsF);
    EXPECT_EQ(int(BD.HorzBeltsFCnt), 0);
    EXPECT_FALSE(BD.AddVertBeltsS);
    EXPECT_EQ(int(BD.VertBeltsSCnt), 0);
    EXPECT_TRUE(BD.AddHorzBeltsS);
    EXPECT_EQ(BD.HorzBeltsSCnt, 2);
    EXPECT_FALSE(BD.AddVertBeltsT);
    EXPECT_EQ(BD.VertBeltsTCnt, 0);

    TBoxDataI4& nailed = Open("VII-1");
    Check("CheckBoxPI4AddVertBeltsT")->setChecked(true);
    Spin("SpinEditPI4VertBeltsT")->setValue(3);
    ASSERT_TRUE(nailed.CBD());
    EXPECT_TRUE(nailed.Data().AddVertBeltsT);
    EXPECT_EQ(nailed.Data().VertBeltsTCnt, 3);
}

// Nailed boxes have no inner frame whatever the check box shows; sheet panel boxes read it.
TEST_F(PageI4Test, InnerFrameChoiceByType) {
    TBoxDataI4& nailed = Open("VII-1");
    ExcludeInFrame()->setChecked(false);
    ASSERT_TRUE(nailed.CBD());
    EXPECT_TRUE(nailed.Data().ExcludeInFrame);

    TBoxDataI4& sheets = Open("VIII-1");
    EXPECT_FALSE(ExcludeInFrame()->isChecked());
    ExcludeInFrame()->setChecked(true);
    Spin("SpinEditPI4InCount")->setValue(1);
    Calculate();
    EXPECT_TRUE(sheets.Data().ExcludeInFrame);
    EXPECT_TRUE(ExcludeInFrame()->isChecked());
    EXPECT_EQ(sheets.Data().FaceD, sheets.Data().BoardL + sheets.Data().CoverDepth);
}

// --- behaviours ---

TEST_F(PageI4Test, BeltsPanelOpensAndClosesAndEveryShowingHidesIt) {
    TBoxDataI4& box = Open("VIII-1");
    auto* panel = Child<QWidget>("PanelPI4Belts");
    QTest::mouseClick(Child<QPushButton>("ButtonPI4BeltsOpen"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(Child<QLabel>("LabelCloseBeltsPanel"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(Child<QPushButton>("ButtonPI4BeltsOpen"), Qt::LeftButton);
    box.SBD();
    EXPECT_FALSE(panel->isVisible());
}

// In the smallest window, beside a panel as wide as the 3D view's, the page shows its two
// columns side by side without scrolling, the belts' texts wrapped; the open belts panel may
// make it scroll, but never cuts the right column.
TEST_F(PageI4Test, TwoColumnsFitTheSmallestWindowBesideThe3DView) {
    auto* area = Child<QScrollArea>("ScrollAreaPI4");
    auto rightEdge = [&](const char* name) {
        QWidget* w = Child<QWidget>(name);
        return w->mapTo(area->viewport(), QPoint(w->width(), 0)).x();
    };
    auto showBeside3DView = [&] {
        Child<QWidget>("Panel2D")->setFixedWidth(380);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    for (const char* bid : {"VIII-1", "VIII-2", "VII-1"}) {
        SCOPED_TRACE(bid);
        Open(bid);
        showBeside3DView();
        ASSERT_EQ(Child<QWidget>("Panel2D")->width(), 380);
        QWidget* extras = Child<QWidget>("GroupBoxPI4Extras");
        EXPECT_GT(extras->mapTo(area->viewport(), QPoint()).x(), rightEdge("GroupBoxPI4Materials"));
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        for (const char* name : {"GroupBoxPI4Belts", "GroupBoxPI4Extras", "PageControlPI4Comments"})
            EXPECT_LE(rightEdge(name), area->viewport()->width()) << name;
    }
    Open("VIII-1");
    QTest::mouseClick(Child<QPushButton>("ButtonPI4BeltsOpen"), Qt::LeftButton);
    showBeside3DView();
    for (const char* name : {"GroupBoxPI4Belts", "GroupBoxPI4Extras"})
        EXPECT_LE(rightEdge(name), area->viewport()->width()) << name;
}

// Opening the belts panel and closing it again keeps the two columns and every field where
// it was: nothing moves under the pointer of a user who reaches for the next field.
TEST_F(PageI4Test, TheBeltsPanelMovesNoFieldAndKeepsTheTwoColumns) {
    Open("VIII-1");
    Child<QWidget>("Panel2D")->setFixedWidth(380);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const char* const fields[] = {"EditPI4L",           "ComboBoxPI4TypeBoard",
                                  "ButtonTimberSet",    "GroupBoxPI4Belts",
                                  "ButtonPI4BeltsOpen", "ComboBoxPI4Costumer"};
    auto positions = [&] {
        QList<QPoint> at;
        for (const char* name : fields)
            at << Child<QWidget>(name)->mapTo(window.get(), QPoint());
        return at;
    };
    auto sideBySide = [&] {
        QWidget* materials = Child<QWidget>("GroupBoxPI4Materials");
        return Child<QWidget>("GroupBoxPI4Belts")->mapTo(window.get(), QPoint()).x() >
               materials->mapTo(window.get(), QPoint(materials->width(), 0)).x();
    };
    const QList<QPoint> before = positions();
    ASSERT_TRUE(sideBySide());

    QTest::mouseClick(Child<QPushButton>("ButtonPI4BeltsOpen"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(Child<QWidget>("PanelPI4Belts")->isVisible());
    EXPECT_TRUE(sideBySide()) << "the open panel turned the page into one column";
    EXPECT_EQ(positions(), before);
    QWidget* panel = Child<QWidget>("PanelPI4Belts");
    EXPECT_LE(panel->mapTo(window.get(), QPoint(panel->width(), 0)).x(),
              Child<QWidget>("ScrollAreaPI4")->mapTo(window.get(), QPoint()).x() +
                  Child<QWidget>("ScrollAreaPI4")->width())
        << "the panel is cut at the page's edge";

    QTest::mouseClick(Child<QLabel>("LabelCloseBeltsPanel"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(sideBySide()) << "the closed panel left the page in one column";
    EXPECT_EQ(positions(), before);
}

TEST_F(PageI4Test, AdditionalParametersOpenModallyFromTheLink) {
    Open("VIII-1");
    QTest::mouseClick(Child<QLabel>("LabelPI4Adv"), Qt::LeftButton);
    TFormAdvSets* adv = page->AdvSets();
    EXPECT_TRUE(adv->isVisible());
    EXPECT_TRUE(adv->isModal());
    adv->reject();
    EXPECT_FALSE(adv->isVisible());
}

// Choosing a board or a sheet puts its name into the drop-down's hint.
TEST_F(PageI4Test, ChosenBoardAndSheetNamesBecomeTheHints) {
    Open("VIII-1");
    for (const char* name : {"ComboBoxPI4TypeBoard", "ComboBoxPI4TypeCover"}) {
        auto* combo = Child<QComboBox>(name);
        ASSERT_GT(combo->count(), 1) << name;
        EXPECT_EQ(combo->toolTip(), combo->currentText());
        combo->setCurrentIndex(1);
        EXPECT_EQ(combo->toolTip(), combo->itemText(1));
    }
}

// The timber window belongs to the current design: with a design of another family it is
// refused with the problem message.
TEST_F(PageI4Test, TimberSettingsRefusedForAnotherFamily) {
    Open("VIII-1");
    Controller().PrepareBox("I-2", false, false);
    QTest::mouseClick(Child<QPushButton>("ButtonTimberSet"), Qt::LeftButton);
    EXPECT_EQ(PromptTexts(), QStringList{"Вы ещё не выбрали ящик."});
}

// The timber window shows the design with what was typed on the page, its runner and cross
// bar lengths derived; what is changed in it is read back when it closes.
TEST_F(PageI4Test, TimberWindowShowsAndReadsTheSkidParts) {
    TBoxDataI4& box = Open("VIII-1");
    Edit("EditPI4L")->setText("1 600");
    QTest::mouseClick(Child<QPushButton>("ButtonTimberSet"), Qt::LeftButton);
    TFormTimber* timber = page->Timber();
    ASSERT_TRUE(timber->isVisible());
    EXPECT_EQ(box.Data().BoxL, 1.6L);
    // 1600 + 2·100 cross bars + 2·(25 frame + 25 board + 4 sheet)
    EXPECT_EQ(timber->Field("EditLInL")->text(), "1 908");
    EXPECT_EQ(timber->Field("EditLOutL")->text(), "1 908");
    EXPECT_EQ(timber->Field("EditWOutL")->text(), "1 400");
    EXPECT_EQ(timber->Field("EditBoardBottomL")->text(), "300");
    timber->Field("EditLOutW")->setText("120");
    EXPECT_EQ(timber->Field("EditBoardBottomW")->text(), "120 и 100");
    timber->Field("EditWOutC")->setText("3");
    timber->Field("EditBoardBottomC")->setText("6");
    timber->accept();
    const TMinBoxData& BD = box.Data();
    EXPECT_EQ(BD.TimberOutW, 0.12L);
    EXPECT_EQ(BD.TimberInsideCnt, 3);
    EXPECT_EQ(BD.BoardBottomC, 6);
    EXPECT_EQ(BD.TimberOutL, box.GetTimberOutL(false));
    EXPECT_EQ(BD.TimberInL, BD.TimberOutL);
}

// --- a design typed in by keyboard ---

TEST_F(PageI4Test, DesignTypedByKeyboardCalculatesAsTheCommandLineCalculator) {
    TBoxDataI4& box = Open("VIII-1");

    TypeInto(Edit("EditPI4L"), "1500");
    EXPECT_EQ(Edit("EditPI4L")->text(), "1 500");
    // Enter moves on as Tab does.
    QTest::keyClicks(Edit("EditPI4W"), "900");
    QTest::keyClick(Edit("EditPI4W"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Edit("EditPI4H"));
    TypeInto(Edit("EditPI4H"), "700");

    auto* board = Child<QComboBox>("ComboBoxPI4TypeBoard");
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Down);
    ASSERT_EQ(board->currentIndex(), 1);

    QCheckBox* lid = Check("CheckBoxPI4AddGlassineT");
    ASSERT_FALSE(lid->isChecked());
    lid->setFocus();
    QTest::keyClick(lid, Qt::Key_Space);
    EXPECT_TRUE(lid->isChecked());

    TypeInto(Spin("SpinEditPI4InCount"), "3");

    QTest::mouseClick(Child<QPushButton>("ButtonPI4Calc"), Qt::LeftButton);
    ASSERT_TRUE(box.FCalculated) << Controller().LastProblem().toStdString();

    const int boardDID = box.DBLinks[CatalogGroup::Boards].DIDs.at(1);
    QString error;
    const QList<QStringList> expected = CalcRows("VIII-1",
                                                 {{"BoxL", "1.5"},
                                                  {"BoxW", "0.9"},
                                                  {"BoxH", "0.7"},
                                                  {"BoardTypeID", QString::number(boardDID)},
                                                  {"AddGlassineTop", "1"},
                                                  {"BoxCnt", "3"}},
                                                 &error);
    ASSERT_EQ(error, QString());
    const QList<QStringList> rows = WindowRows();
    ASSERT_EQ(rows.size(), expected.size());
    for (int r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], expected[r]) << "row " << r;
    EXPECT_TRUE(box.Data().AddGlassineTop);
    EXPECT_EQ(box.Data().BoxCnt, 3);
}
