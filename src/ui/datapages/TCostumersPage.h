// The page "Заказчики": the customers grid, storing the current design's customer
// (with an optional comment) and the page commands.
#pragma once

#include "TDataPage.h"

class TCostumersPage : public TDataPage {
    Q_OBJECT
public:
    TCostumersPage(TDataPageHost host, QWidget* parent = nullptr);

    // Stores the customer of the current design unless one of that name (letter case
    // ignored) is there; true when a row was added.
    bool AddActiveCostumer(bool ShowMessages);
    void AddRow();        // "Добавить новую запись"
    void EditRow();       // "Изменить запись"
    void DeleteRow();     // "Удалить выбранного заказчика"
    void DeleteAllRows(); // "Удалить всех заказчиков"
};
