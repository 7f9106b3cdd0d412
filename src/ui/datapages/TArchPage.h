// The page "Архив": the archive of calculated boxes with its filters (customer, date
// range, search), storing the current design, reopening a stored one as the design, showing
// a stored one's print sheet, and deleting or clearing rows.
#pragma once

#include "TDataPage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TBoxData;

class TArchPage : public TDataPage {
    Q_OBJECT
public:
    TArchPage(TDataPageHost host, QWidget* parent = nullptr);

    // "Добавить ящик в архив" (also after printing); true when the row was stored.
    bool AddToArchive();
    void InsertSelected(); // "Вставить выбранную запись"
    void LoadLast();       // "Загрузить последний"
    void OpenDrawing();    // "Открыть чертёж записи"
    // How the print sheet of the current row is shown, given the box of the row's type.
    void SetDrawingShower(std::function<void(TBoxData&)> show) { FShowDrawing = std::move(show); }
    void DeleteSelected(); // "Удалить выбранную запись"
    void ClearArchive();   // "Очистить архив"
    // Refills the customer drop-down from the customers of the archive rows shown.
    void ReloadArchDataCtrl();
    void ResetFilter();   // "Сбросить фильтр и обновить списки"
    void RefreshFilter(); // "Обновить фильтр"

    QComboBox* CostumerFilter() const { return FCostumer; }
    QCheckBox* DateFilter() const { return FUseDates; }
    QDateEdit* DateFrom() const { return FFrom; }
    QDateEdit* DateTo() const { return FTo; }
    QLineEdit* Search() const { return FSearch; }

private:
    QWidget* BuildFilterBox();
    void RebuildFilter();
    void SearchChanged(const QString& text);
    // Makes a reopened design the current one and shows its page.
    void ShowReopened(TBoxData& box);
    bool ConfirmReplacing();

    QComboBox* FCostumer = nullptr;
    QCheckBox* FUseDates = nullptr;
    QDateEdit* FFrom = nullptr;
    QDateEdit* FTo = nullptr;
    QLineEdit* FSearch = nullptr;
    std::function<void(TBoxData&)> FShowDrawing;
};
