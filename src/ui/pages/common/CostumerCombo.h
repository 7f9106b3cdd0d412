// The customer drop-downs of the family pages, which offer the names of the customers
// table; the user may also type a name that is not in it yet.
#pragma once

#include <QList>
#include <QString>

class QComboBox;
class TableView;

// Refills combo with the values of column over the rows view lets through, in view order,
// each distinct text once; the view ends on its first row. The text chosen before (for an
// editable drop-down: the text shown, typed or chosen) is chosen again, or kept as typed
// text when the list no longer offers it.
void FillComboFromTable(TableView& view, QComboBox* combo, const QString& column);

// The objectNames of the family pages' customer drop-downs.
QStringList CostumerComboNames();

// Refills each of the customer drop-downs from the customers view (column Item).
void ReloadCostumersDataCtrl(TableView& costumers, const QList<QComboBox*>& combos);

// Shows a design's customer: the offered name when the list has it, else the text as typed.
void ShowCostumer(QComboBox* combo, const QString& costumer);
// The customer a page's drop-down gives: the text shown, at most 255 characters.
QString ReadCostumer(const QComboBox* combo);
// A customer drop-down takes no more than a design record keeps, and grows on a wide
// window no wider than a long name needs.
void SetUpCostumerField(QComboBox* combo);
