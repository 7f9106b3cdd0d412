// The list of blocks the user has hidden in the 3D view: one row per hidden block with the
// caption "Элемент N — " followed by what the block is ("Элемент 45 — Доски крышки
// 25×100×1200"), and the block's index. A headless table model the window shows as is.
#pragma once

#include <QAbstractTableModel>
#include <QVector>

class THiddenElementsList : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 2;
    // The role under which each row carries its block index.
    static constexpr int ElementRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Appends the entry of block id, described as what (its part and size); returns its row.
    int AddEntry(int id, const QString& what = QString());
    // Removes the first entry (in row order) that carries block id; false when none does.
    bool RemoveEntryOf(int id);
    void RemoveRow(int row);
    void Clear();
    int Count() const { return static_cast<int>(FIds.size()); }
    // The block index that row carries.
    int EntryData(int row) const { return FIds.at(row); }
    static QString Caption();
    // The caption of a row: "Элемент N", and " — " and what the block is when known.
    static QString EntryCaption(int id, const QString& what);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<int> FIds;
    QVector<QString> FCaptions;
};
