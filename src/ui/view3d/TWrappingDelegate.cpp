/*
 * Makes each tree item as tall as its text needs when wrapped at the current width of its column.
 * The constructor turns on word wrap and rows of differing height. It also lays the view out again
 * on every header resize, so sizeHint is asked anew at the new width.
 */
#include "TWrappingDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

TWrappingDelegate::TWrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), FView(view) {
    view->setWordWrap(true);
    view->setUniformRowHeights(false);
    connect(view->header(), &QHeaderView::sectionResized, view, [view] { view->doItemsLayout(); });
}

QSize TWrappingDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize single = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QStyle* style = FView->style() ? FView->style() : QApplication::style();
    // The style keeps this much room on either side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FView) + 1;
    const int width = FView->header()->sectionSize(index.column()) - 2 * margin;
    // A column with no room left or an item without text keeps the style's one-line size.
    if (width <= 0 || item.text.isEmpty())
        return single;
    const QRect lines = item.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                                      Qt::AlignLeft | Qt::TextWordWrap, item.text);
    const int oneLine = item.fontMetrics.height();
    // Only the height beyond one line is added: three lines of 15 pixels grow the style's hint by
    // 30.
    return QSize(single.width(), single.height() + std::max(0, lines.height() - oneLine));
}
