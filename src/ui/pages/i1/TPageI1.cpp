/*
 * Binds the form of the I-1 to I-4 page to a TBoxDataI1 record. ReadPage runs ReadSteps under
 * RefusedField, so the first refused step stops the reading, and either its field is marked or its
 * code is kept. ShowPage writes every field back, remembers the box type in FType, and then
 * reapplies the panel visibility and the enabled states. The handles panel stands in for its
 * button while it is open, and it closes on a choice, on the mouse leaving it, or on the focus
 * moving out of it. The additional window and the timber window are created once as children of
 * the page and are reused on each opening.
 */
#include "TPageI1.h"

#include "TFormAdv1.h"
#include "TimberI1.h"
#include "families/i1/CBDRulesI1.h"
#include "families/i1/TBoxDataI1.h"
#include "model/CatalogIds.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/pages/common/ColorCombo.h"
#include "ui/pages/common/CostumerCombo.h"
#include "ui/pages/common/FieldReading.h"
#include "ui/pages/common/PageWorkflow.h"
#include "ui/pages/timber/TFormTimber.h"
#include "ui_TPageI1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

using I1::TBoxType;

namespace {

// Texts stored in the record are cut to this many characters by Cut.
constexpr int kShortTextLength = 255;

// Types I-2 and I-4 have a gap between slats; for the other types the gap shows 0 and its field is
// disabled.
bool Slatted(TBoxType t) {
    return t == TBoxType::btI2 || t == TBoxType::btI4;
}

// Types I-3 and I-4 stand on runners: they show the pin and the logs panel, use the timber window,
// and never show the loader ticked.
bool RunnerType(TBoxType t) {
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

// The areas to line and to paint, shown as the value times 1000, whole, digits grouped.
QString ThousandfoldText(long double v) {
    // Example: 0.0125 becomes 12.5, which rounds half to even to 12 before it is formatted.
    return GroupDigits(FloatToShort(RoundHalfEven(v * 1000)));
}

void ChooseText(QComboBox* combo, const QString& text) {
    // A text the list lacks leaves the current choice as it is, so the position already chosen by
    // ShowRecord stands as the fallback.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString Cut(const QString& text) {
    return text.left(kShortTextLength);
}

} // namespace

TPageI1::TPageI1(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TPageI1Form>()) {
    FUi->setupUi(this);
    // Both windows are parented to the page, so they live exactly as long as it does.
    FAdv1 = new TFormAdv1(this);
    FTimber = new TFormTimber(this);
    FUi->PanelPI1BoardType->Attach(FUi->ComboBoxBoardType, FUi->ListBoxBoardType);
    // Selector can find only the selectors registered here; the loader, colour and bracing
    // drop-downs are not among them.
    for (QComboBox* combo :
         {FUi->ComboBoxBoardType, FUi->ComboBoxI1Poloska_Type, FUi->ComboBoxI1Nails_Type,
          FUi->ComboBoxI1Tape_Type, FUi->ComboBoxPI1TypePin, FUi->ComboBoxI1_LockType,
          FUi->ComboBoxHandlsType})
        FSelectors.Add(combo);
    FSelectors.Add(FUi->ListBoxBoardType);
    FillColorCombo(FUi->ComboBoxColorType);
    SetUpCostumerField(FUi->EditCostumer);
    // The handles panel starts closed; OpenHandlesPanel shows it in place of its button.
    FUi->PanelHandlsType->hide();
    ConnectBehaviours();
    // Sets the belts panel and the enabled states once from the form's initial check boxes, since
    // no toggle has fired yet.
    ShowBeltsPanel();
    UpdateEnabling();
}

// The focus moves while the children go: the watch must not call into a page half taken apart.
TPageI1::~TPageI1() {
    disconnect(FFocusWatch);
}

void TPageI1::ConnectBehaviours() {
    // The belts check box affects both the panel's visibility and whether the loader is offered.
    connect(FUi->CheckBoxBelts, &QCheckBox::toggled, this, [this] {
        ShowBeltsPanel();
        UpdateEnabling();
    });
    // Each extra's check box re-runs the whole of UpdateEnabling, not only the part for its own
    // fields.
    for (QCheckBox* check :
         {FUi->CheckBoxAddLoader, FUi->CheckBoxAddGlassine, FUi->CheckBoxAddTape,
          FUi->CheckBoxAddColor, FUi->CheckBoxAddLock, FUi->CheckBoxAddHinge,
          FUi->CheckBoxAddHandls, FUi->CheckBoxAddBlind, FUi->CheckBoxAddLodgements})
        connect(check, &QCheckBox::toggled, this, &TPageI1::UpdateEnabling);

    // A bracing choice shows in the hint and turns its bracing on.
    const std::pair<QComboBox*, QCheckBox*> bracing[] = {{FUi->ComboBoxSide, FUi->CheckBoxSide},
                                                         {FUi->ComboBoxKFace, FUi->CheckBoxKFace}};
    for (const auto& [combo, check] : bracing) {
        // The hint follows the text; the setToolTip call below covers the text shown before any
        // change.
        connect(combo, &QComboBox::currentTextChanged, combo, &QComboBox::setToolTip);
        // activated fires only on a user choice, never on setCurrentIndex, so ShowRecord choosing
        // a bracing does not tick its box.
        connect(combo, &QComboBox::activated, check, [check = check] { check->setChecked(true); });
        combo->setToolTip(combo->currentText());
    }

    connect(FUi->ButtonSetHandls, &QPushButton::clicked, this, &TPageI1::OpenHandlesPanel);
    connect(FUi->ButtonHandlsClose, &QToolButton::clicked, this, &TPageI1::CloseHandlesPanel);
    // Choosing a handle type switches to the other-handles button and closes the panel, whose
    // button caption then names that type.
    connect(FUi->ComboBoxHandlsType, &QComboBox::activated, this, [this] {
        FUi->RadioButtonOtherHandls->setChecked(true);
        CloseHandlesPanel();
    });
    // The panel's filter sees the mouse leaving it, and the wooden button's filter sees left
    // clicks; eventFilter acts on both.
    FUi->PanelHandlsType->installEventFilter(this);
    FUi->RadioButtonWoodenHandls->installEventFilter(this);
    // The lambda ignores the widget that lost the focus; only where the focus went matters.
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { HandlesFocusChanged(now); });

    // A left click on the recommended belt count copies it into the belt count field.
    FUi->EditBeltEx->installEventFilter(this);
    connect(FUi->LabelPI1Adv, &LinkLabel::clicked, this, &TPageI1::OpenAdvancedWindow);
    connect(FUi->LabelPI1Timber, &LinkLabel::clicked, this, &TPageI1::OpenTimberWindow);
}

// --- reading and showing ---

bool TPageI1::ReadPage(TBoxData& base) {
    // A record of another family is refused without touching the page, the mark or FReadCode.
    auto* box = dynamic_cast<TBoxDataI1*>(&base);
    if (!box)
        return false;
    // Read clears the previous mark first; if ReadSteps throws UnreadableField, that field is
    // marked and the code is CBDUnreadable.
    FReadCode = FRefused.Read([&] { return ReadSteps(*box); });
    // Size refusals come back as codes rather than exceptions, so their field is found afterwards
    // from the name the record gives for the refused size.
    if (FReadCode == CBDBadBoard || FReadCode == CBDBadSize)
        FRefused.Set(SizeField(box->RefusedSizeField()));
    return FReadCode == CBDOk;
}

// BoardL is filled from SpinEditBoardT and BeltsL from SpinEditBeltT. An unknown name gives null,
// and Set then marks nothing.
QLineEdit* TPageI1::SizeField(const QString& recordField) const {
    const Ui::TPageI1Form& u = *FUi;
    return FieldFillingRecord(recordField, {{"BoardW", u.SpinEditBoardW},
                                            {"BoardL", u.SpinEditBoardT},
                                            {"BeltsW", u.SpinEditBeltW},
                                            {"BeltsL", u.SpinEditBeltT},
                                            {"BoxH", u.SpinEditH},
                                            {"BoxW", u.SpinEditW},
                                            {"BoxL", u.SpinEditL}});
}

QString TPageI1::RefusedFieldCaption() const {
    return FRefused.Caption();
}

// Only cost and weight are replaced by a dash; the outer sizes and areas keep whatever they last
// showed.
void TPageI1::ShowCalcFailed() {
    FUi->EditI1Cost->setText(QStringLiteral("-"));
    FUi->EditPI1OutWeight->setText(QStringLiteral("-"));
}

CBDResult TPageI1::ReadSteps(TBoxDataI1& box) {
    I1::TMinBoxData& d = box.Data();
    const TDBLinks& links = box.DBLinks;
    Ui::TPageI1Form& u = *FUi;

    // Board and belt sizes are checked before the box sizes are read, so a bad board stops at
    // CBDBadBoard and leaves the record's box sizes as they were.
    d.BoardW = EditMetres(u.SpinEditBoardW);
    d.BoardL = EditMetres(u.SpinEditBoardT);
    d.BeltsW = EditMetres(u.SpinEditBeltW);
    d.BeltsL = EditMetres(u.SpinEditBeltT);
    if (!I1::BoardSizesPositive(d))
        return CBDBadBoard;

    d.BoxH = EditMetres(u.SpinEditH);
    d.BoxW = EditMetres(u.SpinEditW);
    d.BoxL = EditMetres(u.SpinEditL);
    if (!I1::BoxSizesPositive(d))
        return CBDBadSize;

    // The tight types keep no gap; the core's rules see to it.
    d.SpanSize = EditMetres(u.SpinEditSpan);
    d.BoxCnt = EditWord(u.SpinEditBoxCnt);

    const std::optional<int32_t> board =
        ChosenDID(u.ComboBoxBoardType, links, CatalogGroup::Boards);
    if (!board)
        return CBDNoMaterial;
    d.BoardTypeCID = *board;

    d.BeltsCnt = static_cast<uint16_t>(EditCount(u.SpinEditBelts));
    // The handle type is stored as the drop-down's position, not as a catalog id, and an empty
    // selection stops with CBDNoHandle.
    if (u.ComboBoxHandlsType->currentIndex() < 0)
        return CBDNoHandle;
    d.HandlsTypeCID = u.ComboBoxHandlsType->currentIndex();

    d.BrdHandls = u.RadioButtonWoodenHandls->isChecked();
    d.NameHandls = Cut(u.RadioButtonWoodenHandls->text());
    d.LoaderTypeCID = u.ComboBoxLoaderType->currentIndex();
    d.NameLoader = Cut(u.ComboBoxLoaderType->currentText());
    d.NameColor = Cut(u.ComboBoxColorType->currentText());
    d.IDColor = u.ComboBoxColorType->currentIndex();
    // The loader is checked only after its name and the colour have been copied, so those fields
    // are already written when CBDNoFastening is returned.
    if (d.LoaderTypeCID < 0)
        return CBDNoFastening;

    // The drop-downs and the record fields are paired by index across these two arrays; a new
    // fastening needs an entry in both at the same place.
    const std::pair<QComboBox*, int> catalogChoices[] = {
        {u.ComboBoxI1_LockType, CatalogGroup::Locks},
        {u.ComboBoxI1Tape_Type, CatalogGroup::Tape},
        {u.ComboBoxI1Poloska_Type, CatalogGroup::Strips},
        {u.ComboBoxI1Nails_Type, CatalogGroup::Nails}};
    int32_t* const catalogFields[] = {&d.LockTypeCID, &d.TapeTypeCID, &d.PoloskaTypeCID,
                                      &d.NailsTypeCID};
    for (size_t i = 0; i < std::size(catalogChoices); ++i) {
        const std::optional<int32_t> did =
            ChosenDID(catalogChoices[i].first, links, catalogChoices[i].second);
        // A missing or negative id stops the reading, and the record fields later in the arrays
        // keep their previous values.
        if (!did || *did < 0)
            return CBDNoFastening;
        // memcpy writes through a byte copy, so no int32_t access is made at the possibly
        // unaligned address of a packed member.
        std::memcpy(catalogFields[i], &*did, sizeof(int32_t)); // the record is packed
    }
    // The bracing types are stored as drop-down positions, and either drop-down being empty stops
    // with CBDNoFastening.
    d.SSideType = u.ComboBoxSide->currentIndex();
    if (d.SSideType < 0)
        return CBDNoFastening;
    d.SFaceType = u.ComboBoxKFace->currentIndex();
    if (d.SFaceType < 0)
        return CBDNoFastening;
    // A pin must be chosen for every type, even those whose pin drop-down ShowRecord hides.
    const std::optional<int32_t> pin = ChosenDID(u.ComboBoxPI1TypePin, links, CatalogGroup::Studs);
    if (!pin || *pin < 0)
        return CBDNoFastening;
    d.PinTypeID = *pin;

    // Uses the record's own type; for types without runners the record's timber fields keep their
    // values.
    if (RunnerType(box.FGetBoxType()))
        I1::ReadTimber(*FTimber, d);
    // The additional window is read on every reading, whether or not it was opened since the last
    // one.
    FAdv1->Read(d);

    d.AddBox = u.CheckBoxAddBox->isChecked();
    d.AddGlassine = u.CheckBoxAddGlassine->isChecked();
    d.AddTape = u.CheckBoxAddTape->isChecked();
    d.AddLoader = u.CheckBoxAddLoader->isChecked(); // the runner types drop it in the core
    d.AddColor = u.CheckBoxAddColor->isChecked();
    d.AddLock = u.CheckBoxAddLock->isChecked();
    d.AddHinge = u.CheckBoxAddHinge->isChecked();
    d.AddHandls = u.CheckBoxAddHandls->isChecked();
    d.AddBlind = u.CheckBoxAddBlind->isChecked();
    d.AddLogements = u.CheckBoxAddLodgements->isChecked();
    d.AddBelts = u.CheckBoxBelts->isChecked();
    d.AddSSide = u.CheckBoxSide->isChecked();
    d.AddSFace = u.CheckBoxKFace->isChecked();

    d.DataLogements = EditInt(u.EditI1Logem);
    d.Lock_Cnt = EditWord(u.SpinEditLockCnt);
    d.Hinge_Cnt = EditWord(u.SpinEditHingeCnt);
    d.Blind_Cnt = EditWord(u.SpinEditBlindCnt);
    d.Comments = Cut(u.MemoComments->toPlainText());
    d.Costumer = Cut(u.EditCostumer->currentText());
    return CBDOk;
}

bool TPageI1::ShowPage(const TBoxData& base) {
    // A record of another family leaves the page as it is and returns false.
    const auto* box = dynamic_cast<const TBoxDataI1*>(&base);
    if (!box)
        return false;
    ShowRecord(*box);
    return true;
}

void TPageI1::ShowRecord(const TBoxDataI1& box) {
    const I1::TMinBoxData& d = box.Data();
    const TDBLinks& links = box.DBLinks;
    Ui::TPageI1Form& u = *FUi;
    // FType is set first, because OnRunners, Slatted and the closing UpdateEnabling all read it.
    FType = box.FGetBoxType();

    u.EditGlassV->setText(ThousandfoldText(d.BoxV));
    u.EditBeltEx->setText(QString::number(d.BeltsCntEx));
    u.SpinEditExH->setText(MillimetreText(d.BoxExH));
    u.SpinEditExW->setText(MillimetreText(d.BoxExW));
    u.SpinEditExL->setText(MillimetreText(d.BoxExL));
    u.EditColorV->setText(ThousandfoldText(d.ColorV));
    u.EditI1Cost->setText(FloatToMoney(d.LastCost));
    u.EditPI1OutWeight->setText(QStringLiteral("~") + FloatToStr2(d.Weight) +
                                QStringLiteral(" кг."));
    // Example: a slatted gap of 0.015 m shows as 15; a non-slatted type shows 0 whatever the
    // record holds.
    u.SpinEditSpan->setText(Slatted(FType) ? QString::number(Round(d.SpanSize * 1000))
                                           : QStringLiteral("0"));
    u.LabelPI1Pin->setVisible(OnRunners());
    u.ComboBoxPI1TypePin->setVisible(OnRunners());
    u.PanelPI3Logs->setVisible(OnRunners());

    u.SpinEditBoardW->setText(MillimetreText(d.BoardW));
    u.SpinEditBoardT->setText(MillimetreText(d.BoardL));
    u.SpinEditBeltW->setText(MillimetreText(d.BeltsW));
    u.SpinEditBeltT->setText(MillimetreText(d.BeltsL));
    u.SpinEditH->setText(MillimetreText(d.BoxH));
    u.SpinEditW->setText(MillimetreText(d.BoxW));
    u.SpinEditL->setText(MillimetreText(d.BoxL));
    // PageBoxCount chooses the count to show from the record's calculated flag and its stored
    // count.
    u.SpinEditBoxCnt->setText(
        GroupDigits(QString::number(box.PageBoxCount(d.Calculated, d.BoxCnt))));

    ChooseDID(u.ComboBoxBoardType, links, CatalogGroup::Boards, d.BoardTypeCID);
    // Runs after the board type drop-down is chosen, so the panel syncs from the new choice.
    u.PanelPI1BoardType->SyncFromCombo();
    u.SpinEditBelts->setText(QString::number(d.BeltsCnt));
    // A position the drop-down lacks leaves it without a current item, which ReadSteps then
    // refuses with CBDNoHandle.
    u.ComboBoxHandlsType->setCurrentIndex(d.HandlsTypeCID);
    (d.BrdHandls ? u.RadioButtonWoodenHandls : u.RadioButtonOtherHandls)->setChecked(true);
    u.ComboBoxLoaderType->setCurrentIndex(d.LoaderTypeCID);
    // The loader is first chosen by position and then by its stored name when that name is listed,
    // so the name wins if the list order changed.
    ChooseText(u.ComboBoxLoaderType, d.NameLoader.toQString());
    u.ComboBoxColorType->setCurrentIndex(d.IDColor);
    ChooseDID(u.ComboBoxI1_LockType, links, CatalogGroup::Locks, d.LockTypeCID);
    ChooseDID(u.ComboBoxI1Tape_Type, links, CatalogGroup::Tape, d.TapeTypeCID);
    ChooseDID(u.ComboBoxI1Poloska_Type, links, CatalogGroup::Strips, d.PoloskaTypeCID);
    ChooseDID(u.ComboBoxI1Nails_Type, links, CatalogGroup::Nails, d.NailsTypeCID);
    ChooseDID(u.ComboBoxPI1TypePin, links, CatalogGroup::Studs, d.PinTypeID);
    u.ComboBoxSide->setCurrentIndex(d.SSideType);
    u.ComboBoxKFace->setCurrentIndex(d.SFaceType);

    FAdv1->Show(d);
    I1::ShowTimber(*FTimber, d);

    u.CheckBoxAddBox->setChecked(d.AddBox);
    u.CheckBoxAddGlassine->setChecked(d.AddGlassine);
    u.CheckBoxAddTape->setChecked(d.AddTape);
    // A runner type shows the loader unticked whatever the record holds.
    u.CheckBoxAddLoader->setChecked(d.AddLoader && !RunnerType(FType));
    u.CheckBoxAddColor->setChecked(d.AddColor);
    u.CheckBoxAddLock->setChecked(d.AddLock);
    u.CheckBoxAddHinge->setChecked(d.AddHinge);
    u.CheckBoxAddHandls->setChecked(d.AddHandls);
    u.CheckBoxAddBlind->setChecked(d.AddBlind);
    u.CheckBoxAddLodgements->setChecked(d.AddLogements);
    u.CheckBoxBelts->setChecked(d.AddBelts);
    u.CheckBoxSide->setChecked(d.AddSSide);
    u.CheckBoxKFace->setChecked(d.AddSFace);
    // As with the loader, the colour is chosen by name after its position has been set.
    ChooseText(u.ComboBoxColorType, d.NameColor.toQString());
    u.EditI1Logem->setText(GroupDigits(FloatToShort(d.DataLogements)));
    u.SpinEditLockCnt->setText(GroupDigits(QString::number(d.Lock_Cnt)));
    u.SpinEditHingeCnt->setText(GroupDigits(QString::number(d.Hinge_Cnt)));
    u.SpinEditBlindCnt->setText(GroupDigits(QString::number(d.Blind_Cnt)));
    u.MemoComments->setPlainText(d.Comments.toQString());
    // Clearing the index first keeps an old selection from standing when the stored customer is
    // not in the list; the edit text shows the stored name either way.
    u.EditCostumer->setCurrentIndex(-1);
    u.EditCostumer->setEditText(d.Costumer.toQString());
    ChooseText(u.EditCostumer, d.Costumer.toQString());

    // These run last, once every check box and choice is set, because each of them reads that
    // finished state.
    ShowHandlesCaption();
    ShowBeltsPanel();
    UpdateEnabling();
}

CatalogSelector* TPageI1::Selector(const QString& objectName) {
    return FSelectors.Find(objectName);
}

void TPageI1::SelectorsFilled(const TBoxData&) {
    // After the catalog refill, the board type panel and the handles caption are brought in line
    // with the new items.
    FUi->PanelPI1BoardType->SyncFromCombo();
    ShowHandlesCaption();
}

// --- behaviours ---

bool TPageI1::OnRunners() const {
    return RunnerType(FType);
}

void TPageI1::ShowBeltsPanel() {
    FUi->PanelPI1BeltsBody->setVisible(FUi->CheckBoxBelts->isChecked());
}

void TPageI1::UpdateEnabling() {
    Ui::TPageI1Form& u = *FUi;
    // The loader is offered only with belts on and only for types without runners, and its type
    // also needs the loader ticked.
    const bool loader = u.CheckBoxBelts->isChecked() && !OnRunners();
    u.CheckBoxAddLoader->setEnabled(loader);
    u.ComboBoxLoaderType->setEnabled(loader && u.CheckBoxAddLoader->isChecked());
    u.SpinEditSpan->setEnabled(Slatted(FType));
    u.LabelPI1Span->setEnabled(Slatted(FType));

    // Each extra's check box enables the widgets listed with it; the handles entry includes the
    // panel itself.
    const std::pair<QCheckBox*, QList<QWidget*>> extras[] = {
        {u.CheckBoxAddGlassine, {u.EditGlassV}},
        {u.CheckBoxAddTape, {u.ComboBoxI1Tape_Type}},
        {u.CheckBoxAddColor, {u.ComboBoxColorType, u.EditColorV}},
        {u.CheckBoxAddLock, {u.ComboBoxI1_LockType, u.SpinEditLockCnt}},
        {u.CheckBoxAddHinge, {u.SpinEditHingeCnt}},
        {u.CheckBoxAddHandls, {u.ButtonSetHandls, u.PanelHandlsType}},
        {u.CheckBoxAddBlind, {u.SpinEditBlindCnt}},
        {u.CheckBoxAddLodgements, {u.EditI1Logem}},
    };
    for (const auto& [check, fields] : extras) {
        for (QWidget* field : fields)
            field->setEnabled(check->isChecked());
    }
}

// The focus moves into the panel before the button hides: a hidden button that still held
// the focus would hand it to the next field outside the panel, which closes the panel again.
void TPageI1::OpenHandlesPanel() {
    FUi->PanelHandlsType->show();
    (FUi->RadioButtonWoodenHandls->isChecked() ? static_cast<QWidget*>(FUi->RadioButtonWoodenHandls)
                                               : FUi->ComboBoxHandlsType)
        ->setFocus(Qt::OtherFocusReason);
    FUi->ButtonSetHandls->hide();
}

void TPageI1::CloseHandlesPanel() {
    // Returns early when the panel is already closed, because a focus change, a leave event and a
    // queued click can each ask to close it.
    if (FUi->PanelHandlsType->isHidden())
        return;
    // The focus is read before hiding, since hiding moves it; the button takes the focus back only
    // if it was inside the panel.
    const bool hadFocus = FUi->PanelHandlsType->isAncestorOf(QApplication::focusWidget());
    FUi->PanelHandlsType->hide();
    FUi->ButtonSetHandls->show();
    // The caption is refreshed on every close, so the button names whatever was chosen in the
    // panel.
    ShowHandlesCaption();
    if (hadFocus)
        FUi->ButtonSetHandls->setFocus(Qt::OtherFocusReason);
}

void TPageI1::ShowHandlesCaption() {
    FUi->ButtonSetHandls->setText(FUi->RadioButtonWoodenHandls->isChecked()
                                      ? FUi->RadioButtonWoodenHandls->text()
                                      : FUi->ComboBoxHandlsType->currentText());
}

// The panel also closes when the keyboard leaves it (the drop-down's list excepted).
void TPageI1::HandlesFocusChanged(QWidget* now) {
    QWidget* panel = FUi->PanelHandlsType;
    // No focus, a focus inside the panel, or an open drop-down list keeps the panel open; the list
    // is not a child of the panel, so without that check opening it would close the panel.
    if (panel->isHidden() || !now || panel->isAncestorOf(now) ||
        FUi->ComboBoxHandlsType->view()->isVisible())
        return;
    CloseHandlesPanel();
}

void TPageI1::TakeRecommendedBelts() {
    // The text is copied as it is and is read and checked only at the next ReadPage.
    FUi->SpinEditBelts->setText(FUi->EditBeltEx->text());
}

bool TPageI1::eventFilter(QObject* watched, QEvent* event) {
    // Only left-button releases count as clicks.
    const bool mouseUp = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Moving into the drop-down's open list counts as leaving the panel, hence the exception while
    // the list is shown.
    if (watched == FUi->PanelHandlsType && event->type() == QEvent::Leave &&
        !FUi->ComboBoxHandlsType->view()->isVisible())
        CloseHandlesPanel();
    else if (watched == FUi->RadioButtonWoodenHandls && mouseUp)
        QMetaObject::invokeMethod(this, &TPageI1::CloseHandlesPanel, Qt::QueuedConnection);
    else if (watched == FUi->EditBeltEx && mouseUp)
        TakeRecommendedBelts();
    // Events are never consumed, so the watched widgets still handle them.
    return QWidget::eventFilter(watched, event);
}

// --- the two windows ---

void TPageI1::OpenAdvancedWindow() {
    // open shows the window modal to the page and returns at once; its values reach the record at
    // the next ReadPage.
    FAdv1->open();
}

void TPageI1::OpenTimberWindow() {
    // A page that is not inside a main window does nothing.
    TBoxController* workflow = PageWorkflow(this);
    if (!workflow)
        return;
    TBoxData* current = workflow->GetCurrentBox();
    if (!current) {
        // Problem 3 is shown when there is no current design, and problem 1 when the design is not
        // a runner type of this family.
        workflow->ShowProblem(3);
        return;
    }
    auto* box = dynamic_cast<TBoxDataI1*>(current);
    if (!box || !RunnerType(box->FGetBoxType())) {
        workflow->ShowProblem(1);
        return;
    }
    // Read the page first, so that what was typed on it since the last calculation stays.
    const long double runner = box->GetTimberOutL(true);
    // The window is filled from the record first, and then its length fields are overwritten with
    // the runner length and the box width.
    I1::ShowTimber(*FTimber, box->Data());
    I1::ShowTimberLengths(*FTimber, runner, box->Data().BoxW);
    // Dropping earlier finished connections makes each opening recalculate only its own design,
    // and only once.
    disconnect(FTimber, &QDialog::finished, nullptr, nullptr);
    // However the window is closed, that design is recalculated through CBD.
    connect(FTimber, &QDialog::finished, this, [box] { box->CBD(); });
    FTimber->open();
}
