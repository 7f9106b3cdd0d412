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
    // The widths to keep: a column fitted to the grid reports the width it was given.
    QList<int> ColumnWidths() const;
    void SetColumnWidths(const QList<int>& widths);
    // Lets column give way when the columns do not fit the grid (down to minimum) and,
    // with grow, take the room left over; its own width is what it returns to.
    void SetFitColumn(int column, int minimum, bool grow);
    // Writes an open cell editor's text back (as leaving the cell does).
    void CommitEditor();
    // Shows the view's current row as the grid's.
    void ShowCurrentRow();

signals:
    // The view's sort text after a click on a title.
    void SortChanged(const QString& sortText);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ShowSortIndicator();
    void FitColumn();
    void ColumnResized(int column, int oldWidth, int newWidth);

    TDataGridModel* FModel;
    bool FFollowing = false;
    bool FShowPending = false; // the view's current row is shown once the editor closes
    int FFitColumn = -1;
    int FFitMinimum = 0;
    int FFitWidth = 0; // the width the fitted column was given (by the columns or the user)
    bool FFitGrows = false;
    bool FFitting = false;
};
