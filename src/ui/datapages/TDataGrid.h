// A grid over a table view: the columns of its model with their widths, in-place editing,
// the current row kept in step with the view's, and sorting by a click on a column title
// (ascending first, then alternating; another column starts ascending).
#pragma once

#include <QList>
#include <QTableView>

class TDataGridModel;

class TDataGrid : public QTableView {
    Q_OBJECT
public:
    TDataGrid(TDataGridModel* model, QWidget* parent = nullptr);

    TDataGridModel* GridModel() const { return FModel; }
    // Sorts by the column as a click on its title does.
    void ClickTitle(int column);
    QList<int> ColumnWidths() const;
    void SetColumnWidths(const QList<int>& widths);
    // Writes an open cell editor's text back (as leaving the cell does).
    void CommitEditor();
    // Shows the view's current row as the grid's.
    void ShowCurrentRow();

signals:
    // The view's sort text after a click on a title.
    void SortChanged(const QString& sortText);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void ShowSortIndicator();

    TDataGridModel* FModel;
    bool FFollowing = false;
};
