/*
 * Keeps the results list as a vector of string rows of nine cells each and serves it to views
 * through Qt's table model. AddRow pads or cuts each row to nine cells and wraps the append in
 * begin/endInsertRows, SetCell emits dataChanged for its one cell, and Clear resets the model and
 * sets the selection back to -1. data and headerData both take the alignment from the shared
 * Columns table, so a column's cells and its header are aligned alike.
 */
#include "TResultsList.h"

namespace {

// Entries follow the column order: title, width, minimum and maximum width (0 for none), whether
// the column takes the remaining width, and alignment; only the first and last columns fill.
const TResultsList::ColumnInfo Columns[TResultsList::ColumnCount] = {
    {"Элемент", 200, 200, 0, true, Qt::AlignLeft | Qt::AlignVCenter},
    {"Толщина", 80, 0, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Ширина", 80, 0, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Длина", 80, 0, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"м³ на 1 ед.", 100, 80, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Кол-во", 80, 0, 0, false, Qt::AlignCenter},
    {"-", 100, 100, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Цена за ед.", 100, 100, 0, false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Итого", 80, 80, 160, true, Qt::AlignRight | Qt::AlignVCenter},
};

} // namespace

// index is not checked and must be 0 to 8.
const TResultsList::ColumnInfo& TResultsList::Column(int index) {
    return Columns[index];
}

void TResultsList::Clear() {
    beginResetModel();
    FRows.clear();
    FSelected = -1;
    endResetModel();
}

int TResultsList::AddRow(const QStringList& cells) {
    // Twelve cells keep their first nine; three cells get six empty strings appended. Every row
    // then has exactly ColumnCount cells, so data() can index any column.
    QStringList row = cells.mid(0, ColumnCount);
    while (row.size() < ColumnCount)
        row.append(QString());
    const int index = RowCount();
    beginInsertRows({}, index, index);
    FRows.append(row);
    endInsertRows();
    return index;
}

// row must be an existing row and column must be 0 to 8; neither is checked here.
void TResultsList::SetCell(int row, int column, const QString& text) {
    FRows[row][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

int TResultsList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RowCount();
}

int TResultsList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TResultsList::data(const QModelIndex& index, int role) const {
    // Rows past the end of the list give an empty value.
    if (!index.isValid() || index.row() >= RowCount())
        return {};
    if (role == Qt::DisplayRole)
        return FRows.at(index.row()).at(index.column());
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Columns[index.column()].alignment);
    return {};
}

QVariant TResultsList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Columns[section].title);
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Columns[section].alignment);
    return {};
}
