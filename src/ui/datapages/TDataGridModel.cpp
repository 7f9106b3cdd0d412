#include "TDataGridModel.h"

#include "CellText.h"
#include "data/TableView.h"

#include <QTimer>

TDataGridModel::TDataGridModel(TableView& view, QList<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), FView(view), FColumns(std::move(columns)) {
    FRows = FView.RecordCount();
    // The rows not read yet are read while the window waits for the user, a few batches at
    // a time, so that sorting, the last rows and scans soon find them all in memory.
    FReadOn = new QTimer(this);
    FReadOn->setSingleShot(true);
    FReadOn->setInterval(0);
    connect(FReadOn, &QTimer::timeout, this, [this] {
        if (FView.IsOpen() && FView.ReadOn())
            FReadOn->start();
    });
    FView.SetRowsChangedHandler([this] { FollowRereadRows(); });
    ReadOnLater();
    // The view finds vanished rows while a cell is read, in the middle of painting maybe:
    // the grid is told after that.
    FView.SetRowsVanishedHandler([this] {
        QMetaObject::invokeMethod(this, &TDataGridModel::FollowRowCount, Qt::QueuedConnection);
    });
}

TDataGridModel::~TDataGridModel() {
    FView.SetRowsChangedHandler(nullptr);
    FView.SetRowsVanishedHandler(nullptr);
}

void TDataGridModel::ReadOnLater() {
    if (FView.IsOpen() && !FView.AllRowsHeld())
        FReadOn->start();
}

void TDataGridModel::FollowRereadRows() {
    // The rows are told as changed in place, not as a new model: a reset would close an open
    // editor in the middle of its commit, forget the current row and scroll to the top.
    FollowRowCount();
    if (FRows > 0)
        emit dataChanged(index(0, 0), index(FRows - 1, columnCount() - 1));
    emit RowsReread();
    ReadOnLater();
}

void TDataGridModel::FollowRowCount() {
    const int rows = FView.RecordCount();
    if (rows < FRows) {
        beginRemoveRows(QModelIndex(), rows, FRows - 1);
        FRows = rows;
        endRemoveRows();
    } else if (rows > FRows) {
        beginInsertRows(QModelIndex(), FRows, rows - 1);
        FRows = rows;
        endInsertRows();
    }
}

int TDataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRows;
}

int TDataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= FColumns.size())
        return {};
    const TGridColumn& column = FColumns[index.column()];
    const TGridColumn::Kind kind = KindAt(column, index.row());
    switch (role) {
    case Qt::DisplayRole:
        return CellText::Display(FView.Cell(index.row(), column.field), kind);
    case Qt::EditRole:
        return CellText::EditText(FView.Cell(index.row(), column.field), kind);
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

TGridColumn::Kind TDataGridModel::KindAt(const TGridColumn& column, int row) const {
    return column.rowKind ? column.rowKind(FView, row) : column.kind;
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
    if (!CellText::Parse(value.toString(), KindAt(column, index.row()), stored, problem)) {
        Problem(column.title + QStringLiteral(": ") + problem);
        return false;
    }
    if (column.refusal)
        problem = column.refusal(stored, FView, index.row());
    if (!problem.isEmpty()) {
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
