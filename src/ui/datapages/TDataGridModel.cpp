#include "TDataGridModel.h"

#include "CellText.h"
#include "data/TableView.h"

TDataGridModel::TDataGridModel(TableView& view, QList<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), FView(view), FColumns(std::move(columns)) {
    FView.SetRowsChangedHandler([this] {
        beginResetModel();
        endResetModel();
        emit RowsReread();
    });
}

TDataGridModel::~TDataGridModel() {
    FView.SetRowsChangedHandler(nullptr);
}

int TDataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FView.RecordCount();
}

int TDataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= FColumns.size())
        return {};
    const TGridColumn& column = FColumns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return CellText::Display(FView.Cell(index.row(), column.field), column.kind);
    case Qt::EditRole:
        return CellText::EditText(FView.Cell(index.row(), column.field), column.kind);
    case Qt::ToolTipRole: // a text cut short by its column is read in full here
        if (column.kind == TGridColumn::Kind::Text)
            return CellText::Display(FView.Cell(index.row(), column.field), column.kind);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.align);
    default:
        return {};
    }
}

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= FColumns.size())
        return {};
    if (role == Qt::DisplayRole)
        return FColumns[section].title;
    return {};
}

Qt::ItemFlags TDataGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !FColumns[index.column()].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

void TDataGridModel::Problem(const QString& text) const {
    if (FProblem)
        FProblem(text);
}

bool TDataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const TGridColumn& column = FColumns[index.column()];
    QVariant stored;
    QString problem;
    if (!CellText::Parse(value.toString(), column.kind, stored, problem)) {
        Problem(column.title + QStringLiteral(": ") + problem);
        return false;
    }
    if (stored == FView.Cell(index.row(), column.field))
        return true;
    const QString field = column.field;
    if (!FView.MoveTo(index.row()) || !FView.Edit() || !FView.SetValue(field, stored) ||
        !FView.Post()) {
        const QString error = FView.ErrorText();
        FView.Cancel();
        Problem(QStringLiteral("Значение не сохранено: ") + error);
        return false;
    }
    return true;
}
