// The paint colour drop-downs of the family pages.
#pragma once

class QComboBox;

// Puts the names of the paint colours into combo, in list order, and selects the first.
void FillColorCombo(QComboBox* combo);
