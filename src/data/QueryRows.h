// Reading the rows of a query into one flat list of cells, whatever the engine: SQLite
// straight from its connection, a server through the Qt driver. Cells come in the forms
// SQLite gives (integers as 64-bit, texts, binary; an empty value as a null text).
#pragma once

#include "SqlDialect.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Runs sql with values bound to its '?' in order and appends every cell of every row to
// cells and the number of rows to rows. False with the engine's message in error; cells
// and rows are then left as they were.
bool ReadQueryRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                   QList<QVariant>& cells, int& rows, QString& error);
// The same for a select list of table columns read by SqlDialect::ReadExpression, one type
// per column: the cells come in the stored forms.
bool ReadColumnRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                    const QList<ColumnType>& types, QList<QVariant>& cells, int& rows,
                    QString& error);
