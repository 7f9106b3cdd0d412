// The results list of a calculation: one row per parts-list line or cost line, nine
// columns shared by all families. A headless table model that the window shows as is.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class TResultsList : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;

    struct ColumnInfo {
        const char* title; // UTF-8
        int width;
        int minWidth; // 0: none
        int maxWidth; // 0: none
        bool fills;   // takes the remaining width
        Qt::Alignment alignment;
    };
    static const ColumnInfo& Column(int index);

    using QAbstractTableModel::QAbstractTableModel;

    void Clear();
    // Appends a row; cells beyond nine are ignored, missing ones are empty. Returns its index.
    int AddRow(const QStringList& cells);
    void SetCell(int row, int column, const QString& text);
    int RowCount() const { return static_cast<int>(FRows.size()); }
    const QStringList& Row(int row) const { return FRows.at(row); }
    QString Cell(int row, int column) const { return FRows.at(row).at(column); }
    void SelectRow(int row) { FSelected = row; }
    int SelectedRow() const { return FSelected; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<QStringList> FRows;
    int FSelected = -1;
};
