/*
 * Paints each gallery entry by hand: a rounded highlight when selected or hovered, the icon at top
 * left, the bold name, the load limit right-aligned on the name's line, the wrapped description
 * below it, and a dotted outline when focused. sizeHint measures the same layout, so the row is
 * tall enough for the wrapped description.
 */
#include "TGalleryDelegate.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPainter>

namespace {

constexpr int kIcon = 64;
constexpr int kPad = 6;

QFont NameFont(const QFont& base) {
    QFont f = base;
    f.setBold(true);
    return f;
}

QFont DescriptionFont(const QFont& base) {
    QFont f = base;
    // The description is half a point smaller than the view's font.
    f.setPointSizeF(base.pointSizeF() - 0.5);
    return f;
}

} // namespace

QRect TGalleryDelegate::TextRect(const QRect& entry) {
    // The text starts past the padding, the icon and a 10 px gap, so the left inset is 6 + 64 + 10
    // = 80 and the other sides are 6. A 300 px entry gets a 214 px text area.
    return entry.adjusted(kPad + kIcon + 10, kPad, -kPad, -kPad);
}

void TGalleryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Each entry keeps a 2 px margin from its neighbours.
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (selected || hovered) {
        // Selection wins over hover: a selected entry gets the darker pen and fill.
        painter->setPen(selected ? QColor(0x9C, 0x5B, 0x26) : QColor(0xD9, 0xCB, 0xB9));
        painter->setBrush(selected ? QColor(0xF3, 0xE3, 0xCF) : QColor(0xF7, 0xF1, 0xEA));
        // The half-pixel inset puts the 1 px outline on pixel centres, so the antialiased line
        // stays sharp.
        painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    icon.paint(painter, QRect(r.left() + kPad, r.top() + kPad, kIcon, kIcon));

    const QRect text = TextRect(r);
    const QFont nameFont = NameFont(option.font);
    const QFontMetrics nameMetrics(nameFont);
    painter->setFont(nameFont);
    painter->setPen(QColor(0x1E, 0x1E, 0x1E));
    // The baseline sits one ascent below the top, so the name's top touches the text area.
    painter->drawText(text.topLeft() + QPoint(0, nameMetrics.ascent()),
                      index.data(Qt::DisplayRole).toString());
    const QString weight = index.data(kWeightRole).toString();
    painter->setFont(option.font);
    painter->setPen(QColor(0x9C, 0x5B, 0x26));
    // The limit is drawn right-aligned in a box of the name's height, on the same line as the
    // name.
    painter->drawText(QRect(text.left(), text.top(), text.width(), nameMetrics.height()),
                      Qt::AlignRight | Qt::AlignTop, weight);
    painter->setFont(DescriptionFont(option.font));
    painter->setPen(QColor(0x5A, 0x5A, 0x5A));
    // The description starts 2 px below the name's line.
    painter->drawText(text.adjusted(0, nameMetrics.height() + 2, 0, 0),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      index.data(kDescriptionRole).toString());
    if (option.state & QStyle::State_HasFocus) {
        QPen pen(QColor(0x9C, 0x5B, 0x26), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    }
    painter->restore();
}

QSize TGalleryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // Entries take the whole width of their list.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    // The width is the viewport minus 2, but at least 200 px; without a view it is 300.
    const int width = view ? std::max(200, view->viewport()->width() - 2) : 300;
    // width - 4 matches the 2 px margins in paint. The 1000 px height only gives the text room to
    // wrap.
    const QRect text = TextRect(QRect(0, 0, width - 4, 1000));
    const QFontMetrics name(NameFont(option.font));
    const QFontMetrics description(DescriptionFont(option.font));
    const QRect wrapped = description.boundingRect(
        QRect(0, 0, text.width(), 1000), Qt::TextWordWrap,
        index.data(kDescriptionRole).toString());
    // With a name height of 16 and a wrapped height of 30, this gives max(64, 48) + 12 + 4 = 80.
    const int height = std::max(kIcon, name.height() + 2 + wrapped.height()) + 2 * kPad + 4;
    return {width, height};
}
