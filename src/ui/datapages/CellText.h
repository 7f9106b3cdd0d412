// The texts of grid cells: how a stored value is shown and edited, and reading back what
// the user typed into a cell, refusing anything that is not a value of the column.
#pragma once

#include "TGridColumn.h"

#include <QString>
#include <QVariant>

namespace CellText {

QString Display(const QVariant& stored, TGridColumn::Kind kind);
QString EditText(const QVariant& stored, TGridColumn::Kind kind);
// The value to store for typed text; false with a message naming the problem.
bool Parse(const QString& typed, TGridColumn::Kind kind, QVariant& stored, QString& problem);
// Reads a number typed with a decimal comma or point, blanks and "₽" ignored.
bool ReadNumber(const QString& typed, long double& value);

} // namespace CellText
