// Paints the results list: the cost lines (from "Итого за материалы …" on) with bold
// captions, the totals set apart by a thin line above them, and the box's weight (the
// summary line before the costs) in the window's weight format.
#pragma once

#include <QStyledItemDelegate>

class TResultsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether row of the model is a cost line, and whether it is a total.
    static bool IsCostRow(const QAbstractItemModel& model, int row);
    static bool IsTotalRow(const QAbstractItemModel& model, int row);
    // Whether row is the summary line holding the weight of one box.
    static bool IsWeightRow(const QAbstractItemModel& model, int row);
    // The column of the summary lines' values.
    static constexpr int SummaryColumn = 6;
    // The text a cell shows: the model's text, the weight in the weight format.
    static QString ShownText(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A cell too narrow for its text shows the whole text as its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
