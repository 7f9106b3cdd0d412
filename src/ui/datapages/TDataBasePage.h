// The page "База данных": the catalog grid over the catalog editing view, its commands
// ("Управление экономикой") and the group filter.
#pragma once

#include "TDataPage.h"

class QComboBox;

class TDataBasePage : public TDataPage {
    Q_OBJECT
public:
    TDataBasePage(TDataPageHost host, QWidget* parent = nullptr);

    void AddItem();    // "Добавить элемент"
    void EditItem();   // "Изменить"
    void DeleteItem(); // "Удалить запись из таблицы"
    // "Обновить значения в системе" and the menu's "Обновить значения": the catalog is read
    // again and every box type refills its selectors, keeping the chosen items.
    void ReloadValues();
    // Called after the box types refilled their selectors (the customer drop-downs).
    void SetAfterReload(std::function<void()> handler) { FAfterReload = std::move(handler); }
    void ApplyGroupFilter(const QString& item);
    QComboBox* GroupFilter() const { return FFilter; }

private:
    QComboBox* FFilter = nullptr;
    std::function<void()> FAfterReload;
};
