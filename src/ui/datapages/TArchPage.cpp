/*
 * The archive page: a command row, a filter box and a grid over the database's archive view. Its
 * commands store the current box, copy the selected record back into the box of the type named in
 * its BoxType column, show that box's drawing through FShowDrawing, or delete records. Each
 * command that reads a record uses the view's current record and does nothing when RecNo is
 * negative. The filter box and the search field share the view's single filter, so the last change
 * wins. Messages go out through FHost.view, questions through ConfirmWarning, AskChoice or Prompt.
 */
#include "TArchPage.h"

#include "TDataGrid.h"
#include "data/BoxStorage.h"
#include "data/DataBase.h"
#include "data/StoredRow.h"
#include "model/TBoxData.h"
#include "ui/controls/AskChoice.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TWorkflowView.h"
#include "ui/pages/common/CostumerCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Title and text for both forms of the replace question in ConfirmReplacing.
const QString InsertTitle = QStringLiteral("Вставка данных ящика из архива");
const QString InsertText = QStringLiteral(
    "Данные старого ящика этого типа будут утеряны, вы действительно хотите продолжить вставку?");

// Each entry gives the caption, stored field, width, kind, alignment and a flag. The kind picks
// the CellText formatting: dimensions and M3 as numbers, Cost as money, CreateDate as a date and
// time.
QList<TGridColumn> ArchColumns() {
    using K = TGridColumn::Kind;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment center = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Заказчик"), QStringLiteral("Costumer"), 200, K::Text, left, false},
        {QStringLiteral("Длина"), QStringLiteral("L"), 80, K::Number, right, false},
        {QStringLiteral("Ширина"), QStringLiteral("W"), 80, K::Number, right, false},
        {QStringLiteral("Высота"), QStringLiteral("H"), 80, K::Number, right, false},
        {QStringLiteral("Кубатура"), QStringLiteral("M3"), 70, K::Number, right, false},
        {QStringLiteral("Дата"), QStringLiteral("CreateDate"), 120, K::DateTime, left, false},
        {QStringLiteral("Стоимость"), QStringLiteral("Cost"), 100, K::Money, right, false},
        {QStringLiteral("Тип"), QStringLiteral("BoxType"), 40, K::Text, center, false},
    };
}

QDateEdit* DatePicker(const QString& name, QWidget* parent) {
    // Starts at today's date.
    auto* edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

} // namespace

TArchPage::TArchPage(TDataPageHost host, QWidget* parent)
    : TDataPage(QStringLiteral("TabSheetArch"), QStringLiteral("Архив"), host, parent) {
    AddCommand(QStringLiteral("ButtonArchAdd"), QStringLiteral("Добавить ящик в архив"),
               QStringLiteral("add"), [this] { AddToArchive(); });
    AddCommand(QStringLiteral("ButtonArchInsert"), QStringLiteral("Вставить выбранную запись"),
               QStringLiteral("box"), [this] { InsertSelected(); })
        ->setToolTip(QStringLiteral("Сделать выбранный ящик текущим и открыть его"));
    AddCommand(QStringLiteral("ButtonArchLoadLast"), QStringLiteral("Загрузить последний"),
               QStringLiteral("last"), [this] { LoadLast(); })
        ->setToolTip(QStringLiteral("Открыть последний ящик текущего типа из архива"));
    AddCommand(QStringLiteral("ButtonArchOpen"), QStringLiteral("Открыть чертёж записи"),
               QStringLiteral("preview"), [this] { OpenDrawing(); })
        ->setToolTip(QStringLiteral("Показать лист печати выбранного ящика, не трогая текущий"));
    // The delete and clear commands go in a second command row.
    NewCommandRow();
    AddCommand(QStringLiteral("ButtonArchDelete"), QStringLiteral("Удалить выбранную запись"),
               QStringLiteral("clear"), [this] { DeleteSelected(); });
    AddCommand(QStringLiteral("ButtonArchClear"), QStringLiteral("Очистить архив"),
               QStringLiteral("clear"), [this] { ClearArchive(); });
    // The stretch after the commands keeps them at the left.
    FCommands->addStretch(1);
    FLayout->addWidget(BuildFilterBox());
    // The customer takes the room the other columns leave.
    AddGrid(QStringLiteral("DBGridArch"), host.db.ArchiveView(), ArchColumns())
        ->SetFitColumn(0, 200, true);
    // The customer list is filled from the archive view after the grid has been set up.
    ReloadArchDataCtrl();
}

QWidget* TArchPage::BuildFilterBox() {
    auto* box = new QGroupBox(QStringLiteral("Фильтр"), this);
    box->setObjectName(QStringLiteral("GroupBoxArchFilter"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    FCostumer = new QComboBox(box);
    FCostumer->setObjectName(QStringLiteral("ComboBoxCostumer"));
    // Editable but NoInsert: typed text filters the archive but is never added to the list.
    FCostumer->setEditable(true);
    FCostumer->setInsertPolicy(QComboBox::NoInsert);
    FCostumer->lineEdit()->setPlaceholderText(QStringLiteral("Введите или выберите заказчика"));
    // Wide enough for its hint.
    FCostumer->setMinimumWidth(
        FCostumer->fontMetrics().horizontalAdvance(FCostumer->lineEdit()->placeholderText()) + 48);
    auto* costumerLabel = new QLabel(QStringLiteral("Заказчик"), box);
    costumerLabel->setBuddy(FCostumer);

    FUseDates = new QCheckBox(QStringLiteral("Период"), box);
    FUseDates->setObjectName(QStringLiteral("CheckBoxArchDate"));
    FUseDates->setToolTip(
        QStringLiteral("Показать ящики, созданные с первой даты по вторую включительно"));
    FFrom = DatePicker(QStringLiteral("DateTimePickerArchStart"), box);
    FTo = DatePicker(QStringLiteral("DateTimePickerArchEnd"), box);
    auto* fromLabel = new QLabel(QStringLiteral("С"), box);
    fromLabel->setBuddy(FFrom);
    auto* toLabel = new QLabel(QStringLiteral("По"), box);
    toLabel->setBuddy(FTo);

    FSearch = new QLineEdit(box);
    FSearch->setObjectName(QStringLiteral("EditArchSearch"));
    FSearch->setPlaceholderText(QStringLiteral("Введите искомую строку"));
    FSearch->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("Поиск в архиве"), box);
    searchLabel->setBuddy(FSearch);

    auto* reset = new QPushButton(QStringLiteral("Сбросить фильтр и обновить списки"), box);
    reset->setObjectName(QStringLiteral("ButtonArchResetFilter"));
    auto* refresh = new QPushButton(QStringLiteral("Обновить фильтр"), box);
    refresh->setObjectName(QStringLiteral("ButtonArchRefreshFilter"));

    grid->addWidget(costumerLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(FCostumer, 0, 1);
    grid->addWidget(FUseDates, 0, 2);
    grid->addWidget(fromLabel, 0, 3, Qt::AlignRight);
    grid->addWidget(FFrom, 0, 4);
    grid->addWidget(toLabel, 0, 5, Qt::AlignRight);
    grid->addWidget(FTo, 0, 6);
    grid->addWidget(searchLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(FSearch, 1, 1);
    // Reset spans grid columns 2 to 4 and refresh spans 5 to 6, so they sit under the period
    // controls.
    grid->addWidget(reset, 1, 2, 1, 3);
    grid->addWidget(refresh, 1, 5, 1, 2);
    grid->setColumnStretch(1, 1);
    // The empty column 7 takes spare width, keeping the date controls together while column 1
    // widens the customer and search fields.
    grid->setColumnStretch(7, 1);

    connect(FCostumer, &QComboBox::currentTextChanged, this, &TArchPage::RebuildFilter);
    connect(FUseDates, &QCheckBox::toggled, this, &TArchPage::RebuildFilter);
    connect(FFrom, &QDateEdit::dateChanged, this, &TArchPage::RebuildFilter);
    connect(FTo, &QDateEdit::dateChanged, this, &TArchPage::RebuildFilter);
    connect(FSearch, &QLineEdit::textChanged, this, &TArchPage::SearchChanged);
    connect(reset, &QPushButton::clicked, this, &TArchPage::ResetFilter);
    connect(refresh, &QPushButton::clicked, this, &TArchPage::RefreshFilter);
    return box;
}

void TArchPage::RebuildFilter() {
    TableView& view = FHost.db.ArchiveView();
    // The check state is passed with both dates; BoxStorage::ArchiveFilter decides how they
    // combine into the filter.
    view.SetFilter(BoxStorage::ArchiveFilter(FCostumer->currentText(), FUseDates->isChecked(),
                                             FFrom->date(), FTo->date()));
    view.SetFiltered(true);
}

void TArchPage::SearchChanged(const QString& text) {
    TableView& view = FHost.db.ArchiveView();
    // Clearing the search switches all filtering off, including the filter box's filter. That
    // filter returns only when one of its controls changes.
    if (text.isEmpty()) {
        view.SetFiltered(false);
        return;
    }
    // The search matches only the Costumer field, replacing any filter the filter box set.
    view.SetFilter(ViewFilter::Contains(QStringLiteral("Costumer"), text));
    view.SetFiltered(true);
}

void TArchPage::ReloadArchDataCtrl() {
    FillComboFromTable(FHost.db.ArchiveView(), FCostumer, QStringLiteral("Costumer"));
}

void TArchPage::ResetFilter() {
    // Filtering goes off, but the controls keep their values; the next change to one of them
    // applies a filter built from all of them again.
    FHost.db.ArchiveView().SetFiltered(false);
    ReloadArchDataCtrl();
}

void TArchPage::RefreshFilter() {
    TableView& view = FHost.db.ArchiveView();
    // Switching filtering off and back on applies the filter already set again.
    view.SetFiltered(false);
    view.SetFiltered(true);
    FHost.view.ShowInfo(QStringLiteral("Фильтр обновлён"));
}

bool TArchPage::AddToArchive() {
    TBoxData* box = nullptr;
    // Without a ready box this returns false and shows nothing of its own.
    if (!FHost.controller.GetReadyBox(true, box))
        return false;
    TableView& view = FHost.db.ArchiveView();
    // On failure, WithReason adds the view's own error text after the fixed message.
    if (!BoxStorage::AddToArchive(view, *box, FHost.controller.CurrentBID)) {
        FHost.view.ShowError(
            WithReason(QStringLiteral("Ошибка добавления в архив"), view.ErrorText()));
        return false;
    }
    FHost.view.ShowInfo(QStringLiteral("Архив успешно пополнен"));
    return true;
}

bool TArchPage::ConfirmReplacing() {
    const int choice = AskChoice::Ask(
        FHost.view.DialogParent(),
        {InsertTitle,
         InsertText,
         QString(),
         {QStringLiteral("Да, заменить данные старого ящика"), QStringLiteral("Отменить вставку")},
         QString()});
    // When AskChoice returns -2, a Yes/No/Cancel warning box asks instead, and only Yes agrees.
    // For any other result only 100 agrees.
    if (choice == -2) {
        const PromptRequest request{InsertTitle, InsertText, QMessageBox::Warning,
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                    QMessageBox::Yes};
        return Prompt::Ask(FHost.view.DialogParent(), request) == QMessageBox::Yes;
    }
    // Closing the question without a choice keeps the design as well.
    return choice == 100;
}

void TArchPage::ShowReopened(TBoxData& box) {
    TBoxController& c = FHost.controller;
    // Makes the reopened box current and brings its page and the box menu forward. It then names
    // the box in quotes as the document and marks its results filled. SetCurrentUID runs last,
    // when CurrentBID already holds the box's id.
    c.CurrentBID = box.RegInfo.BID;
    if (QWidget* page = c.GetBoxTab(box.RegInfo.BID))
        FHost.view.GoToPage(page);
    FHost.view.GoToBoxMenu();
    FHost.view.SetDocument(QStringLiteral("\"") + box.RegInfo.Name + QStringLiteral("\""));
    FHost.view.ResultsFilled();
    c.SetCurrentUID();
}

void TArchPage::InsertSelected() {
    TableView& view = FHost.db.ArchiveView();
    if (view.RecNo() < 0)
        return;
    // The record's BoxType text picks the box object; with no match, ShowProblem(3) reports it and
    // nothing changes.
    TBoxData* box = FHost.controller.FindBoxByBID(view.AsString(QStringLiteral("BoxType")));
    if (!box) {
        FHost.controller.ShowProblem(3);
        return;
    }
    // A question is asked only when the box already holds calculated data; an uncalculated box is
    // overwritten without asking.
    if (box->FCalculated && !ConfirmReplacing())
        return;
    // If the copy fails, nothing is reopened and no message is shown here.
    if (!box->InsertDataFromArch(StoredRow(view), true))
        return;
    ShowReopened(*box);
    FHost.view.ShowInfo(QStringLiteral("Ящик извлечён из архива"));
}

void TArchPage::OpenDrawing() {
    TableView& view = FHost.db.ArchiveView();
    // Also returns quietly when no drawing callback has been set.
    if (view.RecNo() < 0 || !FShowDrawing)
        return;
    TBoxData* box = FHost.controller.FindBoxByBID(view.AsString(QStringLiteral("BoxType")));
    if (!box) {
        FHost.controller.ShowProblem(3);
        return;
    }
    FShowDrawing(*box);
}

void TArchPage::LoadLast() {
    // LoadLast works on the current box's type, not on the selected record.
    TBoxData* current = FHost.controller.GetCurrentBox();
    if (!current)
        return;
    TableView& view = FHost.db.ArchiveView();
    // An empty archive and a missing record of this type get separate messages.
    if (view.RecordCount() == 0) {
        FHost.view.ShowError(QStringLiteral("Архив пуст :("));
        return;
    }
    if (!BoxStorage::FindLastOfType(view, current->RegInfo.BID)) {
        FHost.view.ShowError(QStringLiteral("Нет подходящего"));
        return;
    }
    // The record read below is the view's current one after FindLastOfType; the grid is scrolled
    // to it first.
    Grid()->ShowCurrentRow();
    // Unlike InsertSelected, no replace question is asked here, even for a calculated box.
    if (!current->InsertDataFromArch(StoredRow(view), true)) {
        FHost.view.ShowError(QStringLiteral("Не получилось"));
        return;
    }
    ShowReopened(*current);
    FHost.view.ShowInfo(QStringLiteral("Задача выполнена"));
}

void TArchPage::DeleteSelected() {
    TableView& view = FHost.db.ArchiveView();
    if (view.RecNo() < 0)
        return;
    // Delete is tried only after the warning is confirmed; a failed delete shows the view's error
    // text.
    if (ConfirmWarning(QStringLiteral("Вы действительно хотите удалить запись?")) && !view.Delete())
        FHost.view.ShowError(WithReason(QStringLiteral("Запись не удалена"), view.ErrorText()));
}

void TArchPage::ClearArchive() {
    if (!ConfirmWarning(QStringLiteral("Вы действительно хотите очистить архив?")))
        return;
    TableView& view = FHost.db.ArchiveView();
    // Filtering is switched off first, so neither the filter box nor the search limits the view
    // when DeleteAll runs.
    view.SetFiltered(false);
    if (!view.DeleteAll()) {
        FHost.view.ShowError(WithReason(QStringLiteral("Архив не очищен"), view.ErrorText()));
        return;
    }
    FHost.view.ShowInfo(QStringLiteral("Архив очищен"));
}
