/*
 * Sorts the rows of the results model by their column-0 captions into cost lines, totals and the
 * weight line, and uses those tests to bold captions, rule off totals, reformat the weight cell
 * and give clipped cells a tooltip. initStyleOption sets both the font and the shown text, and
 * helpEvent calls it on a copy of the option, so the tooltip measures the same text in the same
 * font that is painted.
 */
#include "TResultsDelegate.h"

#include "model/NumberText.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QString Caption(const QAbstractItemModel& model, int row) {
    return model.index(row, 0).data().toString();
}

bool IsCostCaption(const QString& caption) {
    return caption.startsWith(QStringLiteral("Итого за материалы"));
}

// The weight as the input pages show it ("~84,43 кг."); a text that is no plain number
// stays as it is.
QString WeightText(const QString& cell) {
    long double kilograms = 0;
    if (!ReadFixedText(cell, kilograms))
        return cell;
    return QStringLiteral("~") + FloatToStr2(kilograms) + QStringLiteral(" кг.");
}

} // namespace

// Scans upward from row to row 0, so every row at or below the first "Итого за материалы" caption
// counts. Example: that caption at row 5 makes rows 5 to the end cost rows and rows 0–4 not. The
// cost of a call grows with row.
bool TResultsDelegate::IsCostRow(const QAbstractItemModel& model, int row) {
    for (int r = row; r >= 0; --r) {
        if (IsCostCaption(Caption(model, r)))
            return true;
    }
    return false;
}

// The bounds test comes before row + 1 is read. Example: row 4 captioned "-" and row 5 "Итого за
// материалы …" make row 4 the weight row.
bool TResultsDelegate::IsWeightRow(const QAbstractItemModel& model, int row) {
    return Caption(model, row) == QStringLiteral("-") && row + 1 < model.rowCount() &&
           IsCostCaption(Caption(model, row + 1));
}

QString TResultsDelegate::ShownText(const QModelIndex& index) {
    const QString text = index.data().toString();
    // Only the SummaryColumn cell of the weight row is reformatted; every other cell shows the
    // model's text.
    if (index.column() == SummaryColumn && IsWeightRow(*index.model(), index.row()))
        return WeightText(text);
    return text;
}

bool TResultsDelegate::IsTotalRow(const QAbstractItemModel& model, int row) {
    const QString caption = Caption(model, row);
    return caption.startsWith(QStringLiteral("Итого")) ||
           caption == QStringLiteral("Себестоимость") ||
           caption.startsWith(QStringLiteral("Цена за один ящик")) ||
           caption == QStringLiteral("Стоимость всех ящиков");
}

void TResultsDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == 0 && IsCostRow(*index.model(), index.row()))
        option->font.setBold(true);
    // Set after the base initialisation so the painted text is the formatted one.
    option->text = ShownText(index);
}

void TResultsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // Row 0 never gets the line, so a line only ever separates two rows. The base paint runs first
    // so the line lies on top of the cell.
    if (index.row() > 0 && IsTotalRow(*index.model(), index.row())) {
        painter->save();
        painter->setPen(QColor(0x9C, 0x5B, 0x26));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->restore();
    }
}

bool TResultsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Other help events and invalid indexes keep the default handling.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Shows the tooltip only when the text's width plus 8 is wider than the cell, and otherwise
    // hides any tooltip already showing. Returning true in both cases keeps the default tooltip
    // from appearing.
    if (QFontMetrics(cell.font).horizontalAdvance(text) + 8 > option.rect.width())
        QToolTip::showText(event->globalPos(), text, view);
    else
        QToolTip::hideText();
    return true;
}
