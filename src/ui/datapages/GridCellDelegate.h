// The cell editors of a data grid: a text cell's editor takes at most the characters the
// column holds, so a longer text typed or pasted is cut there instead of refused.
#pragma once

#include <QStyledItemDelegate>

class TDataGridModel;

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridCellDelegate(const TDataGridModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    const TDataGridModel& FModel;
};
