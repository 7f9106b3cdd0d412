#include "DataConnection.h"

#include "UnicodeSql.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

QString NewConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("drevar-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString EngineMessage(const QSqlError& e) {
    const QString text = e.text().trimmed();
    return text.isEmpty() ? QStringLiteral("неизвестная ошибка") : text;
}

// Opens connection name on the file at path; the engine's message on failure, else empty.
QString OpenSqlite(const QString& name, const QString& path, const QString& mode) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isValid())
        return EngineMessage(db.lastError());
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                       QStringLiteral("?mode=") + mode);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return EngineMessage(db.lastError());
    // Before any statement exists: SQLite refuses to replace functions while one is active.
    if (!RegisterUnicodeSqlFunctions(db))
        return QStringLiteral("Не удалось зарегистрировать функции сравнения текста");
    // SQLite opens any file lazily; reading the schema proves it is a database.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return EngineMessage(probe.lastError());
    return QString();
}

} // namespace

DataConnection::DataConnection() : FName(NewConnectionName()) {}

DataConnection::~DataConnection() {
    Close();
}

bool DataConnection::Open(const QString& path) {
    // mode=rw: a missing file is an error, never silently created.
    return OpenWithMode(path, QStringLiteral("rw"));
}

bool DataConnection::Create(const QString& path) {
    return OpenWithMode(path, QStringLiteral("rwc"));
}

bool DataConnection::OpenWithMode(const QString& path, const QString& mode) {
    Close();
    FPath = path;
    FError = OpenSqlite(FName, path, mode);
    if (FError.isEmpty())
        return true;
    Close();
    return false;
}

void DataConnection::Close() {
    if (!QSqlDatabase::contains(FName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(FName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(FName);
}

bool DataConnection::IsOpen() const {
    return QSqlDatabase::contains(FName) && QSqlDatabase::database(FName, false).isOpen();
}

QSqlDatabase DataConnection::Database() const {
    return QSqlDatabase::database(FName, false);
}
