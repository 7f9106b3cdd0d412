/*
 * Lets QStyledItemDelegate create each editor; when that editor is a QLineEdit in a column the
 * model reports as Text for that row, it caps the length at MaxTextLength. Keeps a reference to
 * the model, so the model must outlive the delegate.
 */
#include "GridCellDelegate.h"

#include "TDataGridModel.h"
#include "data/Schema.h"

#include <QLineEdit>

GridCellDelegate::GridCellDelegate(const TDataGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), FModel(model) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The column check guards Columns()[...] for a column past the model's list. The kind is asked
    // per row because KindAt takes the row.
    if (line && index.column() < FModel.Columns().size() &&
        FModel.KindAt(FModel.Columns()[index.column()], index.row()) == TGridColumn::Kind::Text)
        line->setMaxLength(MaxTextLength);
    return editor;
}
