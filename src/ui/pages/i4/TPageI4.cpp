/*
 * Moves a framed or nailed box design between the I4 record and this page. ReadPage fills the
 * record step by step, and a rule check follows each group of fields, so the first failing check
 * ends the reading and its code is kept; a refused size also names the edit it came from. ShowPage
 * writes the record back in several passes, calculated outer sizes, cost, weight and areas
 * included, and the box type decides which parts are shown or may be changed. The page also
 * switches between one and two columns as its viewport resizes and floats the belts panel over the
 * page. It opens the additional parameters and timber windows, and hands calculation to the main
 * window's action.
 */
#include "TPageI4.h"

#include "TFormAdvSets.h"
#include "TimberI4.h"
#include "ui_TPageI4.h"

#include "families/i4/CBDRulesI4.h"
#include "families/i4/TBoxDataI4.h"
#include "model/CatalogIds.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"
#include "ui/pages/common/ColorCombo.h"
#include "ui/pages/common/CostumerCombo.h"
#include "ui/pages/common/FieldReading.h"
#include "ui/pages/timber/TFormTimber.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>

using namespace I4;

namespace {

// Square metres with two decimals and the unit; used for the painted area and for each of the four
// glassine areas.
QString AreaText(long double squareMetres) {
    return FloatToStr2(squareMetres) + QStringLiteral(" м²");
}

// The position of the chosen radio button among buttons (0 when none is chosen).
int ChosenRadio(std::initializer_list<QRadioButton*> buttons) {
    int index = 0;
    for (QRadioButton* button : buttons) {
        if (button->isChecked())
            return index;
        ++index;
    }
    // Nothing checked also gives 0, so an empty group reads the same as its first button; for the
    // cross group that is the "none" button.
    return 0;
}

// Sets only the button at index checked and passes false to the others; the list must be in the
// same order as ChosenRadio's, so that a value read and shown again lands on the same button.
void ChooseRadio(std::initializer_list<QRadioButton*> buttons, int index) {
    int i = 0;
    for (QRadioButton* button : buttons)
        button->setChecked(i++ == index);
}

} // namespace

// FAdvSets and FTimber have the page as parent, so Qt deletes them with it; only the five combos
// added below can be found through Selector.
TPageI4::TPageI4(QWidget* parent) : QWidget(parent), FUi(new Ui::TPageI4) {
    FUi->setupUi(this);
    setObjectName(QStringLiteral("TabSheetPackI4"));
    FAdvSets = new TFormAdvSets(this);
    FTimber = new TFormTimber(this);
    // This replaces every flag the dialog's constructor set with just these two.
    FAdvSets->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    FillColorCombo(FUi->ComboBoxPI4TypeColor);
    SetUpCostumerField(FUi->ComboBoxPI4Costumer);
    for (QComboBox* combo :
         {FUi->ComboBoxPI4TypeBoard, FUi->ComboBoxPI4TypeCover, FUi->ComboBoxPI4TypePin,
          FUi->ComboBoxPI4TypeNeils, FUi->ComboBoxPI4TypeBand})
        FSelectors.Add(combo);
    // ConnectBehaviours also sets the colour combo and logements edit enabled from their check
    // boxes, so it must run after setupUi has given them their state.
    ConnectBehaviours();
    ChainCommentsTabOrder();
    // The belts panel opens over the page in front of the belts group, out of the layout:
    // laid into the column it widened it, turned the page into one scrolling column and
    // moved the fields under the pointer.
    FUi->BoxPI4Belts->removeWidget(FUi->PanelPI4Belts);
    // As a child of the scroll content it scrolls with the page and may overlap the groups;
    // PlaceBeltsPanel gives its geometry by hand.
    FUi->PanelPI4Belts->setParent(FUi->ScrollContentPI4);
    // The viewport's resizes reach eventFilter, which redoes the columns.
    FUi->ScrollAreaPI4->viewport()->installEventFilter(this);
}

// Tab goes from the comment tabs' bar into the shown tab's memo and on to the order fields;
// the designer's order through a tab widget would leave its bar for the menu bar.
void TPageI4::ChainCommentsTabOrder() {
    Ui::TPageI4& ui = *FUi;
    // The chain starts at the comment tab widget's own bar.
    QWidget* previous = ui.PageControlPI4Comments->findChild<QTabBar*>();
    const QList<QWidget*> chain = {
        ui.MemoPI4InCommentsB,  ui.MemoPI4InCommentsT, ui.MemoPI4InCommentsF, ui.MemoPI4InCommentsS,
        ui.ComboBoxPI4Costumer, ui.SpinEditPI4InCount, ui.ButtonPI4Calc};
    // Each call links the previous widget to the next, so the list order is the Tab order: the
    // four memos, then customer, count and the Calc button.
    for (QWidget* next : chain) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

TPageI4::~TPageI4() = default;

// --- reading the page into the record ---

bool TPageI4::ReadPage(TBoxData& box) {
    // A record of another family is refused without reading, and FLastReadCode keeps its previous
    // value.
    auto* own = dynamic_cast<TBoxDataI4*>(&box);
    if (!own)
        return false;
    // ReadPageSteps returns int codes; they are cast back to CBDResult for FRefused.Read.
    FLastReadCode = FRefused.Read([&] { return static_cast<CBDResult>(ReadPageSteps(*own)); });
    // Only the board and size checks concern a single edit: the record names its refused size
    // field and SizeField turns that name into the page's edit.
    if (FLastReadCode == CBDBadBoard || FLastReadCode == CBDBadSize)
        FRefused.Set(SizeField(own->RefusedSizeField()));
    return FLastReadCode == CBDOk;
}

QLineEdit* TPageI4::SizeField(const QString& recordField) const {
    const Ui::TPageI4& ui = *FUi;
    // BoardL is stored from the edit named EditPI4BoardD.
    return FieldFillingRecord(recordField, {{"BoardW", ui.EditPI4BoardW},
                                            {"BoardL", ui.EditPI4BoardD},
                                            {"BoxH", ui.EditPI4H},
                                            {"BoxW", ui.EditPI4W},
                                            {"BoxL", ui.EditPI4L}});
}

QString TPageI4::RefusedFieldCaption() const {
    return FRefused.Caption();
}

// Only cost and weight are replaced by "-"; outer sizes and areas keep what they showed.
void TPageI4::ShowCalcFailed() {
    FUi->EditPI4OutCost->setText(QStringLiteral("-"));
    FUi->EditPI4OutWeight->setText(QStringLiteral("-"));
}

// Reads in a fixed order and returns at the first failing check: board, inner size, materials,
// fastenings. Fields read before that check are already in the record, later ones are not. Past
// the fastenings check nothing can refuse, and the method ends with CBDOk.
int TPageI4::ReadPageSteps(TBoxDataI4& box) {
    TMinBoxData& BD = box.Data();
    const Ui::TPageI4& ui = *FUi;

    BD.BoardW = EditMetres(ui.EditPI4BoardW);
    BD.BoardL = EditMetres(ui.EditPI4BoardD);
    if (const int code = CheckBoard(BD); code != CBDOk)
        return code;

    BD.BoxH = EditMetres(ui.EditPI4H);
    BD.BoxW = EditMetres(ui.EditPI4W);
    BD.BoxL = EditMetres(ui.EditPI4L);
    if (const int code = CheckInnerSize(BD); code != CBDOk)
        return code;

    BD.BoxCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4InCount->value());

    // Where ChosenDID gives no value, -1 is stored and CheckMaterials then gets it in BD.
    BD.BoardTypeID =
        ChosenDID(ui.ComboBoxPI4TypeBoard, box.DBLinks, CatalogGroup::Boards).value_or(-1);
    BD.CoverTypeID =
        ChosenDID(ui.ComboBoxPI4TypeCover, box.DBLinks, CatalogGroup::Sheets).value_or(-1);
    BD.TypeIDBand =
        ChosenDID(ui.ComboBoxPI4TypeBand, box.DBLinks, CatalogGroup::Strips).value_or(-1);
    if (const int code = CheckMaterials(BD); code != CBDOk)
        return code;

    BD.NameBand = ui.ComboBoxPI4TypeBand->currentText();
    BD.StrengType = ChosenRadio(
        {ui.RadioButtonPI4CrossNone, ui.RadioButtonPI4CrossBraces, ui.RadioButtonPI4CrossCrosses});
    BD.BeltsFC = EditWord(ui.EditPI4CntFBelts);
    BD.BeltsSC = EditWord(ui.EditPI4CntSBelts);
    // The colour is stored both by name and by combo index; ShowChoices restores it by name first
    // and then by index.
    BD.NameColor = ui.ComboBoxPI4TypeColor->currentText();
    BD.IDColor = ui.ComboBoxPI4TypeColor->currentIndex();

    BD.NailsTypeID =
        ChosenDID(ui.ComboBoxPI4TypeNeils, box.DBLinks, CatalogGroup::Nails).value_or(-1);
    BD.PinTypeID = ChosenDID(ui.ComboBoxPI4TypePin, box.DBLinks, CatalogGroup::Studs).value_or(-1);
    if (const int code = CheckFastenings(BD); code != CBDOk)
        return code;

    // The check box lives in the additional parameters window, not on the page; ApplyFrameRule
    // gets the record only after the user's choice is in it.
    BD.ExcludeInFrame = FAdvSets->ExcludeInFrame()->isChecked();
    ApplyFrameRule(BD, box.FGetBoxType());

    BD.SpanSize = EditMetres(ui.EditPI4SpanSize);
    BD.BoardTopFrameD = EditMetres(ui.EditPI4TopFrameSize);

    BD.AddColor = ui.CheckBoxPI4AddColor->isChecked();
    BD.AddLogements = ui.CheckBoxPI4AddLogem->isChecked();
    BD.AddGlassineBottom = ui.CheckBoxPI4AddGlassineB->isChecked();
    BD.AddGlassineTop = ui.CheckBoxPI4AddGlassineT->isChecked();
    BD.AddGlassineFace = ui.CheckBoxPI4AddGlassineF->isChecked();
    BD.AddGlassineSide = ui.CheckBoxPI4AddGlassineS->isChecked();

    // Belts, logements, timber and notes are read after all the checks, so none of them can stop
    // the reading.
    ReadBelts(box);

    BD.DataLogements = EditInt(ui.EditPI4InCostLogem);

    // The timber window's values are read on every reading, whether the window was opened or not.
    ReadTimber(*FTimber, box);

    ReadNotes(box);
    return CBDOk;
}

// Reads all five belt check boxes and counts as they stand, even on board panel boxes where
// ShowTypeParts cleared four of them, then hands them to ApplyBeltRules with the box type.
void TPageI4::ReadBelts(TBoxDataI4& box) {
    TMinBoxData& BD = box.Data();
    const Ui::TPageI4& ui = *FUi;
    BD.AddHorzBeltsF = ui.CheckBoxPI4AddHorzBeltsF->isChecked();
    BD.AddVertBeltsF = ui.CheckBoxPI4AddVertBeltsF->isChecked();
    BD.AddHorzBeltsS = ui.CheckBoxPI4AddHorzBeltsS->isChecked();
    BD.AddVertBeltsS = ui.CheckBoxPI4AddVertBeltsS->isChecked();
    BD.AddVertBeltsT = ui.CheckBoxPI4AddVertBeltsT->isChecked();
    BD.HorzBeltsFCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4HorzBeltsF->value());
    BD.VertBeltsFCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4VertBeltsF->value());
    BD.HorzBeltsSCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4HorzBeltsS->value());
    BD.VertBeltsSCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4VertBeltsS->value());
    BD.VertBeltsTCnt = SaturatingInt<uint16_t>(ui.SpinEditPI4VertBeltsT->value());
    ApplyBeltRules(BD, box.FGetBoxType());
}

void TPageI4::ReadNotes(TBoxDataI4& box) {
    TMinBoxData& BD = box.Data();
    const Ui::TPageI4& ui = *FUi;
    // Each note and the customer are cut to their first 255 characters.
    BD.CommentsB = ui.MemoPI4InCommentsB->toPlainText().left(255);
    BD.CommentsT = ui.MemoPI4InCommentsT->toPlainText().left(255);
    BD.CommentsS = ui.MemoPI4InCommentsS->toPlainText().left(255);
    BD.CommentsF = ui.MemoPI4InCommentsF->toPlainText().left(255);
    BD.Costumer = ui.ComboBoxPI4Costumer->currentText().left(255);
}

// --- showing the record on the page ---

bool TPageI4::ShowPage(const TBoxData& box) {
    // Order matters: ShowTypeParts sets the belt and glassine check boxes and ShowBelts the belt
    // counts; ShowChoices comes last, and its colour and logements check boxes enable or disable
    // their fields through the toggled connections.
    const auto* own = dynamic_cast<const TBoxDataI4*>(&box);
    if (!own)
        return false;
    ShowResults(*own);
    ShowTypeParts(*own);
    ShowBelts(*own);
    ShowSizes(*own);
    ShowTimber(*FTimber, *own);
    ShowChoices(*own);
    return true;
}

void TPageI4::ShowResults(const TBoxDataI4& box) {
    const TMinBoxData& BD = box.Data();
    Ui::TPageI4& ui = *FUi;
    ui.ComboBoxPI4Costumer->setEditText(BD.Costumer.toQString());
    ui.EditPI4OutH->setText(MillimetreText(BD.BoxExH));
    ui.EditPI4OutW->setText(MillimetreText(BD.BoxExW));
    ui.EditPI4OutL->setText(MillimetreText(BD.BoxExL));
    ui.EditPI4OutSIn->setText(AreaText(BD.ColorV));
    ui.EditPI4OutCost->setText(FloatToMoney(BD.LastCost));
    // The tilde marks the weight as approximate.
    ui.EditPI4OutWeight->setText(QStringLiteral("~") + FloatToStr2(BD.Weight) +
                                 QStringLiteral(" кг."));
    ui.MemoPI4InCommentsB->setPlainText(BD.CommentsB.toQString());
    ui.MemoPI4InCommentsT->setPlainText(BD.CommentsT.toQString());
    ui.MemoPI4InCommentsS->setPlainText(BD.CommentsS.toQString());
    ui.MemoPI4InCommentsF->setPlainText(BD.CommentsF.toQString());
}

// What differs between the board panel boxes and the others: the panel material, the belts
// and the inner frame of the panels.
void TPageI4::ShowTypeParts(const TBoxDataI4& box) {
    const TMinBoxData& BD = box.Data();
    Ui::TPageI4& ui = *FUi;
    const TBoxType type = box.FGetBoxType();
    // Board panel boxes show EditPI4TypeCover in place of the sheet combo, and PanelPI4Belts2 in
    // place of PanelPI4Belts1.
    const bool boardPanels = type == TBoxType::btVIII2;
    const bool nailed = type == TBoxType::btVII1;

    ui.ComboBoxPI4TypeCover->setVisible(!boardPanels);
    ui.EditPI4TypeCover->setVisible(boardPanels);
    ui.PanelPI4Belts1->setVisible(!boardPanels);
    ui.PanelPI4Belts2->setVisible(boardPanels);
    // The floating belts panel is closed whenever a record is shown.
    ui.PanelPI4Belts->setVisible(false);

    // On board panel boxes these four are shown unchecked whatever the record holds.
    ui.CheckBoxPI4AddHorzBeltsF->setChecked(!boardPanels && BD.AddHorzBeltsF);
    ui.CheckBoxPI4AddVertBeltsF->setChecked(!boardPanels && BD.AddVertBeltsF);
    ui.CheckBoxPI4AddHorzBeltsS->setChecked(!boardPanels && BD.AddHorzBeltsS);
    ui.CheckBoxPI4AddVertBeltsS->setChecked(!boardPanels && BD.AddVertBeltsS);
    ui.CheckBoxPI4AddGlassineF->setChecked(BD.AddGlassineFace);
    ui.CheckBoxPI4AddGlassineS->setChecked(BD.AddGlassineSide);

    // Sheet panel boxes choose the inner frame; nailed boxes never have it, board panel
    // boxes always do.
    QCheckBox* exclude = FAdvSets->ExcludeInFrame();
    exclude->setChecked(nailed || (!boardPanels && BD.ExcludeInFrame));
    // Only btVIII1 lets the user change it: a nailed record shows it checked and disabled, a board
    // panel record unchecked and disabled.
    exclude->setEnabled(type == TBoxType::btVIII1);

    // On other types the top belts box keeps its last state, but it is disabled together with its
    // count.
    if (nailed)
        ui.CheckBoxPI4AddVertBeltsT->setChecked(BD.AddVertBeltsT);
    ui.CheckBoxPI4AddVertBeltsT->setEnabled(nailed);
    ui.SpinEditPI4VertBeltsT->setEnabled(nailed);

    // The spacings are stored in metres and multiplied by 1000 for the millimetre label, so 0.35
    // is formatted as 350.
    ui.LabelPI4BeltsSpace->setText(QStringLiteral("расстояние между поясами ") +
                                   FloatToStr2(BD.BeltsFS * 1000.0L) + QStringLiteral(" и ") +
                                   FloatToStr2(BD.BeltsSS * 1000.0L) + QStringLiteral(" мм."));
    // Nailed boxes hide the link to the additional parameters; OpenAdvSets also checks that the
    // link is enabled.
    ui.LabelPI4Adv->setVisible(!nailed);
}

void TPageI4::ShowBelts(const TBoxDataI4& box) {
    const TMinBoxData& BD = box.Data();
    Ui::TPageI4& ui = *FUi;
    ui.EditPI4CntFBelts->setText(GroupDigits(QString::number(BD.BeltsFC)));
    ui.EditPI4CntSBelts->setText(GroupDigits(QString::number(BD.BeltsSC)));
    ui.EditPI4OutBGls->setText(AreaText(BD.GlassineBottomSize));
    ui.EditPI4OutTGls->setText(AreaText(BD.GlassineTopSize));
    ui.EditPI4OutFGls->setText(AreaText(BD.GlassineFaceSize));
    ui.EditPI4OutSGls->setText(AreaText(BD.GlassineSideSize));
    ui.SpinEditPI4HorzBeltsF->setValue(BD.HorzBeltsFCnt);
    ui.SpinEditPI4VertBeltsF->setValue(BD.VertBeltsFCnt);
    ui.SpinEditPI4HorzBeltsS->setValue(BD.HorzBeltsSCnt);
    ui.SpinEditPI4VertBeltsS->setValue(BD.VertBeltsSCnt);
    ui.SpinEditPI4VertBeltsT->setValue(BD.VertBeltsTCnt);
}

void TPageI4::ShowSizes(const TBoxDataI4& box) {
    const TMinBoxData& BD = box.Data();
    Ui::TPageI4& ui = *FUi;
    ui.EditPI4BoardW->setText(MillimetreText(BD.BoardW));
    ui.EditPI4BoardD->setText(MillimetreText(BD.BoardL));
    ui.EditPI4H->setText(MillimetreText(BD.BoxH));
    ui.EditPI4W->setText(MillimetreText(BD.BoxW));
    ui.EditPI4L->setText(MillimetreText(BD.BoxL));
    ui.EditPI4SpanSize->setText(MillimetreText(BD.SpanSize));
    ui.EditPI4TopFrameSize->setText(MillimetreText(BD.BoardTopFrameD));
    // The record picks the shown count from its Calculated flag and BoxCnt.
    ui.SpinEditPI4InCount->setValue(box.PageBoxCount(BD.Calculated, BD.BoxCnt));
}

void TPageI4::ShowChoices(const TBoxDataI4& box) {
    const TMinBoxData& BD = box.Data();
    Ui::TPageI4& ui = *FUi;
    ChooseDID(ui.ComboBoxPI4TypeBoard, box.DBLinks, CatalogGroup::Boards, BD.BoardTypeID);
    // ConnectBehaviours keeps this tooltip current on later index changes; it is set here for the
    // chosen record.
    ui.ComboBoxPI4TypeBoard->setToolTip(ui.ComboBoxPI4TypeBoard->currentText());
    ChooseDID(ui.ComboBoxPI4TypeBand, box.DBLinks, CatalogGroup::Strips, BD.TypeIDBand);
    ChooseDID(ui.ComboBoxPI4TypePin, box.DBLinks, CatalogGroup::Studs, BD.PinTypeID);
    ChooseDID(ui.ComboBoxPI4TypeCover, box.DBLinks, CatalogGroup::Sheets, BD.CoverTypeID);
    ui.ComboBoxPI4TypeColor->setCurrentText(BD.NameColor.toQString());
    ChooseDID(ui.ComboBoxPI4TypeNeils, box.DBLinks, CatalogGroup::Nails, BD.NailsTypeID);
    ChooseRadio(
        {ui.RadioButtonPI4CrossNone, ui.RadioButtonPI4CrossBraces, ui.RadioButtonPI4CrossCrosses},
        BD.StrengType);
    ui.CheckBoxPI4AddColor->setChecked(BD.AddColor);
    ui.CheckBoxPI4AddLogem->setChecked(BD.AddLogements);
    ui.CheckBoxPI4AddGlassineB->setChecked(BD.AddGlassineBottom);
    ui.CheckBoxPI4AddGlassineT->setChecked(BD.AddGlassineTop);
    ui.EditPI4InCostLogem->setText(GroupDigits(FloatToShort(BD.DataLogements)));
    // The colour was first set by name; the stored index is applied last, so it wins where the two
    // disagree.
    ui.ComboBoxPI4TypeColor->setCurrentIndex(BD.IDColor);
}

// --- selectors ---

CatalogSelector* TPageI4::Selector(const QString& objectName) {
    // Only the five combos added in the constructor are registered with FSelectors.
    return FSelectors.Find(objectName);
}

void TPageI4::SelectorsFilled(const TBoxData&) {
    // The record is not used; only the board tooltip is refreshed once the combos hold catalog
    // items.
    FUi->ComboBoxPI4TypeBoard->setToolTip(FUi->ComboBoxPI4TypeBoard->currentText());
}

// --- layout ---

bool TPageI4::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the scroll viewport matter. An open belts panel is placed again through the
    // event queue, not inside the resize, so the group's new position is used.
    if (watched == FUi->ScrollAreaPI4->viewport() && event->type() == QEvent::Resize) {
        ArrangeColumns();
        if (FUi->PanelPI4Belts->isVisible())
            QMetaObject::invokeMethod(this, &TPageI4::PlaceBeltsPanel, Qt::QueuedConnection);
    }
    // The event is always passed on; the filter never consumes it.
    return QWidget::eventFilter(watched, event);
}

// Wide enough: sizes and materials on the left; belts, extras and the comment tabs on the
// right, so the page fits the window's minimum size without scrolling. Narrower: one column.
void TPageI4::ArrangeColumns() {
    QGridLayout* grid = FUi->GridPI4Columns;
    const QMargins margins = grid->contentsMargins();
    // For example: left 400, right 380, spacing 6 and margins 9 and 9 need 804 pixels; with a
    // 17-pixel scroll bar hint, the viewport must be at least 821 wide for two columns.
    const int needed = FUi->ColumnPI4Left->minimumSize().width() +
                       FUi->ColumnPI4Right->minimumSize().width() + grid->horizontalSpacing() +
                       margins.left() + margins.right();
    // Two columns only where they fit beside a scroll bar (the open belts panel may need one);
    // the width the scroll bar of one column takes is not counted against them.
    const int room = FUi->ScrollAreaPI4->maximumViewportSize().width() -
                     FUi->ScrollAreaPI4->verticalScrollBar()->sizeHint().width();
    const bool sideBySide = room >= needed;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The right column's grid column and where the tabs sit tell which layout is on; when it
    // already matches, nothing is moved.
    grid->getItemPosition(grid->indexOf(FUi->ColumnPI4Right), &row, &column, &rowSpan, &columnSpan);
    const bool tabsOnRight = FUi->ColumnPI4Right->indexOf(FUi->PageControlPI4Comments) >= 0;
    if ((column == 1 && tabsOnRight) == sideBySide)
        return;
    // The right column and the tabs are taken out of every place they may hold before they are
    // added again, so each ends up in exactly one place.
    grid->removeItem(FUi->ColumnPI4Right);
    grid->removeWidget(FUi->PageControlPI4Comments);
    FUi->ColumnPI4Right->removeWidget(FUi->PageControlPI4Comments);
    // In two columns, the tabs go into the right column above its bottom spacer with stretch 1. In
    // one column, the right column goes under the left one and the tabs into a third row.
    if (sideBySide) {
        grid->addLayout(FUi->ColumnPI4Right, 0, 1);
        const int beforeSpacer = FUi->ColumnPI4Right->indexOf(FUi->SpacerPI4Right);
        FUi->ColumnPI4Right->insertWidget(beforeSpacer, FUi->PageControlPI4Comments, 1);
    } else {
        grid->addLayout(FUi->ColumnPI4Right, 1, 0);
        grid->addWidget(FUi->PageControlPI4Comments, 2, 0);
    }
    // The scroll area learns of the new height only when asked: without, the scroll bar of
    // the one column stayed beside the two and cut their right edge.
    QCoreApplication::postEvent(FUi->ScrollAreaPI4, new QEvent(QEvent::LayoutRequest));
}

// --- behaviours ---

void TPageI4::ConnectBehaviours() {
    Ui::TPageI4& ui = *FUi;
    // The board and cover tooltips follow the chosen text.
    for (QComboBox* combo : {ui.ComboBoxPI4TypeBoard, ui.ComboBoxPI4TypeCover})
        connect(combo, &QComboBox::currentIndexChanged, combo,
                [combo] { combo->setToolTip(combo->currentText()); });
    // The colour combo and logements edit are enabled only while their check boxes are on; toggled
    // fires only on change, so the next two lines set the starting state.
    connect(ui.CheckBoxPI4AddColor, &QCheckBox::toggled, ui.ComboBoxPI4TypeColor,
            &QWidget::setEnabled);
    connect(ui.CheckBoxPI4AddLogem, &QCheckBox::toggled, ui.EditPI4InCostLogem,
            &QWidget::setEnabled);
    ui.ComboBoxPI4TypeColor->setEnabled(ui.CheckBoxPI4AddColor->isChecked());
    ui.EditPI4InCostLogem->setEnabled(ui.CheckBoxPI4AddLogem->isChecked());
    connect(ui.ButtonPI4BeltsOpen, &QPushButton::clicked, this, &TPageI4::OpenBeltsPanel);
    connect(ui.LabelCloseBeltsPanel, &LinkLabel::clicked, this, &TPageI4::CloseBeltsPanel);
    connect(ui.LabelPI4Adv, &LinkLabel::clicked, this, &TPageI4::OpenAdvSets);
    connect(ui.ButtonTimberSet, &QPushButton::clicked, this, &TPageI4::OpenTimberWindow);
    connect(ui.ButtonPI4Calc, &QPushButton::clicked, this, &TPageI4::Calculate);
}

// Over the belts group, as wide as the group or as the panel needs, kept within the page.
void TPageI4::PlaceBeltsPanel() {
    QWidget* panel = FUi->PanelPI4Belts;
    QWidget* group = FUi->GroupBoxPI4Belts;
    QWidget* host = panel->parentWidget();
    // Width is the larger of the panel's hint and the group's width. For example, a group at x
    // 700, a panel 300 wide and a host 900 wide give x 600. A host narrower than the panel gives x
    // 0.
    const QSize size(qMax(panel->sizeHint().width(), group->width()), panel->sizeHint().height());
    QPoint at = group->mapTo(host, QPoint());
    at.setX(qMax(0, qMin(at.x(), host->width() - size.width())));
    panel->setGeometry(QRect(at, size));
}

void TPageI4::OpenBeltsPanel() {
    // Placed before it is shown, then raised above the groups it overlaps, scrolled into view, and
    // focus goes to the front horizontal belts box.
    PlaceBeltsPanel();
    FUi->PanelPI4Belts->show();
    FUi->PanelPI4Belts->raise();
    FUi->ScrollAreaPI4->ensureWidgetVisible(FUi->PanelPI4Belts);
    FUi->CheckBoxPI4AddHorzBeltsF->setFocus(Qt::OtherFocusReason);
}

void TPageI4::CloseBeltsPanel() {
    FUi->PanelPI4Belts->hide();
    // Focus returns to the button that opens the panel.
    FUi->ButtonPI4BeltsOpen->setFocus(Qt::OtherFocusReason);
}

void TPageI4::OpenAdvSets() {
    // A disabled link does nothing; open() shows the window modal to the page's window.
    if (FUi->LabelPI4Adv->isEnabled())
        FAdvSets->open();
}

TBoxController* TPageI4::Controller() const {
    // Null when the page's top window is not TMainForm; OpenTimberWindow then does nothing.
    auto* form = qobject_cast<TMainForm*>(window());
    return form ? &form->Controller() : nullptr;
}

void TPageI4::OpenTimberWindow() {
    TBoxController* controller = Controller();
    if (!controller)
        return;
    // With no current box, or one of another family, the controller shows a problem and the window
    // stays closed.
    TBoxData* current = controller->GetCurrentBox();
    if (!current) {
        controller->ShowProblem(3);
        return;
    }
    auto* box = dynamic_cast<TBoxDataI4*>(current);
    if (!box) {
        controller->ShowProblem(1);
        return;
    }
    // Read the page first, so that what was typed on it since the last calculation stays.
    const long double runner = box->GetTimberOutL(true);
    ShowTimber(*FTimber, *box);
    // A negative runner length leaves the lengths unshown.
    if (runner >= 0)
        ShowTimberLengths(*FTimber, runner, box->Data().BoxW);
    // Earlier finished connections are dropped first, so closing the window recalculates only the
    // box chosen last, and only once.
    disconnect(FTimber, &QDialog::finished, nullptr, nullptr);
    // Closing the window in any way recalculates the box through CBD.
    connect(FTimber, &QDialog::finished, this, [box] { box->CBD(); });
    FTimber->open();
}

void TPageI4::Calculate() {
    // The main window's ActionCalc is found by object name; without it, nothing happens.
    if (QAction* calc = window()->findChild<QAction*>(QStringLiteral("ActionCalc")))
        calc->trigger();
}
