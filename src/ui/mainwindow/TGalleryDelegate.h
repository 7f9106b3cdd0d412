// Paints one gallery entry: the 64 px icon, the type's name and load limit in bold, and
// its description wrapped beneath in grey.
#pragma once

#include <QStyledItemDelegate>

class TGalleryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kWeightRole = Qt::UserRole + 10;
    static constexpr int kDescriptionRole = Qt::UserRole + 11;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The text area of an entry of the given width.
    static QRect TextRect(const QRect& entry);
};
