/*
 * Builds the catalog page: a grid over the database's catalog editing view, add, edit and delete
 * commands, a disabled clear button, a reload command and a group filter drop-down. The filter
 * text is turned into a view filter by CatalogGroupFilter, and it also decides the group of each
 * newly added row. Cost cells read and check their value by the row's group (TID): factor groups
 * show plain numbers, the others money, and CatalogCost may refuse a typed value. Reloading posts
 * pending grid edits, rereads the catalog, refills the controller's data and then runs the
 * after-reload handler.
 */
#include "TDataBasePage.h"

#include "TDataGrid.h"
#include "data/CatalogCost.h"
#include "data/CatalogGroupFilter.h"
#include "data/Currency.h"
#include "data/DataBase.h"
#include "data/TableView.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Used per row through the column's rowKind, so the one Cost column can show money in one row and
// a plain number in another, depending on that row's TID.
TGridColumn::Kind CostKind(const TableView& view, int row) {
    const int tid = view.Cell(row, QStringLiteral("TID")).toInt();
    return CatalogCost::IsFactorGroup(tid) ? TGridColumn::Kind::Number : TGridColumn::Kind::Money;
}

// A null stored value is always let through. Otherwise the stored integer currency amount is
// turned back into a floating value and checked against the row's TID; an empty returned text
// accepts the edit.
QString CostRefusal(const QVariant& stored, const TableView& view, int row) {
    if (stored.isNull())
        return QString();
    return CatalogCost::Refusal(CurrencyToFloat(stored.toLongLong()),
                                view.Cell(row, QStringLiteral("TID")).toInt());
}

QList<TGridColumn> CatalogColumns() {
    using K = TGridColumn::Kind;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment center = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Prices show as money, the factors of the economic groups as plain numbers.
    TGridColumn cost{
        QStringLiteral("Цена (руб.)"), QStringLiteral("Cost"), 120, K::Money, right, false};
    // Both hooks get the view and the row, so the Cost column's display and checks follow the TID
    // cell of that same row.
    cost.rowKind = CostKind;
    cost.refusal = CostRefusal;
    return {
        {QStringLiteral("№"), QStringLiteral("DID"), 50, K::Integer, center, true},
        {QStringLiteral("Элемнет"), QStringLiteral("Item"), 400, K::Text, left, false},
        {QStringLiteral("Ед. изм."), QStringLiteral("Unit"), 60, K::Text, left, false},
        cost,
        {QStringLiteral("Данные"), QStringLiteral("Data"), 100, K::Number, right, false},
        {QStringLiteral("Коментарии"), QStringLiteral("Comments"), 200, K::Text, left, false},
        {QStringLiteral("Группа"), QStringLiteral("TID"), 60, K::Integer, center, false},
        {QStringLiteral("Запись веса"), QStringLiteral("WID"), 90, K::Integer, center, false},
    };
}

} // namespace

TDataBasePage::TDataBasePage(TDataPageHost host, QWidget* parent)
    : TDataPage(QStringLiteral("TabSheetDataBase"), QStringLiteral("База данных"), host, parent) {
    auto* group = new QLabel(QStringLiteral("Управление экономикой:"), this);
    FCommands->addWidget(group);
    AddCommand(QStringLiteral("ButtonDataAdd"), QStringLiteral("Добавить элемент"),
               QStringLiteral("add"), [this] { AddItem(); });
    AddCommand(QStringLiteral("ButtonDataEdit"), QStringLiteral("Изменить"),
               QStringLiteral("database-edit"), [this] { EditItem(); });
    AddCommand(QStringLiteral("ButtonDataDelete"), QStringLiteral("Удалить запись из таблицы"),
               QStringLiteral("clear"), [this] { DeleteItem(); });
    // The button gets an empty action and is disabled, so it is shown but never acts; its tooltip
    // explains why.
    QToolButton* clear =
        AddCommand(QStringLiteral("ButtonDataClear"), QStringLiteral("Очистить базу"),
                   QStringLiteral("clear"), [] {});
    clear->setEnabled(false);
    clear->setToolTip(QStringLiteral("Каталог целиком не очищается: удаляйте записи по одной"));
    NewCommandRow();
    AddCommand(QStringLiteral("ButtonDataReload"), QStringLiteral("Обновить значения в системе"),
               QStringLiteral("refresh"), [this] { ReloadValues(); });
    FCommands->addStretch(1);
    auto* filterLabel = new QLabel(QStringLiteral("Фильтр"), this);
    FFilter = new QComboBox(this);
    FFilter->setObjectName(QStringLiteral("ComboBoxDataFilter"));
    FFilter->addItems(CatalogGroupFilterItems());
    FFilter->setToolTip(QStringLiteral("Показать только одну группу материалов"));
    filterLabel->setBuddy(FFilter);
    FCommands->addWidget(filterLabel);
    FCommands->addWidget(FFilter);
    // The items are added before this connection is made, so filling the drop-down does not apply
    // a filter; each later change of its text refilters the view at once.
    connect(FFilter, &QComboBox::currentTextChanged, this, &TDataBasePage::ApplyGroupFilter);

    // The long item names give way so that every column fits a narrow window.
    AddGrid(QStringLiteral("DBGridData"), host.db.CatalogEditView(), CatalogColumns())
        ->SetFitColumn(1, 200, false);
}

// An item with no filter switches filtering off instead of setting one; otherwise the filter is
// set first and then switched on.
void TDataBasePage::ApplyGroupFilter(const QString& item) {
    TableView& view = FHost.db.CatalogEditView();
    const std::optional<ViewFilter> filter = CatalogGroupFilter(item);
    if (!filter) {
        view.SetFiltered(false);
        return;
    }
    view.SetFilter(*filter);
    view.SetFiltered(true);
}

void TDataBasePage::AddItem() {
    TableView& view = FHost.db.CatalogEditView();
    view.Insert();
    // A new row of the filtered group stays in sight.
    const std::optional<ViewFilter> filter = CatalogGroupFilter(FFilter->currentText());
    if (filter)
        view.SetValue(QStringLiteral("TID"),
                      CatalogGroupFilterTIDs(FFilter->currentText()).value(0));
    // A failed post cancels the insert before the warning, so no unsaved row stays open in the
    // view.
    if (!view.Post()) {
        view.Cancel();
        Tell(QStringLiteral("Ошибка"), view.ErrorText(), QMessageBox::Warning);
        return;
    }
    Grid()->ShowCurrentRow();
    Grid()->setFocus();
    // The editor opens on column 1, the item name, rather than on the number column 0, matching
    // what EditItem does.
    Grid()->edit(Grid()->model()->index(view.RecNo(), 1));
}

void TDataBasePage::EditItem() {
    const QModelIndex current = Grid()->currentIndex();
    if (!current.isValid())
        return;
    Grid()->setFocus();
    // A current cell in the number column is moved to the item-name column of the same row before
    // editing starts.
    Grid()->edit(current.column() == 0 ? current.siblingAtColumn(1) : current);
}

void TDataBasePage::DeleteItem() {
    TableView& view = FHost.db.CatalogEditView();
    // With no current row there is nothing to delete, and no question is asked.
    if (view.RecNo() < 0)
        return;
    if (!ConfirmWarning(QStringLiteral("Вы действительно хотите удалить запись?")))
        return;
    if (!view.Delete())
        Tell(QStringLiteral("Ошибка"), view.ErrorText(), QMessageBox::Warning);
}

void TDataBasePage::ReloadValues() {
    // An open cell editor's text is written into the view first, so the value being typed is part
    // of what gets posted; if the post fails, the edit is cancelled and nothing is reloaded.
    Grid()->CommitEditor();
    TableView& edit = FHost.db.CatalogEditView();
    if (!edit.Post()) {
        FHost.view.ShowError(
            WithReason(QStringLiteral("Изменения каталога не сохранены"), edit.ErrorText()));
        edit.Cancel();
        return;
    }
    // When the catalog cannot be read again, the controller is not refilled and the boxes keep
    // their current data.
    if (!FHost.db.ReloadCatalog()) {
        FHost.view.ShowError(QStringLiteral("Значения не обновлены"));
        return;
    }
    // FAfterReload runs only after ReloadAllData has finished, and only when a handler was set.
    FHost.controller.ReloadAllData();
    if (FAfterReload)
        FAfterReload();
    FHost.view.ShowInfo(QStringLiteral("Данные обновлены"));
}
