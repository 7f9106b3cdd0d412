/*
 * Builds the default database file: a temporary file beside the target gets every table from
 * AllTableSchemas and the default catalog rows, all inside one transaction. Only when that commits
 * is it renamed over the target path. WriteDefaultDataBase runs CreateTables and then
 * InsertDefaultCatalog, and rolls back on the first error. RestoreDefaultDataBase turns any error
 * into false with a message and deletes the temporary file. Every step reports failure as a
 * non-empty error text; an empty QString means success.
 */
#include "DefaultDataBase.h"

#include "Currency.h"
#include "DataConnection.h"
#include "DefaultCatalog.h"
#include "Schema.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <filesystem>
#include <system_error>

namespace {

// An absent optional becomes a null QVariant, which binds as SQL NULL. A present value goes
// through convert first.
template <typename T, typename F> QVariant OptionalValue(const std::optional<T>& v, F convert) {
    return v ? QVariant::fromValue(convert(*v)) : QVariant();
}

QString CreateTables(QSqlDatabase& db) {
    QSqlQuery q(db);
    for (const TableSchema* t : AllTableSchemas())
        if (!q.exec(t->CreateStatement()))
            return q.lastError().text();
    return QString();
}

QString InsertDefaultCatalog(QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO \"data\" (DID, Item, Comments, Unit, Cost, TID, WID, "
                             "Data) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // Money columns are bound as 64-bit integers made by CurrencyFromFloat, not as floating
    // values. Integer optionals are narrowed to int for binding.
    const auto money = [](long double v) { return static_cast<qlonglong>(CurrencyFromFloat(v)); };
    const auto integer = [](int32_t v) { return static_cast<int>(v); };
    // One prepared statement serves every row. The eight values are added in column order on each
    // pass and used up by exec, so their order must match the column list above.
    for (const DefaultCatalogEntry& e : DefaultCatalogEntries()) {
        q.addBindValue(e.DID);
        q.addBindValue(e.Item);
        q.addBindValue(e.Comments);
        q.addBindValue(e.Unit);
        q.addBindValue(OptionalValue(e.Cost, money));
        q.addBindValue(OptionalValue(e.TID, integer));
        q.addBindValue(OptionalValue(e.WID, integer));
        q.addBindValue(OptionalValue(e.Data, money));
        if (!q.exec())
            return q.lastError().text();
    }
    return QString();
}

QString WriteDefaultDataBase(const QString& path) {
    DataConnection connection;
    if (!connection.Create(path))
        return connection.ErrorText();
    QSqlDatabase db = connection.Database();
    // One transaction covers both table creation and the catalog, so a failure in either leaves no
    // partial schema committed.
    if (!db.transaction())
        return db.lastError().text();
    QString error = CreateTables(db);
    if (error.isEmpty())
        error = InsertDefaultCatalog(db);
    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    if (!db.commit())
        return db.lastError().text();
    return QString();
}

} // namespace

bool RestoreDefaultDataBase(const QString& path, QString* error) {
    // The random suffix keeps this attempt's temporary file apart from any left by another
    // attempt.
    const QString temporary =
        path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128);
    QString problem = WriteDefaultDataBase(temporary);
    if (problem.isEmpty()) {
        std::error_code ec;
        // The error_code overload reports a failed rename in ec instead of throwing.
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                                QFile::encodeName(path).toStdString(), ec);
        if (ec)
            problem = QString::fromStdString(ec.message());
    }
    if (problem.isEmpty())
        return true;
    // Reached on any failure: the temporary file is discarded and the file at path is never
    // touched.
    QFile::remove(temporary);
    if (error)
        *error = problem;
    return false;
}
