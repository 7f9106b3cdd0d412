/*
 * Opens the program's database at start and holds it for the run. InitDataBase picks the server
 * when config.ini names one, else the local file; both paths go through OpenViews, which builds
 * the five TableViews on the single connection, and only then is the catalog snapshot read through
 * ReadCatalogRows. A local file that fails to open and looks damaged goes through
 * RepairAfterAsking and gets one more try, while a missing file either asks for a restart with the
 * update file or writes the default database. Problems are shown through MessageSink and returned
 * as InitDataBaseResult codes.
 */
#include "DataBase.h"

#include "CatalogReader.h"
#include "DataBaseRepair.h"
#include "DefaultDataBase.h"
#include "ServerSchema.h"
#include "model/DataBaseFile.h"
#include "model/MessageSink.h"
#include "model/ProgramPaths.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {

const QString CriticalTitle = QStringLiteral("Критическая ошибка");

QString MissingDataBaseText(const QString& dataBasePath, const QString& newDataBasePath) {
    return QStringLiteral("Отсутствует файл базы данных \"") + dataBasePath +
           QStringLiteral("\",\r\n") + QStringLiteral("также отсутствует и новый файл БД \"") +
           newDataBasePath + QStringLiteral("\" для обновления.") + QStringLiteral("\r\n") +
           QStringLiteral("Создан файл БД по умолчанию \"") + dataBasePath +
           QStringLiteral("\"\r\n") +
           QStringLiteral(
               "Проверьте его наличие в каталоге программы и/или запустите программу снова.");
}

QString DamagedText(const QString& path, const QString& error) {
    return QStringLiteral("Файл базы данных \"") + path + QStringLiteral("\" повреждён:\r\n") +
           error +
           QStringLiteral("\r\n\r\nЕго можно восстановить: перестроить индексы, а если этого "
                          "мало, перенести в новый файл всё, что читается. Повреждённый файл "
                          "не изменяется и остаётся рядом под другим именем.");
}

} // namespace

DataBase::DataBase() = default;

DataBase::~DataBase() {
    CloseViews();
}

// Leaves every view pointer null; it is called before the connection is closed, and the destructor
// calls it too.
void DataBase::CloseViews() {
    FCatalogLookup.reset();
    FCatalogEdit.reset();
    FArchive.reset();
    FCostumers.reset();
    FWork.reset();
}

// Index statements run only for a file database and their results are not checked, so a failed
// index still lets the views open.
int DataBase::OpenViews(QString& error) {
    const QSqlDatabase db = FConnection.Database();
    // Made once per database (a read-only file simply goes without); the server keeps the
    // long records out of the rows by itself.
    for (const TableSchema* table :
         FConnection.IsServer() ? std::vector<const TableSchema*>{} : AllTableSchemas()) {
        const QString index = GridIndexStatement(*table);
        if (!index.isEmpty())
            QSqlQuery(db).exec(index);
    }
    // Two separate views of the data table: the lookup one is read into the snapshot and reopened
    // by ReloadCatalog, while the edit one is handed out through CatalogEditView.
    FCatalogLookup = std::make_unique<TableView>(db, DataTableSchema());
    FCatalogEdit = std::make_unique<TableView>(db, DataTableSchema());
    FArchive = std::make_unique<TableView>(db, ArchiveTableSchema());
    FCostumers = std::make_unique<TableView>(db, CostumersTableSchema());
    FWork = std::make_unique<TableView>(db, WorkTableSchema());
    // Opens the views in order and stops at the first failure with its error text; the views
    // already made stay until CloseViews.
    for (TableView* view : {FCatalogLookup.get(), FCatalogEdit.get(), FArchive.get(),
                            FCostumers.get(), FWork.get()}) {
        if (!view->Open()) {
            error = view->ErrorText();
            return InitDataBaseNoTables;
        }
    }
    return InitDataBaseOk;
}

namespace {

// Shows nothing for InitDataBaseOk or for any other code, so every result can be passed through
// it.
void ReportOpenFailure(int result, const QString& error) {
    if (result == InitDataBaseNoConnection)
        MessageSink::Show(CriticalTitle,
                          QStringLiteral("Не могу подключиться к базе данных: \r\n") + error,
                          MessageIcon::Error);
    else if (result == InitDataBaseNoTables)
        MessageSink::Show(CriticalTitle,
                          QStringLiteral("Не могу подключиться к таблицам базы данных.\r\n") +
                              error,
                          MessageIcon::Error);
}

} // namespace

int DataBase::ReportNoConnection() {
    MessageSink::Show(CriticalTitle,
                      QStringLiteral("Не могу подключиться к базе данных: \r\n") +
                          FConnection.ErrorText(),
                      MessageIcon::Error);
    return InitDataBaseNoConnection;
}

// The server schema is made or checked before any view opens. Unlike OpenFile, this path shows all
// of its own messages.
int DataBase::OpenServer(const ServerSettings& settings) {
    if (!FConnection.OpenServer(settings))
        return ReportNoConnection();
    QString error;
    if (!EnsureServerSchema(FConnection.Database(), error)) {
        MessageSink::Show(CriticalTitle,
                          QStringLiteral("Не могу подключиться к таблицам базы данных.\r\n") +
                              error,
                          MessageIcon::Error);
        return InitDataBaseNoTables;
    }
    const int result = OpenViews(error);
    // The snapshot is taken only when all five views have opened.
    if (result == InitDataBaseOk)
        FCatalog.SetRows(ReadCatalogRows(*FCatalogLookup));
    ReportOpenFailure(result, error);
    return result;
}

// Shows nothing: the caller decides whether a failure is damage to be repaired or an error to be
// reported.
int DataBase::OpenFile(QString& error) {
    if (!FConnection.Open(FDataBasePath)) {
        error = FConnection.ErrorText();
        return InitDataBaseNoConnection;
    }
    const int result = OpenViews(error);
    if (result == InitDataBaseOk)
        FCatalog.SetRows(ReadCatalogRows(*FCatalogLookup));
    return result;
}

bool DataBase::RepairAfterAsking(const QString& error) {
    DataBaseRepair repair(FDataBasePath);
    const QString oldCopy = repair.LastOldCopy();
    // Without a question set, the choice is Quit and the damaged file is left as it is.
    const RepairChoice choice = FRepairQuestion
                                    ? FRepairQuestion(DamagedText(FDataBasePath, error), oldCopy)
                                    : RepairChoice::Quit;
    if (choice == RepairChoice::Quit)
        return false;
    // Any choice other than Rebuild puts the last old copy in place.
    const bool done = choice == RepairChoice::Rebuild ? repair.Rebuild() : repair.OpenLastOldCopy();
    if (done)
        MessageSink::Show(QStringLiteral("Восстановление базы данных"),
                          repair.Report() +
                              QStringLiteral("\r\nПовреждённый файл сохранён как \"") +
                              repair.DamagedAside() + QStringLiteral("\"."),
                          MessageIcon::Information);
    else
        MessageSink::Show(CriticalTitle,
                          QStringLiteral("База данных не восстановлена: ") + repair.ErrorText(),
                          MessageIcon::Error);
    return done;
}

// Views, connection and snapshot are cleared first, so a second call never keeps parts of the
// previous database.
int DataBase::InitDataBase(const QString& appPath) {
    CloseViews();
    FConnection.Close();
    FCatalog.SetRows({});
    FDataBasePath = ::DataBasePath(appPath);
    FNewDataBasePath = ::NewDataBasePath(appPath);

    // Server settings take precedence: when they are set, the local file is not looked at.
    const ServerSettings server = ReadServerSettings(ConfigPath(appPath));
    if (server.IsSet())
        return OpenServer(server);

    const DataBaseFile file(FDataBasePath);
    if (file.GetState() == DataBaseFile::State::Unreachable) {
        // Never replaced by the default database: the link's target may come back.
        MessageSink::Show(CriticalTitle, file.UnreachableText(), MessageIcon::Error);
        return InitDataBaseNoConnection;
    }
    if (file.GetState() == DataBaseFile::State::Present) {
        QString error;
        int result = OpenFile(error);
        // A damaged file is never changed in place: a repaired copy or the last old copy
        // takes its name, and it is opened again.
        if (result != InitDataBaseOk && DataBaseRepair::LooksDamaged(FDataBasePath, error)) {
            // The views and the connection are closed before the repair renames files, so that
            // nothing still holds the damaged file open.
            CloseViews();
            FConnection.Close();
            if (RepairAfterAsking(error))
                result = OpenFile(error);
        }
        // After a successful repair, a failing second open is reported here with the error of that
        // second attempt.
        ReportOpenFailure(result, error);
        return result;
    }

    // A missing Data.db with the new file present is left to the update: nothing is shown and
    // nothing is written.
    if (QFileInfo::exists(FNewDataBasePath))
        return InitDataBaseRestartForUpdate;

    MessageSink::Show(QStringLiteral("Проблема с базой данных"),
                      MissingDataBaseText(FDataBasePath, FNewDataBasePath), MessageIcon::Error);
    QString error;
    // The result is InitDataBaseMissing whether or not the default file could be written; a write
    // failure only adds a second message.
    if (!RestoreDefaultDataBase(FDataBasePath, &error))
        MessageSink::Show(CriticalTitle,
                          QStringLiteral("Не удалось создать файл БД по умолчанию \"") +
                              FDataBasePath + QStringLiteral("\":\r\n") + error,
                          MessageIcon::Error);
    return InitDataBaseMissing;
}

// False both before InitDataBase has made the views and when reopening fails; the previous
// snapshot stays in place then.
bool DataBase::ReloadCatalog() {
    if (!FCatalogLookup || !FCatalogLookup->Reopen())
        return false;
    FCatalog.SetRows(ReadCatalogRows(*FCatalogLookup));
    return true;
}
