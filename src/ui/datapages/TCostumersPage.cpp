/*
 * Builds the customers page: a command row and a grid over the database's customers view, showing
 * the name and the comment. Saving the current customer first asks the controller for a ready box
 * and turns away a name already stored. It then asks whether a comment should be added and stores
 * the row through BoxStorage. The other commands act on the view directly: adding posts an empty
 * row and opens its name cell for editing, and both delete commands ask for confirmation first.
 */
#include "TCostumersPage.h"

#include "TCommentWindow.h"
#include "TDataGrid.h"
#include "data/BoxStorage.h"
#include "data/DataBase.h"
#include "model/TBoxData.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Item and Comment are the view's field names; 500 and 200 are the starting widths in pixels.
QList<TGridColumn> CostumerColumns() {
    using K = TGridColumn::Kind;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Заказчик"), QStringLiteral("Item"), 500, K::Text, left, false},
        {QStringLiteral("Комментарии"), QStringLiteral("Comment"), 200, K::Text, left, false},
    };
}

} // namespace

TCostumersPage::TCostumersPage(TDataPageHost host, QWidget* parent)
    : TDataPage(QStringLiteral("TabSheetCostumers"), QStringLiteral("Заказчики"), host, parent) {
    AddCommand(QStringLiteral("ButtonCostumerSave"), QStringLiteral("Сохранить текущего"),
               QStringLiteral("save"), [this] { AddActiveCostumer(true); })
        ->setToolTip(QStringLiteral("Сохранить заказчика текущего ящика"));
    AddCommandSeparator();
    AddCommand(QStringLiteral("ButtonCostumerAdd"), QStringLiteral("Добавить новую запись"),
               QStringLiteral("add"), [this] { AddRow(); });
    AddCommand(QStringLiteral("ButtonCostumerEdit"), QStringLiteral("Изменить запись"),
               QStringLiteral("database-edit"), [this] { EditRow(); });
    AddCommand(QStringLiteral("ButtonCostumerDelete"),
               QStringLiteral("Удалить выбранного заказчика"), QStringLiteral("clear"),
               [this] { DeleteRow(); });
    AddCommand(QStringLiteral("ButtonCostumerClear"), QStringLiteral("Удалить всех заказчиков"),
               QStringLiteral("clear"), [this] { DeleteAllRows(); });
    // The stretch after the buttons keeps them packed at the start of the command row.
    FCommands->addStretch(1);
    // The comments take the room the two columns leave.
    AddGrid(QStringLiteral("DBGridCostumers"), host.db.CostumersView(), CostumerColumns())
        ->SetFitColumn(1, 200, true);
}

// A false from GetReadyBox ends the call before box is used.
bool TCostumersPage::AddActiveCostumer(bool ShowMessages) {
    TBoxData* box = nullptr;
    if (!FHost.controller.GetReadyBox(ShowMessages, box))
        return false;
    TableView& view = FHost.db.CostumersView();
    const QString name = box->FGetCostumer();
    // The duplicate check comes before any question, so a name already stored never opens the
    // comment prompt.
    if (BoxStorage::HasCostumer(view, name)) {
        if (ShowMessages)
            FHost.view.ShowInfo(QStringLiteral("Заказчик уже имеется!"));
        return false;
    }
    const PromptRequest question{
        QStringLiteral("Внимание"), QStringLiteral("Добавить комментарии к заказчику?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes};
    const QMessageBox::StandardButton answer = Prompt::Ask(FHost.view.DialogParent(), question);
    // Any answer other than Yes or No, such as Cancel, stores nothing; No goes on to store the
    // customer with an empty comment.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return false;
    const QString comment = answer == QMessageBox::Yes
                                ? TCommentWindow::AskComment(FHost.view.DialogParent())
                                : QString();
    // The caller gets false on failure either way; the error text is shown only when ShowMessages
    // is set.
    if (!BoxStorage::AddCostumer(view, name, comment)) {
        if (ShowMessages)
            FHost.view.ShowError(
                WithReason(QStringLiteral("Заказчик не сохранён"), view.ErrorText()));
        return false;
    }
    if (ShowMessages)
        FHost.view.ShowInfo(QStringLiteral("Заказчик сохранён"));
    return true;
}

void TCostumersPage::AddRow() {
    TableView& view = FHost.db.CostumersView();
    // If setting the empty name or posting fails, Cancel drops the half-made row before the
    // warning, so the view is not left inserting.
    view.Insert();
    if (!view.SetValue(QStringLiteral("Item"), QString()) || !view.Post()) {
        view.Cancel();
        Tell(QStringLiteral("Ошибка"), view.ErrorText(), QMessageBox::Warning);
        return;
    }
    // The grid is first moved to the view's current row, the one just posted, and then the editor
    // opens on its name column at the row number the view reports.
    Grid()->ShowCurrentRow();
    Grid()->setFocus();
    Grid()->edit(Grid()->model()->index(view.RecNo(), 0));
}

void TCostumersPage::EditRow() {
    const QModelIndex current = Grid()->currentIndex();
    if (!current.isValid())
        return;
    Grid()->setFocus();
    Grid()->edit(current);
}

void TCostumersPage::DeleteRow() {
    TableView& view = FHost.db.CostumersView();
    // A negative RecNo means there is no current row, for example when the list is empty.
    if (view.RecNo() < 0)
        return;
    // The error appears only when the user confirmed and the delete then failed; a refused
    // confirmation does nothing.
    if (ConfirmWarning(QStringLiteral("Вы действительно хотите удалить запись?")) && !view.Delete())
        FHost.view.ShowError(WithReason(QStringLiteral("Запись не удалена"), view.ErrorText()));
}

void TCostumersPage::DeleteAllRows() {
    if (!ConfirmWarning(QStringLiteral("Вы действительно хотите очистить список заказчиков?")))
        return;
    TableView& view = FHost.db.CostumersView();
    // The view's filter is switched off before DeleteAll and stays off afterwards, even when
    // DeleteAll fails.
    view.SetFiltered(false);
    if (!view.DeleteAll())
        FHost.view.ShowError(
            WithReason(QStringLiteral("Список заказчиков не очищен"), view.ErrorText()));
}
