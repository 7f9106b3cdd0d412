/*
 * Dialog for the record's two optional other thicknesses. Show fills the check boxes and the
 * millimetre fields from a record, and Read writes them back as metres. Toggling a check box
 * enables or disables its field, Enter moves the focus between fields, and the close button
 * accepts the dialog.
 */
#include "TFormAdv1.h"

#include "ui/pages/common/EnterMovesFocus.h"
#include "ui/pages/common/FieldReading.h"
#include "ui_TFormAdv1.h"

TFormAdv1::TFormAdv1(QWidget* parent) : QDialog(parent), FUi(std::make_unique<Ui::TFormAdv1>()) {
    FUi->setupUi(this);
    connect(FUi->CheckBoxPI1BottomBoardL, &QCheckBox::toggled, this, &TFormAdv1::UpdateEnabling);
    connect(FUi->CheckBoxPI1FaceBoardL, &QCheckBox::toggled, this, &TFormAdv1::UpdateEnabling);
    connect(FUi->ButtonAdv1Close, &QPushButton::clicked, this, &QDialog::accept);
    EnterMovesFocus::Install(this);
    // Run once here so that the enabled states match the check boxes before any toggle has fired.
    UpdateEnabling();
}

TFormAdv1::~TFormAdv1() = default;

void TFormAdv1::Show(const I1::TMinBoxData& d) {
    FUi->CheckBoxPI1BottomBoardL->setChecked(d.OwnerBottomBoardLCheck);
    FUi->EditPI1BottomBoardL->setText(MillimetreText(d.OwnerBottomBoardL));
    FUi->CheckBoxPI1FaceBoardL->setChecked(d.OwnerFaceBoardLCheck);
    FUi->EditPI1FaceBoardL->setText(MillimetreText(d.OwnerFaceBoardL));
}

void TFormAdv1::Read(I1::TMinBoxData& d) {
    d.OwnerBottomBoardLCheck = FUi->CheckBoxPI1BottomBoardL->isChecked();
    // The thickness is read even while its check box is off and the field is disabled, so a greyed
    // value is still stored in the record.
    d.OwnerBottomBoardL = EditMetres(FUi->EditPI1BottomBoardL);
    d.OwnerFaceBoardLCheck = FUi->CheckBoxPI1FaceBoardL->isChecked();
    d.OwnerFaceBoardL = EditMetres(FUi->EditPI1FaceBoardL);
}

void TFormAdv1::UpdateEnabling() {
    FUi->EditPI1BottomBoardL->setEnabled(FUi->CheckBoxPI1BottomBoardL->isChecked());
    FUi->EditPI1FaceBoardL->setEnabled(FUi->CheckBoxPI1FaceBoardL->isChecked());
}
