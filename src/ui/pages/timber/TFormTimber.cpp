/*
 * Holds the timber window's form and keeps the board-bottom width summary in step with the two
 * runner widths. Enter moves focus between fields, and the close button accepts the dialog.
 */
#include "TFormTimber.h"

#include "ui/pages/common/EnterMovesFocus.h"
#include "ui_TFormTimber.h"

TFormTimber::TFormTimber(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TFormTimber>()) {
    FUi->setupUi(this);
    // Both width fields feed the summary, so editing either one rewrites EditBoardBottomW.
    connect(FUi->EditLInW, &QLineEdit::textChanged, this, &TFormTimber::UpdateBoardBottomWidth);
    connect(FUi->EditLOutW, &QLineEdit::textChanged, this, &TFormTimber::UpdateBoardBottomWidth);
    connect(FUi->ButtonTimberClose, &QPushButton::clicked, this, &QDialog::accept);
    EnterMovesFocus::Install(this);
}

TFormTimber::~TFormTimber() = default;

QLineEdit* TFormTimber::Field(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}

void TFormTimber::UpdateBoardBottomWidth() {
    const QString outer = FUi->EditLOutW->text();
    const QString inner = FUi->EditLInW->text();
    // Outer "100" and inner "80" give "100 и 80". Equal texts, two empty ones included, give the
    // outer text alone.
    FUi->EditBoardBottomW->setText(outer == inner ? outer : outer + QStringLiteral(" и ") + inner);
}
