// Draws the items of a tree view with their texts wrapped at the width of their column, and
// makes each row as high as its lines need, so a long caption is shown whole instead of cut.
#pragma once

#include <QStyledItemDelegate>

class QTreeView;

class TWrappingDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Lays out the view's rows again whenever a column changes its width.
    explicit TWrappingDelegate(QTreeView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTreeView* FView;
};
