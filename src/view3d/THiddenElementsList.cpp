/*
 * A flat two-column table model of hidden blocks. It is kept as two parallel vectors, block index
 * and caption, that every insert and removal changes together inside Qt's begin and end
 * notifications, so attached views stay in step.
 */
#include "THiddenElementsList.h"

int THiddenElementsList::AddEntry(int id, const QString& what) {
    const int row = Count();
    beginInsertRows({}, row, row);
    FIds.append(id);
    // The caption is built once, when the row is added, and the same id may be added more than
    // once.
    FCaptions.append(EntryCaption(id, what));
    endInsertRows();
    return row;
}

bool THiddenElementsList::RemoveEntryOf(int id) {
    const int row = static_cast<int>(FIds.indexOf(id));
    if (row < 0)
        return false;
    RemoveRow(row);
    return true;
}

void THiddenElementsList::RemoveRow(int row) {
    // Out-of-range rows are ignored without notice.
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows({}, row, row);
    FIds.removeAt(row);
    FCaptions.removeAt(row);
    endRemoveRows();
}

void THiddenElementsList::Clear() {
    beginResetModel();
    FIds.clear();
    FCaptions.clear();
    endResetModel();
}

QString THiddenElementsList::Caption() {
    return QStringLiteral("Элемент ");
}

QString THiddenElementsList::EntryCaption(int id, const QString& what) {
    QString caption = Caption() + QString::number(id);
    // With id 45 and an empty what, the caption is just "Элемент 45".
    if (!what.isEmpty())
        caption += QStringLiteral(" — ") + what;
    return caption;
}

int THiddenElementsList::rowCount(const QModelIndex& parent) const {
    // A valid parent gets no rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : Count();
}

int THiddenElementsList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant THiddenElementsList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count() || index.column() >= ColumnCount)
        return {};
    const int id = FIds.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? FCaptions.at(index.row()) : QString::number(id);
    // The column may be too narrow for the part's name and size.
    if (role == Qt::ToolTipRole)
        return FCaptions.at(index.row());
    // ElementRole returns the index as an int for either column.
    if (role == ElementRole)
        return id;
    return {};
}

QVariant THiddenElementsList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Элемент");
    if (section == 1)
        return QStringLiteral("ID");
    return {};
}
