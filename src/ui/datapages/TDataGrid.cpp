/*
 * Keeps a table view in step with a TableView: the view's current record is shown as the grid's
 * current row, and a row the user picks becomes the view's current record, with FFollowing telling
 * the two directions apart. A click on a title asks NextSortText for the next sort text, applies
 * it, and then redraws the header indicator from the view's sort text. One column can be set to
 * fit: it shrinks or grows with the grid and the other columns, while FFitWidth remembers the
 * width it goes back to. While a cell editor is open, moving to the view's row is put off until
 * the editor closes.
 */
#include "TDataGrid.h"

#include "GridCellDelegate.h"
#include "TDataGridModel.h"
#include "data/GridSortRule.h"
#include "data/TableView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

TDataGrid::TDataGrid(TDataGridModel* model, QWidget* parent) : QTableView(parent), FModel(model) {
    setModel(model);
    setItemDelegate(new GridCellDelegate(*model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // AnyKeyPressed lets typing into a selected cell start editing it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    const auto& columns = model->Columns();
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].width);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDataGrid::ClickTitle);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TDataGrid::ColumnResized);
    // Every reread of the model's rows brings the grid back to the view's current row.
    connect(model, &TDataGridModel::RowsReread, this, &TDataGrid::ShowCurrentRow);
    ShowSortIndicator();
    ShowCurrentRow();
}

void TDataGrid::ClickTitle(int column) {
    const auto& columns = FModel->Columns();
    if (column < 0 || column >= columns.size())
        return;
    TableView& view = FModel->View();
    // If SetSort refuses the new text, the indicator and SortChanged stay as they were.
    const QString sort = NextSortText(view.Sort(), columns[column].field);
    if (!view.SetSort(sort))
        return;
    ShowSortIndicator();
    emit SortChanged(view.Sort());
}

void TDataGrid::ShowSortIndicator() {
    const QString sort = FModel->View().Sort();
    // Only the first word of the sort text is matched against the column fields, ignoring case.
    // For example, "Item DESC" marks the Item column as descending, while a text that names no
    // shown column hides the indicator.
    const QStringList words = sort.simplified().split(' ', Qt::SkipEmptyParts);
    const auto& columns = FModel->Columns();
    int section = -1;
    for (int i = 0; !words.isEmpty() && i < columns.size(); ++i)
        if (columns[i].field.compare(words.first(), Qt::CaseInsensitive) == 0)
            section = i;
    horizontalHeader()->setSortIndicatorShown(section >= 0);
    if (section >= 0)
        horizontalHeader()->setSortIndicator(
            section, sort.contains(QStringLiteral(" DESC"), Qt::CaseInsensitive)
                         ? Qt::DescendingOrder
                         : Qt::AscendingOrder);
}

QList<int> TDataGrid::ColumnWidths() const {
    QList<int> widths;
    // The fitted column reports FFitWidth rather than its on-screen width, so a stored layout
    // keeps the chosen width instead of one squeezed by a narrow window.
    for (int i = 0; i < FModel->columnCount(); ++i)
        widths << (i == FFitColumn ? FFitWidth : columnWidth(i));
    return widths;
}

void TDataGrid::SetColumnWidths(const QList<int>& widths) {
    for (int i = 0; i < widths.size() && i < FModel->columnCount(); ++i)
        if (widths[i] > 0)
            setColumnWidth(i, widths[i]);
    FitColumn();
}

void TDataGrid::SetFitColumn(int column, int minimum, bool grow) {
    FFitColumn = column;
    FFitMinimum = minimum;
    // The column's present width becomes the width it returns to.
    FFitWidth = columnWidth(column);
    FFitGrows = grow;
    FitColumn();
}

void TDataGrid::ColumnResized(int column, int, int newWidth) {
    // FFitting is set while FitColumn resizes the column itself, so that change is not taken as a
    // new width to return to.
    if (FFitting)
        return;
    if (column == FFitColumn)
        FFitWidth = newWidth; // set by the user or restored: the width to return to
    else
        FitColumn();
}

void TDataGrid::FitColumn() {
    if (FFitColumn < 0 || FFitColumn >= FModel->columnCount())
        return;
    int others = 0;
    for (int i = 0; i < FModel->columnCount(); ++i)
        if (i != FFitColumn)
            others += columnWidth(i);
    // The room beside a vertical scroll bar, which comes and goes with the rows.
    const int room = contentsRect().width() - verticalScrollBar()->sizeHint().width() - others;
    // Example: content 900 wide, a scroll bar hint of 17 and 600 for the other columns leave a
    // room of 283. With FFitWidth 400 and a minimum of 200, the column gets max(200, min(283,
    // 400)) = 283. With a room of 500 it would keep 400, or take 500 when it grows. The scroll
    // bar's width is subtracted whether the bar is shown or not.
    int width = std::max(FFitMinimum, std::min(room, FFitWidth));
    if (FFitGrows)
        width = std::max(width, room);
    FFitting = true;
    setColumnWidth(FFitColumn, width);
    FFitting = false;
}

void TDataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumn();
}

void TDataGrid::ShowCurrentRow() {
    if (state() == QAbstractItemView::EditingState) {
        // An editor's commit posted the row: moving now would close the editor in the
        // middle of its commit. Once it is closed, the row is followed.
        FShowPending = true;
        return;
    }
    FShowPending = false;
    ShowSortIndicator();
    const int row = FModel->View().RecNo();
    FFollowing = true;
    // A RecNo outside the model's rows clears the current index; otherwise the column of the
    // present cell is kept, or column 0 when there is none.
    if (row >= 0 && row < FModel->rowCount()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(FModel->index(row, column));
    } else {
        setCurrentIndex(QModelIndex());
    }
    FFollowing = false;
}

void TDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only a move the grid did not make itself, and only to a different row, moves the view's
    // current record.
    if (!FFollowing && current.isValid() && current.row() != FModel->View().RecNo())
        FModel->View().MoveTo(current.row());
}

void TDataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // A move put off during editing is done once no editor remains open.
    if (FShowPending && state() != QAbstractItemView::EditingState)
        ShowCurrentRow();
}

void TDataGrid::CommitEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    // Only an editor sitting at the current index is committed and closed.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
