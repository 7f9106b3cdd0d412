/*
 * Binds the I-2 family page to a TBoxDataI2 record. ReadPage runs ReadFields under RefusedField
 * and stops at the first refused step. ShowPage shows the type line and the results, applies the
 * type's tape and loader rules, and then shows the inputs. While sizes are typed the page proposes
 * a belt direction from height and length, until the user focuses a direction button;
 * CalcCommanded starts the proposals again. The handles panel stands in for its button and closes
 * on a choice or when the focus leaves it, watched through an application-wide focus signal.
 */
#include "TPageI2.h"

#include "ui_TPageI2.h"

#include "families/i2/TBoxDataI2.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/NumberText.h"
#include "model/SelectorChoice.h"
#include "ui/pages/common/BoardTypePair.h"
#include "ui/pages/common/ColorCombo.h"
#include "ui/pages/common/CostumerCombo.h"
#include "ui/pages/common/FieldReading.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// The page's drop-downs and lists that ReloadData fills from the catalog, in its order.
const char* const SelectorNames[] = {
    "ComboBoxPI2BoardType", "ListBoxPI2BoardType",   "ListBoxPI2TypeCover",  "ComboBoxPI2TapeType",
    "ComboBoxPI2TypeLock",  "ComboBoxPI2HandlsType", "ComboBoxPI2TypeStaple"};

// Zero and negative values fail, and so does NaN, since every comparison with it is false.
bool Positive(long double v) {
    return v > 0;
}

// A chosen catalog item as the record takes it: a negative DID names no catalog row.
std::optional<int32_t> UsableDID(std::optional<int32_t> did) {
    // Example: a chosen DID of -1 gives no value, so the step refuses it as if nothing had been
    // chosen.
    return did && *did >= 0 ? did : std::nullopt;
}

// Chooses a stored position in a drop-down; one it does not have chooses the first item.
void ShowPosition(QComboBox* combo, int32_t position) {
    combo->setCurrentIndex(ResolveSelectorPosition(position, combo->count()));
}

// The options of an extra are greyed out while its check box is off (their values stay and
// are read as they are).
void GreyOutWhenOff(QCheckBox* check, std::initializer_list<QWidget*> options) {
    // The options are copied into the lambda, because the initializer_list's array ends with this
    // call.
    const auto apply = [check, list = QList<QWidget*>(options)] {
        for (QWidget* option : list)
            option->setEnabled(check->isChecked());
    };
    // The check box is the connection's context, so the connection ends with it.
    QObject::connect(check, &QCheckBox::toggled, check, apply);
    // Applied once at once, so the options match the check box before any toggle.
    apply();
}

constexpr int kHandlsPanelHeight = 82;

} // namespace

TPageI2::TPageI2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TPageI2>()) {
    ui->setupUi(this);
    // Each name is looked up as a drop-down first and then as a list; a name found as neither is
    // skipped.
    for (const char* name : SelectorNames) {
        if (auto* combo = findChild<QComboBox*>(QLatin1String(name)))
            FSelectors.Add(combo);
        else if (auto* list = findChild<QListWidget*>(QLatin1String(name)))
            FSelectors.Add(list);
    }
    ui->PanelPI2BoardType->Attach(ui->ComboBoxPI2BoardType, ui->ListBoxPI2BoardType);
    FillColorCombo(ui->ComboBoxPI2TypeColor);
    SetUpCostumerField(ui->EditPI2InCostumer);
    ui->PanelPI2HandlsType->setFixedHeight(kHandlsPanelHeight);
    for (QLineEdit* area : {ui->EditPI2InGlassine, ui->EditPI2OutColor})
        area->setFixedWidth(ui->EditPI2L->width() + 16);
    // Counters as wide as the number fields.
    for (QSpinBox* spin : {ui->SpinEditPI2Count, ui->SpinEditPI2CntLoader, ui->SpinEditPI2CntLock,
                           ui->SpinEditPI2CntHinge, ui->SpinEditPI2BeltsCount})
        spin->setFixedWidth(ui->EditPI2L->width() + 16);
    for (QListWidget* list : {ui->ListBoxPI2BoardType, ui->ListBoxPI2TypeCover})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The right column scrolls only up and down: it is never narrower than its fields.
    ui->ScrollAreaPI2->setMinimumWidth(ui->ScrollAreaPI2Contents->minimumSizeHint().width() +
                                       ui->ScrollAreaPI2->verticalScrollBar()->sizeHint().width());

    // BeltsClicked only shows or hides the belts panel.
    connect(ui->CheckBoxPI2Belts, &QCheckBox::toggled, this, &TPageI2::BeltsClicked);
    GreyOutWhenOff(ui->CheckBoxPI2AddColor, {ui->ComboBoxPI2TypeColor});
    GreyOutWhenOff(ui->CheckBoxPI2AddLock, {ui->ComboBoxPI2TypeLock, ui->SpinEditPI2CntLock});
    GreyOutWhenOff(ui->CheckBoxPI2AddHinge, {ui->SpinEditPI2CntHinge});
    GreyOutWhenOff(ui->CheckBoxPI2AddHandls, {ui->ButtonPI2HandlsType});
    GreyOutWhenOff(ui->CheckBoxPI2AddLogem, {ui->EditPI2InLogem});
    // Key releases in these size fields re-propose the belt direction.
    for (QLineEdit* size : {ui->EditPI2H, ui->EditPI2L, ui->EditPI2W})
        size->installEventFilter(this);
    // A direction button taking the focus marks the direction as chosen by the user.
    for (QWidget* direction : {ui->RadioButtonPI2BeltsHorz, ui->RadioButtonPI2BeltsVert})
        direction->installEventFilter(this);
    connect(ui->ButtonPI2HandlsType, &QPushButton::clicked, this, &TPageI2::OpenHandlsPanel);
    connect(ui->ButtonPI2HandlsClose, &QToolButton::clicked, this, &TPageI2::CloseHandlsPanel);
    // clicked fires even when the wooden button is already checked, unlike toggled, so clicking it
    // always closes the panel.
    connect(ui->RadioButtonPI2WoodenHandls, &QRadioButton::clicked, this,
            &TPageI2::CloseHandlsPanel);
    connect(ui->ComboBoxPI2HandlsType, &QComboBox::activated, this, &TPageI2::HandlsTypeChosen);
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });
    connect(ui->ButtonPI2Calc, &QPushButton::clicked, this, &TPageI2::CalcRequested);
}

// The focus moves while the children go: the watch must not call into a page half taken apart.
TPageI2::~TPageI2() {
    disconnect(FFocusWatch);
}

// --- reading and showing ---

bool TPageI2::ReadPage(TBoxData& box) {
    auto* family = dynamic_cast<TBoxDataI2*>(&box);
    if (!family)
        return false;
    // ReadFields gets both the I-2 data and the base record, whose DBLinks map catalog choices to
    // ids.
    FLastReadCode = FRefused.Read([&] { return ReadFields(family->Data(), box); });
    // Size refusals come back as codes, so their field is found afterwards from the record's name
    // for the refused size.
    if (FLastReadCode == CBDBadBoard || FLastReadCode == CBDBadSize)
        FRefused.Set(SizeField(box.RefusedSizeField()));
    return FLastReadCode == CBDOk;
}

// BoardL is filled from the board depth field and BeltsL from the belt depth field. An unknown
// name gives null, and nothing is marked.
QLineEdit* TPageI2::SizeField(const QString& recordField) const {
    return FieldFillingRecord(recordField, {{"BoardW", ui->EditPI2BoardWidth},
                                            {"BoardL", ui->EditPI2BoardDepth},
                                            {"BeltsW", ui->EditPI2BeltsWidth},
                                            {"BeltsL", ui->EditPI2BeltsDepth},
                                            {"BoxH", ui->EditPI2H},
                                            {"BoxW", ui->EditPI2W},
                                            {"BoxL", ui->EditPI2L}});
}

QString TPageI2::RefusedFieldCaption() const {
    return FRefused.Caption();
}

void TPageI2::ShowCalcFailed() {
    ui->EditPI2OutCost->setText(QStringLiteral("-"));
    ui->EditPI2OutWeight->setText(QStringLiteral("-"));
}

// The steps run in a fixed order and return at the first refusal, leaving the later fields of BD
// as they were.
CBDResult TPageI2::ReadFields(I2::TMinBoxData& BD, const TBoxData& box) {
    const TDBLinks& links = box.DBLinks;
    BD.BoardW = EditMetres(ui->EditPI2BoardWidth);
    BD.BoardL = EditMetres(ui->EditPI2BoardDepth);
    BD.BeltsW = EditMetres(ui->EditPI2BeltsWidth);
    BD.BeltsL = EditMetres(ui->EditPI2BeltsDepth);
    // Example: a board width of 0 gives BoardW 0, which fails Positive, and CBDBadBoard returns
    // before the box sizes are read.
    if (!Positive(BD.BoardW) || !Positive(BD.BoardL) || !Positive(BD.BeltsW) ||
        !Positive(BD.BeltsL))
        return CBDBadBoard;
    BD.BoxH = EditMetres(ui->EditPI2H);
    BD.BoxW = EditMetres(ui->EditPI2W);
    BD.BoxL = EditMetres(ui->EditPI2L);
    if (!Positive(BD.BoxH) || !Positive(BD.BoxW) || !Positive(BD.BoxL))
        return CBDBadSize;

    BD.BoxCnt = static_cast<uint16_t>(ui->SpinEditPI2Count->value());
    BD.LoaderCnt = static_cast<uint16_t>(ui->SpinEditPI2CntLoader->value());
    const auto board = UsableDID(ChosenDID(ui->ComboBoxPI2BoardType, links, CatalogGroup::Boards));
    if (!board)
        return CBDNoMaterial;
    BD.BoardTypeCID = *board;
    // The loader is kept as a drop-down position plus its text, and an empty loader is not refused
    // here.
    BD.LoaderTypeCID = ui->ComboBoxPI2TypeLoader->currentIndex();
    BD.NameLoader = ui->ComboBoxPI2TypeLoader->currentText();
    // The cover comes from a list in the sheets group, not from a drop-down.
    const auto cover = UsableDID(ChosenDID(ui->ListBoxPI2TypeCover, links, CatalogGroup::Sheets));
    if (!cover)
        return CBDNoMaterial;
    BD.CoverTypeCID = *cover;
    BD.BeltsCnt = static_cast<uint16_t>(ui->SpinEditPI2BeltsCount->value());
    // The handle type is a position, and none chosen stops with CBDNoHandle.
    BD.HandlsTypeCID = ui->ComboBoxPI2HandlsType->currentIndex();
    if (BD.HandlsTypeCID < 0)
        return CBDNoHandle;

    BD.BrdHandls = ui->RadioButtonPI2WoodenHandls->isChecked();
    BD.NameHandls = ui->RadioButtonPI2WoodenHandls->text();
    BD.NameColor = ui->ComboBoxPI2TypeColor->currentText();
    BD.IDColor = ui->ComboBoxPI2TypeColor->currentIndex();
    const auto lock = UsableDID(ChosenDID(ui->ComboBoxPI2TypeLock, links, CatalogGroup::Locks));
    if (!lock)
        return CBDNoFastening;
    BD.LockTypeCID = *lock;
    const auto tape = UsableDID(ChosenDID(ui->ComboBoxPI2TapeType, links, CatalogGroup::Tape));
    if (!tape)
        return CBDNoFastening;
    BD.TapeTypeCID = *tape;
    const auto staple =
        UsableDID(ChosenDID(ui->ComboBoxPI2TypeStaple, links, CatalogGroup::Staples));
    if (!staple)
        return CBDNoFastening;
    BD.StapleTypeCID = *staple;

    // The tape stays for the types that allow it, the core's rules see to that.
    BD.AddTape = ui->CheckBoxPI2AddTape->isChecked();
    BD.AddColor = ui->CheckBoxPI2AddColor->isChecked();
    BD.AddLock = ui->CheckBoxPI2AddLock->isChecked();
    BD.AddHinge = ui->CheckBoxPI2AddHinge->isChecked();
    BD.AddHandls = ui->CheckBoxPI2AddHandls->isChecked();
    BD.AddLogements = ui->CheckBoxPI2AddLogem->isChecked();
    BD.AddBelts = ui->CheckBoxPI2Belts->isChecked();
    // The direction is stored as a byte, which ShowInputs turns back with BeltTypeFromByte.
    BD.AddBeltType = static_cast<uint8_t>(
        ui->RadioButtonPI2BeltsVert->isChecked() ? I2::TBeltType::btVert : I2::TBeltType::btHorz);
    BD.AddGlassine = ui->CheckBoxPI2AddGlassine->isChecked();
    // The loader counts only while its check box is enabled, so a type that disables it reads as
    // having no loader.
    BD.AddLoader = ui->CheckBoxPI2AddLoader->isChecked() && ui->CheckBoxPI2AddLoader->isEnabled();

    BD.DataLogements = EditInt(ui->EditPI2InLogem);
    BD.Lock_Cnt = static_cast<uint16_t>(ui->SpinEditPI2CntLock->value());
    BD.Hinge_Cnt = static_cast<uint16_t>(ui->SpinEditPI2CntHinge->value());
    BD.Comments = ui->MemoPI2InComments->toPlainText();
    BD.Costumer = ReadCostumer(ui->EditPI2InCostumer);
    return CBDOk;
}

bool TPageI2::ShowPage(const TBoxData& box) {
    const auto* family = dynamic_cast<const TBoxDataI2*>(&box);
    if (!family)
        return false;
    const I2::TMinBoxData& BD = family->Data();
    // The type line joins the record's name, standard and description with middle dots.
    ui->LabelPI2Type->setText(box.RegInfo.Name + QStringLiteral(" · ") + box.RegInfo.GOST +
                              QStringLiteral(" · ") + box.RegInfo.Desc);
    // The results come first, then the type rules, then the inputs; ShowInputs never sets the tape
    // or loader check boxes, which ApplyTypeRules sets from the record.
    ShowResults(BD);
    ApplyTypeRules(family->FGetBoxType(), BD);
    ShowInputs(BD, box);
    return true;
}

void TPageI2::ShowResults(const I2::TMinBoxData& BD) {
    // The areas use the same MillimetreText as the sizes.
    ui->EditPI2InGlassine->setText(MillimetreText(BD.BoxV));
    // The customer and comments are shown here with the results, not in ShowInputs.
    ShowCostumer(ui->EditPI2InCostumer, BD.Costumer);
    ui->EditPI2HOut->setText(MillimetreText(BD.BoxExH));
    ui->EditPI2WOut->setText(MillimetreText(BD.BoxExW));
    ui->EditPI2LOut->setText(MillimetreText(BD.BoxExL));
    ui->EditPI2OutColor->setText(MillimetreText(BD.ColorV));
    ui->EditPI2OutCost->setText(FloatToMoney(BD.LastCost));
    ui->EditPI2OutWeight->setText(QStringLiteral("~") + FloatToStr2(BD.Weight) +
                                  QStringLiteral(" кг."));
    ui->MemoPI2InComments->setPlainText(BD.Comments);
}

void TPageI2::ApplyTypeRules(I2::TBoxType type, const I2::TMinBoxData& BD) {
    // Tape is allowed only for types III and VI, and the loader for all types but IV; a disallowed
    // option is both disabled and unticked.
    const bool tapeAllowed = type == I2::TBoxType::btIII || type == I2::TBoxType::btVI;
    const bool loaderAllowed = type != I2::TBoxType::btIV;
    ui->CheckBoxPI2AddTape->setEnabled(tapeAllowed);
    ui->CheckBoxPI2AddTape->setChecked(tapeAllowed && BD.AddTape);
    ui->CheckBoxPI2AddLoader->setEnabled(loaderAllowed);
    ui->CheckBoxPI2AddLoader->setChecked(loaderAllowed && BD.AddLoader);
    ui->ComboBoxPI2TapeType->setEnabled(tapeAllowed);
    ui->ComboBoxPI2TypeLoader->setEnabled(loaderAllowed);
    ui->SpinEditPI2CntLoader->setEnabled(loaderAllowed);
}

void TPageI2::ShowInputs(const I2::TMinBoxData& BD, const TBoxData& box) {
    const TDBLinks& links = box.DBLinks;
    ui->EditPI2BoardWidth->setText(MillimetreText(BD.BoardW));
    ui->EditPI2BoardDepth->setText(MillimetreText(BD.BoardL));
    ui->EditPI2BeltsWidth->setText(MillimetreText(BD.BeltsW));
    ui->EditPI2BeltsDepth->setText(MillimetreText(BD.BeltsL));
    ui->EditPI2H->setText(MillimetreText(BD.BoxH));
    ui->EditPI2W->setText(MillimetreText(BD.BoxW));
    ui->EditPI2L->setText(MillimetreText(BD.BoxL));
    // The count of an order shows only beside a calculated design.
    ui->SpinEditPI2Count->setValue(box.PageBoxCount(BD.Calculated, BD.BoxCnt));
    ui->SpinEditPI2CntLoader->setValue(BD.LoaderCnt);
    // IndexOfDID gives the row of the stored catalog id within its group.
    ui->ComboBoxPI2BoardType->setCurrentIndex(
        IndexOfDID(links, CatalogGroup::Boards, BD.BoardTypeCID));
    ui->PanelPI2BoardType->SyncFromCombo();
    ShowPosition(ui->ComboBoxPI2TypeLoader, BD.LoaderTypeCID);
    ui->ListBoxPI2TypeCover->setCurrentRow(
        IndexOfDID(links, CatalogGroup::Sheets, BD.CoverTypeCID));
    ui->SpinEditPI2BeltsCount->setValue(BD.BeltsCnt);
    ShowPosition(ui->ComboBoxPI2HandlsType, BD.HandlsTypeCID);
    // Set here because setCurrentIndex does not fire activated, so HandlsTypeChosen does not run
    // for a shown record.
    ui->ComboBoxPI2HandlsType->setToolTip(ui->ComboBoxPI2HandlsType->currentText());
    if (BD.BrdHandls)
        ui->RadioButtonPI2WoodenHandls->setChecked(true);
    else
        ui->RadioButtonPI2OtherHandls->setChecked(true);
    // The caption follows the radio buttons, since it reads which one is checked.
    UpdateHandlsCaption();
    ShowPosition(ui->ComboBoxPI2TypeColor, BD.IDColor);
    ui->ComboBoxPI2TypeLock->setCurrentIndex(
        IndexOfDID(links, CatalogGroup::Locks, BD.LockTypeCID));
    ui->ComboBoxPI2TapeType->setCurrentIndex(IndexOfDID(links, CatalogGroup::Tape, BD.TapeTypeCID));
    ui->ComboBoxPI2TypeStaple->setCurrentIndex(
        IndexOfDID(links, CatalogGroup::Staples, BD.StapleTypeCID));
    ui->CheckBoxPI2AddColor->setChecked(BD.AddColor);
    ui->CheckBoxPI2AddLock->setChecked(BD.AddLock);
    ui->CheckBoxPI2AddHinge->setChecked(BD.AddHinge);
    ui->CheckBoxPI2AddHandls->setChecked(BD.AddHandls);
    ui->CheckBoxPI2AddLogem->setChecked(BD.AddLogements);
    ui->CheckBoxPI2Belts->setChecked(BD.AddBelts);
    // Called directly, because setChecked emits toggled only on a change, and an unchanged box
    // would leave the panel as it was.
    BeltsClicked();
    // The stored direction overrides any proposal; anything BeltTypeFromByte does not read as
    // vertical shows as horizontal.
    if (I2::BeltTypeFromByte(BD.AddBeltType) == I2::TBeltType::btVert)
        ui->RadioButtonPI2BeltsVert->setChecked(true);
    else
        ui->RadioButtonPI2BeltsHorz->setChecked(true);
    ui->CheckBoxPI2AddGlassine->setChecked(BD.AddGlassine);
    ui->EditPI2InLogem->setText(GroupDigits(FloatToShort(BD.DataLogements)));
    ui->SpinEditPI2CntLock->setValue(BD.Lock_Cnt);
    ui->SpinEditPI2CntHinge->setValue(BD.Hinge_Cnt);
}

CatalogSelector* TPageI2::Selector(const QString& objectName) {
    return FSelectors.Find(objectName);
}

void TPageI2::SelectorsFilled(const TBoxData&) {
    // Brings the board type panel in line with the drop-down that was just filled.
    ui->PanelPI2BoardType->SyncFromCombo();
}

void TPageI2::CalcCommanded() {
    // A new calculation lets typed sizes propose the belt direction again.
    FBeltDirectionTouched = false;
}

// --- behaviours ---

void TPageI2::BeltsClicked() {
    ui->PanelPI2Belts->setVisible(ui->CheckBoxPI2Belts->isChecked());
}

void TPageI2::ProposeBeltDirection() {
    // Stops once the user has focused a direction button, until CalcCommanded.
    if (FBeltDirectionTouched)
        return;
    int32_t height = 0;
    int32_t length = 0;
    // An unreadable height or length proposes nothing. Example: height 400 and length 600 give
    // vertical; height 600 and length 400 give horizontal; equal values give vertical.
    if (!TryEditInt(ui->EditPI2H->text(), height) || !TryEditInt(ui->EditPI2L->text(), length))
        return;
    if (length >= height)
        ui->RadioButtonPI2BeltsVert->setChecked(true);
    else
        ui->RadioButtonPI2BeltsHorz->setChecked(true);
}

void TPageI2::OpenHandlsPanel() {
    ui->PanelPI2HandlsType->show();
    // The focus goes to the choice in force, so arrows and Space work at once.
    if (ui->RadioButtonPI2WoodenHandls->isChecked())
        ui->RadioButtonPI2WoodenHandls->setFocus();
    else
        ui->ComboBoxPI2HandlsType->setFocus();
    // The button hides only after the focus has moved into the panel; otherwise the focus would
    // pass outside the panel, and FocusChanged would close it again.
    ui->ButtonPI2HandlsType->hide();
}

void TPageI2::CloseHandlsPanel() {
    if (ui->PanelPI2HandlsType->isHidden())
        return;
    // The focus is read before hiding, since hiding moves it; the button takes it back only if it
    // was inside.
    const bool focusInside = ui->PanelPI2HandlsType->isAncestorOf(QApplication::focusWidget()) ||
                             QApplication::focusWidget() == ui->PanelPI2HandlsType;
    ui->PanelPI2HandlsType->hide();
    UpdateHandlsCaption();
    ui->ButtonPI2HandlsType->show();
    if (focusInside)
        ui->ButtonPI2HandlsType->setFocus();
}

void TPageI2::UpdateHandlsCaption() {
    ui->ButtonPI2HandlsType->setText(ui->RadioButtonPI2WoodenHandls->isChecked()
                                         ? ui->RadioButtonPI2WoodenHandls->text()
                                         : ui->ComboBoxPI2HandlsType->currentText());
}

void TPageI2::HandlsTypeChosen() {
    // A user choice updates the hint, switches to the other-handles button and closes the panel,
    // whose caption then names the type.
    ui->ComboBoxPI2HandlsType->setToolTip(ui->ComboBoxPI2HandlsType->currentText());
    ui->RadioButtonPI2OtherHandls->setChecked(true);
    CloseHandlsPanel();
}

void TPageI2::FocusChanged(QWidget* now) {
    QWidget* panel = ui->PanelPI2HandlsType;
    // No focus leaves the panel as it is, while a focus anywhere outside the panel closes it.
    if (!now || panel->isHidden())
        return;
    if (now != panel && !panel->isAncestorOf(now))
        CloseHandlsPanel();
}

bool TPageI2::eventFilter(QObject* watched, QEvent* event) {
    // A direction button taking the focus by click or Tab ends the proposals until CalcCommanded.
    if (event->type() == QEvent::KeyRelease &&
        (watched == ui->EditPI2H || watched == ui->EditPI2L || watched == ui->EditPI2W))
        ProposeBeltDirection();
    else if (event->type() == QEvent::FocusIn &&
             (watched == ui->RadioButtonPI2BeltsHorz || watched == ui->RadioButtonPI2BeltsVert))
        FBeltDirectionTouched = true;
    // Events pass on unconsumed.
    return QWidget::eventFilter(watched, event);
}
