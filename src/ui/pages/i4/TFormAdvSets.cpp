/*
 * Builds the additional parameters dialog from its designer form. It renames the close button and
 * wires it to reject, drops the help button and fixes the size. The page reads and writes its one
 * check box.
 */
#include "TFormAdvSets.h"

#include "ui_TFormAdvSets.h"

#include <QDialogButtonBox>
#include <QPushButton>

TFormAdvSets::TFormAdvSets(QWidget* parent) : QDialog(parent), FUi(new Ui::TFormAdvSets) {
    FUi->setupUi(this);
    setObjectName(QStringLiteral("TFormAdvSets"));
    FUi->ButtonBoxAdvSets->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // The close button emits rejected, so closing takes the dialog's reject path.
    connect(FUi->ButtonBoxAdvSets, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(sizeHint());
}

TFormAdvSets::~TFormAdvSets() = default;

QCheckBox* TFormAdvSets::ExcludeInFrame() const {
    return FUi->CheckBoxPI4ExcludeInFrame;
}
