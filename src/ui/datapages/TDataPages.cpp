/*
 * Creates the four pages over one shared host and ties them to the window. ConnectCommands looks
 * up the window's actions by name and calls page methods from them. ApplySettings and
 * StoreSettings carry sorts between the settings and the database views, and column widths between
 * the settings and each page's grid. CurrentWidths reads the same widths into the environment
 * defaults.
 */
#include "TDataPages.h"

#include "TArchPage.h"
#include "TCostumersPage.h"
#include "TDataBasePage.h"
#include "TDataGrid.h"
#include "TWorkPage.h"
#include "app/TSettings.h"
#include "data/DataBase.h"
#include "ui/mainwindow/TBoxController.h"

#include <QAction>

TDataPages::TDataPages(TDataPageHost host, QObject* parent)
    : QObject(parent), FHost(host), FDataBase(new TDataBasePage(host)), FArch(new TArchPage(host)),
      FWork(new TWorkPage(host)), FCostumers(new TCostumersPage(host)) {}

void TDataPages::ConnectCommands(const QHash<QString, QAction*>& actions) {
    // Maps action names to handlers. Both "ActionArchLoadLast" and "ActionLoadLast" run the
    // archive page's LoadLast.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"ActionWorkAdd", [this] { FWork->AddOrUpdate(); }},
        {"ActionWorkCount", [this] { FWork->WorkCalc(true); }},
        {"ActionWorkClear", [this] { FWork->ClearRows(); }},
        {"ActionArchAdd", [this] { FArch->AddToArchive(); }},
        {"ActionArchLoadLast", [this] { FArch->LoadLast(); }},
        {"ActionLoadLast", [this] { FArch->LoadLast(); }},
    };
    for (const auto& [name, handler] : commands) {
        QAction* action = actions.value(QString::fromLatin1(name));
        // An action the window lacks is skipped, and the remaining actions are still connected.
        if (!action)
            continue;
        action->setEnabled(true);
        // The tooltip is copied from the action's text.
        action->setToolTip(action->text());
        // The handler is copied into the connection. This object is the context, so the connection
        // ends with it.
        connect(action, &QAction::triggered, this, handler);
    }
}

void TDataPages::CurrentWidths(TSettingsEnvironment& env) const {
    env.ColCost = FDataBase->Grid()->ColumnWidths();
    env.ColArch = FArch->Grid()->ColumnWidths();
    env.ColCostum = FCostumers->Grid()->ColumnWidths();
    env.ColWork = FWork->Grid()->ColumnWidths();
}

void TDataPages::ApplySettings(const TSettings& s) {
    TableView& lookup = FHost.db.CatalogLookupView();
    // SetSort is called only when the sort differs. The catalog and the controller's data are
    // reloaded only when SetSort returns true, so an unchanged or refused sort costs no reload.
    if (s.SortCost != lookup.Sort() && lookup.SetSort(s.SortCost)) {
        // The selectors list a group's items in the lookup view's order.
        FHost.db.ReloadCatalog();
        FHost.controller.ReloadAllData();
    }
    // For the other four views the result of SetSort is not checked.
    FHost.db.CatalogEditView().SetSort(s.SortData);
    FHost.db.ArchiveView().SetSort(s.SortArch);
    FHost.db.CostumersView().SetSort(s.SortCostumers);
    FHost.db.WorkView().SetSort(s.SortWork);
    // Widths come from the same fields that StoreSettings and CurrentWidths fill.
    FDataBase->Grid()->SetColumnWidths(s.ColCost);
    FArch->Grid()->SetColumnWidths(s.ColArch);
    FCostumers->Grid()->SetColumnWidths(s.ColCostum);
    FWork->Grid()->SetColumnWidths(s.ColWork);
}

void TDataPages::StoreSettings(TSettings& s) const {
    // Mirrors ApplySettings field for field, so a store followed by an apply restores the same
    // sorts and widths.
    s.SortCost = FHost.db.CatalogLookupView().Sort();
    s.SortData = FHost.db.CatalogEditView().Sort();
    s.SortArch = FHost.db.ArchiveView().Sort();
    s.SortCostumers = FHost.db.CostumersView().Sort();
    s.SortWork = FHost.db.WorkView().Sort();
    s.ColCost = FDataBase->Grid()->ColumnWidths();
    s.ColArch = FArch->Grid()->ColumnWidths();
    s.ColCostum = FCostumers->Grid()->ColumnWidths();
    s.ColWork = FWork->Grid()->ColumnWidths();
}
