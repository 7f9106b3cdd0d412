// The page "Работа": the work list of the order being prepared, storing and reopening
// designs by their UID, and the totals of weight and cost over the whole list.
#pragma once

#include "TDataPage.h"

class QLineEdit;

class TWorkPage : public TDataPage {
    Q_OBJECT
public:
    TWorkPage(TDataPageHost host, QWidget* parent = nullptr);

    void AddOrUpdate(); // "Добавить/обновить"
    void OpenRow();     // "Извлечь/изменить"
    void DeleteRow();   // "Удалить запись из таблицы", without asking
    void ClearRows();   // "Очистить таблицу"
    void WorkCalc(bool ShowMessahe); // "Посчитать" with true

    QLineEdit* AllWeight() const { return FAllWeight; }
    QLineEdit* AllCost() const { return FAllCost; }

private:
    QLineEdit* FAllWeight = nullptr;
    QLineEdit* FAllCost = nullptr;
};
