/*
 * Reads query results straight through SQLite's C interface under a Qt connection. SqliteHandle
 * takes the sqlite3 pointer out of the Qt driver's handle. ReadSqliteRows prepares the statement,
 * binds each value through BindValue, steps it and turns each cell into a QVariant through
 * CellValue. The cells are gathered in a local list and appended to the caller's only after
 * stepping ends with SQLITE_DONE, so a failure at any step leaves cells and rows unchanged.
 */
#include "SqliteRows.h"

#include <QByteArray>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

// Chooses the QVariant by the cell's own storage class, not the column's declared type: an integer
// cell gives qlonglong even in a text column.
QVariant CellValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        // The byte length is passed as well, so the text is taken whole rather than up to a
        // terminating zero.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                 sqlite3_column_bytes(st, i));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(st, i);
        return QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(st, i));
    }
    default:
        // An SQL NULL becomes a null QVariant of QString type.
        return QVariant(QMetaType::fromType<QString>());
    }
}

// Binds v to the 1-based parameter i. Integer kinds and bool go in as 64-bit integers (true as 1),
// double and float as reals, byte arrays as blobs, and anything else as its QString text in UTF-8.
// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local QByteArray is
// gone once this returns.
int BindValue(sqlite3_stmt* st, int i, const QVariant& v) {
    if (v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob64(st, i, bytes.constData(),
                                   static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = v.toString().toUtf8();
        return sqlite3_bind_text64(st, i, text.constData(),
                                   static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

} // namespace

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    // The type-name check makes a handle from another driver give nullptr instead of being
    // misread.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool ReadSqliteRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                    QList<QVariant>& cells, int& rows, QString& error) {
    sqlite3* h = SqliteHandle(db);
    if (!h) {
        error = QStringLiteral("База данных не открыта");
        return false;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(h, text.constData(), static_cast<int>(text.size()), &st, nullptr) !=
        SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(h));
        // sqlite3_finalize accepts the null statement a failed prepare may leave.
        sqlite3_finalize(st);
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] binds to parameter 1.
        if (BindValue(st, static_cast<int>(i + 1), values[i]) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_finalize(st);
            return false;
        }
    }
    const int width = sqlite3_column_count(st);
    QList<QVariant> read;
    int count = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < width; ++i)
            read.append(CellValue(st, i));
        ++count;
    }
    // Anything other than SQLITE_DONE ends the read as an error, and the rows stepped so far are
    // dropped.
    if (rc != SQLITE_DONE) {
        error = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    // Adds each cell of the local list to cells, keeping the row-major order, and adds the row
    // count to rows.
    cells.append(std::move(read));
    rows += count;
    return true;
}
