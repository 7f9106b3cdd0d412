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

// A value for the client library's connection string, in single quotes.
QString ConnectionValue(const QString& value) {
    QString quoted = value;
    quoted.replace('\\', QStringLiteral("\\\\"));
    quoted.replace('\'', QStringLiteral("\\'"));
    quoted.replace(';', ' '); // the driver splits its options at ';'
    return '\'' + quoted + '\'';
}

QString OpenPostgres(const QString& name, const ServerSettings& s) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isValid())
        return QStringLiteral("Драйвер PostgreSQL (QPSQL) не установлен");
    db.setHostName(s.host);
    if (s.port > 0)
        db.setPort(s.port);
    db.setDatabaseName(s.database);
    db.setUserName(s.user);
    QStringList options{QStringLiteral("connect_timeout=10"),
                        QStringLiteral("application_name=drevar")};
    if (!s.service.isEmpty())
        options << QStringLiteral("service=") + ConnectionValue(s.service);
    db.setConnectOptions(options.join(';'));
    if (!db.open())
        return EngineMessage(db.lastError());
    QSqlQuery encoding(db);
    if (!encoding.exec(QStringLiteral("SHOW server_encoding")) || !encoding.next())
        return EngineMessage(encoding.lastError());
    const QString name8 = encoding.value(0).toString();
    if (name8.compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("База данных на сервере в кодировке %1, нужна UTF8").arg(name8);
    // Date-times are read as the server's text: ISO, whatever the server or user set.
    QSqlQuery style(db);
    if (!style.exec(QStringLiteral("SET DateStyle TO ISO, YMD")))
        return EngineMessage(style.lastError());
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

bool DataConnection::OpenServer(const ServerSettings& settings) {
    Close();
    FPath = settings.Describe();
    FEngine = SqlEngine::Postgres;
    FError = OpenPostgres(FName, settings);
    if (FError.isEmpty())
        return true;
    Close();
    return false;
}

bool DataConnection::OpenWithMode(const QString& path, const QString& mode) {
    Close();
    FPath = path;
    FEngine = SqlEngine::Sqlite;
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
