// The working database of the program: its connection, the five table views kept open
// for the whole run, and the catalog snapshot the calculations read.
#pragma once

#include "DataConnection.h"
#include "TableView.h"
#include "model/Catalog.h"

#include <QString>
#include <functional>
#include <memory>

// Results of InitDataBase.
enum InitDataBaseResult : int {
    InitDataBaseOk = 0,
    InitDataBaseMissing = -1, // both files were missing; the default database was written
    InitDataBaseNoConnection = -2,
    InitDataBaseNoTables = -3,
    // Only the shipped database exists: the caller restarts the program with "/update"
    // and ends with exit code 3.
    InitDataBaseRestartForUpdate = 3,
};

// What the user chose when the database file turned out damaged at start.
enum class RepairChoice { Rebuild, OpenOldCopy, Quit };

class DataBase {
public:
    // Asks what to do with a damaged database file: text says what is wrong, oldCopy names
    // the newest Data.db_old_N (empty when there is none).
    using RepairQuestion = std::function<RepairChoice(const QString& text, const QString& oldCopy)>;

    DataBase();
    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Opens the database and its five views: the server named in appPath's config.ini
    // (section [PostgreSQL]), else the file Data.db in appPath (a folder with a trailing
    // separator); the problems are shown through MessageSink with the program's texts.
    int InitDataBase(const QString& appPath);
    // Without a question (the default), a damaged file is reported and refused.
    void SetRepairQuestion(RepairQuestion question) { FRepairQuestion = std::move(question); }
    bool IsServer() const { return FConnection.IsServer(); }

    // Closes and reopens the catalog lookup view and takes a new snapshot
    // ("Обновить значения"); false when the view cannot be reopened.
    bool ReloadCatalog();
    const Catalog& GetCatalog() const { return FCatalog; }

    TableView& CatalogLookupView() { return *FCatalogLookup; }
    TableView& CatalogEditView() { return *FCatalogEdit; }
    TableView& ArchiveView() { return *FArchive; }
    TableView& CostumersView() { return *FCostumers; }
    TableView& WorkView() { return *FWork; }

    DataConnection& Connection() { return FConnection; }
    const QString& DataBasePath() const { return FDataBasePath; }
    const QString& NewDataBasePath() const { return FNewDataBasePath; }

private:
    void CloseViews();
    // Opens the views; the failing view's message in error.
    int OpenViews(QString& error);
    int OpenFile(QString& error);
    // Asks, then repairs the damaged file or puts the last old copy in its place; true
    // when there is a file to open again.
    bool RepairAfterAsking(const QString& error);
    int OpenServer(const ServerSettings& settings);
    int ReportNoConnection();

    DataConnection FConnection; // declared first: outlives the views
    std::unique_ptr<TableView> FCatalogLookup;
    std::unique_ptr<TableView> FCatalogEdit;
    std::unique_ptr<TableView> FArchive;
    std::unique_ptr<TableView> FCostumers;
    std::unique_ptr<TableView> FWork;
    Catalog FCatalog;
    QString FDataBasePath;
    QString FNewDataBasePath;
    RepairQuestion FRepairQuestion;
};
