// The four data pages of the main window ("База данных", "Архив", "Работа",
// "Заказчики") over the working database: created together, wired to the window's
// commands, and keeping their column widths and sorts in the settings.
#pragma once

#include "TDataPageHost.h"

#include <QHash>
#include <QObject>

class QAction;
class TArchPage;
class TCostumersPage;
class TDataBasePage;
class TWorkPage;
struct TSettings;
struct TSettingsEnvironment;

class TDataPages : public QObject {
    Q_OBJECT
public:
    TDataPages(TDataPageHost host, QObject* parent = nullptr);

    TDataBasePage* DataBasePage() const { return FDataBase; }
    TArchPage* ArchPage() const { return FArch; }
    TWorkPage* WorkPage() const { return FWork; }
    TCostumersPage* CostumersPage() const { return FCostumers; }

    // Gives the window's work-list, archive and catalog commands their handlers.
    void ConnectCommands(const QHash<QString, QAction*>& actions);
    // The column widths as laid out now, for the settings' defaults.
    void CurrentWidths(TSettingsEnvironment& env) const;
    // Applies the loaded sorts and widths (the catalog lookup view takes SortCost).
    void ApplySettings(const TSettings& settings);
    void StoreSettings(TSettings& settings) const;

private:
    TDataPageHost FHost;
    TDataBasePage* FDataBase;
    TArchPage* FArch;
    TWorkPage* FWork;
    TCostumersPage* FCostumers;
};
