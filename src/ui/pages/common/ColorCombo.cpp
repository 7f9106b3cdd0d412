/*
 * Refills a drop-down with the allowed colour names and selects the first.
 */
#include "ColorCombo.h"

#include "model/AllowedColors.h"

#include <QComboBox>

void FillColorCombo(QComboBox* combo) {
    combo->clear();
    combo->addItems(AllowedColorNames());
    combo->setCurrentIndex(0);
}
