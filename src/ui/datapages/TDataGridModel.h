// The rows of a table view as a grid shows them: the chosen columns with their titles,
// texts and alignment, and in-place edits written back through the view (refused with a
// message when the typed text is no value of the column). The grid has as many rows as the
// view counted; the view reads a row's cells when the grid first shows them.
#pragma once

#include "TGridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

class QTimer;
class TableView;

class TDataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TDataGridModel(TableView& view, QList<TGridColumn> columns, QObject* parent = nullptr);
    ~TDataGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const QList<TGridColumn>& Columns() const { return FColumns; }
    // How the value of column reads in row.
    TGridColumn::Kind KindAt(const TGridColumn& column, int row) const;
    TableView& View() const { return FView; }
    // Shown when a typed value is refused or cannot be written (title, text).
    void SetProblemHandler(std::function<void(const QString&)> handler) {
        FProblem = std::move(handler);
    }

signals:
    // The view read its rows again; the grid should show its current row.
    void RowsReread();

private:
    void Problem(const QString& text) const;
    // Shows the rows the view read again (after a post, insert, delete, filter or sort).
    void FollowRereadRows();
    // Takes the view's row count (after rows vanished while they were being read).
    void FollowRowCount();
    // Reads the rows the view has not read yet once the window is idle.
    void ReadOnLater();

    TableView& FView;
    QList<TGridColumn> FColumns;
    int FRows = 0; // what the grid was told
    QTimer* FReadOn = nullptr;
    std::function<void(const QString&)> FProblem;
};
