/*
 * Implements the work list page. Its command buttons sit in one row, and the grid shows the
 * database's WorkView. Two read-only total fields sit above the grid. AddOrUpdate takes the
 * controller's ready box, stores it in the view through BoxStorage, then refreshes the totals
 * quietly. OpenRow loads the current row back into its box type's design. WorkCalc rereads the
 * whole unfiltered view and sums its weight and cost.
 */
#include "TWorkPage.h"

#include "TDataGrid.h"
#include "data/BoxStorage.h"
#include "data/DataBase.h"
#include "data/StoredRow.h"
#include "families/StoredBoxCount.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order matters: index 1, "Costumer", is the column the constructor makes fill the spare
// width. UID, type and creation date are read-only.
QList<TGridColumn> WorkColumns() {
    using K = TGridColumn::Kind;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment center = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("UID"), QStringLiteral("WID"), 50, K::Integer, center, true},
        {QStringLiteral("Заказчик"), QStringLiteral("Costumer"), 180, K::Text, left, false},
        {QStringLiteral("Длина"), QStringLiteral("L"), 75, K::Number, right, false},
        {QStringLiteral("Ширина"), QStringLiteral("W"), 75, K::Number, right, false},
        {QStringLiteral("Высота"), QStringLiteral("H"), 75, K::Number, right, false},
        {QStringLiteral("Вес"), QStringLiteral("Weight"), 65, K::Number, center, false},
        {QStringLiteral("Тип"), QStringLiteral("BoxType"), 40, K::Text, center, true},
        {QStringLiteral("Стоимость"), QStringLiteral("Cost"), 90, K::Money, right, false},
        {QStringLiteral("Добавлен"), QStringLiteral("CreateDate"), 120, K::DateTime, left, true},
    };
}

QLineEdit* TotalField(const QString& name, QWidget* parent) {
    // "-" stands for totals not counted yet. It returns after a failed count, while a clear leaves
    // the fields empty.
    auto* edit = new QLineEdit(QStringLiteral("-"), parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(140);
    return edit;
}

// Names the rows whose stored design gave no count of boxes (the first few of many).
QString UncountedRowsText(const QList<int32_t>& wids) {
    // For example, seven UIDs 3, 5, 8, 9, 12, 14, 20 are listed as "3, 5, 8, 9, 12, …".
    constexpr int named = 5;
    QStringList uids;
    for (int i = 0; i < wids.size() && i < named; ++i)
        uids << QString::number(wids[i]);
    if (wids.size() > named)
        uids << QStringLiteral("…");
    return QStringLiteral("Кол-во ящиков не прочитано (UID %1): посчитано по одному ящику")
        .arg(uids.join(QStringLiteral(", ")));
}

} // namespace

TWorkPage::TWorkPage(TDataPageHost host, QWidget* parent)
    : TDataPage(QStringLiteral("TabSheetWork"), QStringLiteral("Работа"), host, parent) {
    AddCommand(QStringLiteral("ButtonWorkAdd"), QStringLiteral("Добавить/обновить"),
               QStringLiteral("add"), [this] { AddOrUpdate(); })
        ->setToolTip(QStringLiteral("Добавить текущий ящик в список или обновить его строку"));
    AddCommand(QStringLiteral("ButtonWorkOpen"), QStringLiteral("Извлечь/изменить"),
               QStringLiteral("box"), [this] { OpenRow(); })
        ->setToolTip(QStringLiteral("Сделать выбранный ящик текущим"));
    AddCommand(QStringLiteral("ButtonWorkDelete"), QStringLiteral("Удалить запись из таблицы"),
               QStringLiteral("clear"), [this] { DeleteRow(); });
    AddCommand(QStringLiteral("ButtonWorkClear"), QStringLiteral("Очистить таблицу"),
               QStringLiteral("clear"), [this] { ClearRows(); });
    AddCommandSeparator();
    AddCommand(QStringLiteral("ButtonWorkCount"), QStringLiteral("Посчитать"),
               QStringLiteral("calc"), [this] { WorkCalc(true); });
    // Keeps the single row's buttons to its left, as NewCommandRow does for rows it ends.
    FCommands->addStretch(1);
    // The customer takes the room the other columns leave.
    AddGrid(QStringLiteral("DBGridWork"), host.db.WorkView(), WorkColumns())
        ->SetFitColumn(1, 180, true);

    // The totals row. Each field is set as its label's buddy.
    auto* totals = new QHBoxLayout;
    FAllWeight = TotalField(QStringLiteral("EditAllWeight"), this);
    FAllCost = TotalField(QStringLiteral("EditAllCost"), this);
    auto* weightLabel = new QLabel(QStringLiteral("Общий вес (кг):"), this);
    weightLabel->setBuddy(FAllWeight);
    auto* costLabel = new QLabel(QStringLiteral("Общая стоимсть (руб.):"), this);
    costLabel->setBuddy(FAllCost);
    auto* note = new QLabel(QStringLiteral("Для обновления нажмите \"Посчитать\""), this);
    note->setObjectName(QStringLiteral("PageNote"));
    totals->addWidget(weightLabel);
    totals->addWidget(FAllWeight);
    totals->addSpacing(16);
    totals->addWidget(costLabel);
    totals->addWidget(FAllCost);
    totals->addSpacing(16);
    totals->addWidget(note);
    // The row is inserted just before the grid's index, because the grid was added to the layout
    // first.
    totals->addStretch(1);
    // Above the grid, where the window's notices at its bottom never cover them.
    FLayout->insertLayout(FLayout->indexOf(Grid()), totals);
}

void TWorkPage::AddOrUpdate() {
    TBoxData* box = nullptr;
    // When no box is ready, nothing is stored and nothing is shown here.
    if (!FHost.controller.GetReadyBox(true, box))
        return;
    TableView& view = FHost.db.WorkView();
    bool added = false;
    // added reports whether a new row was inserted or an existing row updated. It picks the notice
    // text below.
    if (!BoxStorage::StoreInWork(view, *box, FHost.controller.CurrentBID, added)) {
        Tell(QStringLiteral("Ошибка"),
             WithReason(QStringLiteral("Произошла ошибка при добавлении ящика в список"),
                        view.ErrorText()),
             QMessageBox::Critical);
        return;
    }
    FHost.view.ShowInfo(added ? QStringLiteral("Ящик добавлен") : QStringLiteral("Ящик обновлен"));
    // false refreshes the totals without a second "Выполнено" notice. A warning about uncounted
    // rows still appears.
    WorkCalc(false);
    // Reached only after a successful store.
    FHost.controller.SetCurrentUID();
}

void TWorkPage::OpenRow() {
    TableView& view = FHost.db.WorkView();
    // A negative RecNo means the view has no current row, so there is nothing to open.
    if (view.RecNo() < 0)
        return;
    // The row's BoxType chooses which box design receives the stored row. When no design matches,
    // the controller reports problem 3.
    TBoxData* box = FHost.controller.FindBoxByBID(view.AsString(QStringLiteral("BoxType")));
    if (!box) {
        FHost.controller.ShowProblem(3);
        return;
    }
    // When the design refuses the row, the current box is not changed and no notice is shown.
    if (!box->InsertDataFromArch(StoredRow(view), false))
        return;
    FHost.controller.SetCurrentUID();
    FHost.controller.PrepareBox(box->RegInfo.BID, false, false);
    FHost.view.ShowInfo(QStringLiteral("Ящик извлечён"));
}

void TWorkPage::DeleteRow() {
    TableView& view = FHost.db.WorkView();
    // Deletion runs only on a current row and without a question. A failure shows the view's
    // reason.
    if (view.RecNo() >= 0 && !view.Delete())
        FHost.view.ShowError(WithReason(QStringLiteral("Запись не удалена"), view.ErrorText()));
}

void TWorkPage::ClearRows() {
    if (!ConfirmWarning(QStringLiteral("Вы действительно хотите очистить таблицу?")))
        return;
    TableView& view = FHost.db.WorkView();
    // The filter is turned off before DeleteAll, as WorkCalc does before it sums.
    view.SetFiltered(false);
    if (!view.DeleteAll()) {
        FHost.view.ShowError(WithReason(QStringLiteral("Таблица не очищена"), view.ErrorText()));
        return;
    }
    // After a successful clear both totals are emptied, not reset to "-".
    FAllWeight->clear();
    FAllCost->clear();
    FHost.view.ShowInfo(QStringLiteral("Готово"));
}

void TWorkPage::WorkCalc(bool ShowMessahe) {
    TableView& view = FHost.db.WorkView();
    view.SetFiltered(false);
    // Another workstation may have changed the list: the grid shows the rows summed.
    view.Reread();
    BoxStorage::WorkTotals totals;
    // Adapts StoredBoxCount for SumWork. For each row it gets the box type, the stored head bytes
    // and the size, and returns that row's box count.
    const auto countOf = [](const QString& bid, const QByteArray& head, qint64 size) {
        return StoredBoxCount(bid, head, size);
    };
    if (!BoxStorage::SumWork(view, StoredBoxCountReach(), countOf, totals)) {
        // On failure both fields go back to "-", so stale totals are never shown as current.
        FAllCost->setText(QStringLiteral("-"));
        FAllWeight->setText(QStringLiteral("-"));
        Tell(QStringLiteral("Ошибка"),
             WithReason(QStringLiteral("Итоги списка не посчитаны"), view.ErrorText()),
             QMessageBox::Critical);
        return;
    }
    FAllCost->setText(FloatToMoney(totals.cost));
    FAllWeight->setText(FloatToStr2(totals.weight) + QStringLiteral(" кг."));
    // The uncounted-rows warning takes the place of "Выполнено", even when ShowMessahe is true.
    if (!totals.uncounted.isEmpty())
        FHost.view.ShowWarning(UncountedRowsText(totals.uncounted));
    else if (ShowMessahe)
        FHost.view.ShowInfo(QStringLiteral("Выполнено"));
}
