/*
 * Defines the four tables as static TableSchema values, built on first use and kept for the rest
 * of the run, and turns them into SQL. This covers CREATE TABLE statements through a SqlDialect, a
 * covering index for tables with a Blob column, and quoting of identifiers and literals. The first
 * column of each table is its Autonumber key, which PrimaryKey relies on. AllTableSchemas fixes
 * the creation order, and lookups by table or column name ignore letter case.
 */
#include "Schema.h"

#include "SqlDialect.h"

// Linear search in which the first match wins. The pointer returned points into columns and stays
// valid as long as the schema does, which for these static tables is the whole run.
const ColumnSchema* TableSchema::Column(const QString& columnName) const {
    for (const ColumnSchema& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString TableSchema::CreateStatement() const {
    // With no dialect given, the statement is written for SQLite, which is what a new database
    // file uses.
    return CreateStatement(SqlDialect(SqlEngine::Sqlite));
}

QString TableSchema::CreateStatement(const SqlDialect& dialect) const {
    QStringList definitions;
    for (const ColumnSchema& c : columns)
        definitions << QuoteIdentifier(c.name) + ' ' + dialect.ColumnDeclaration(c);
    // Example: costumers with SQLite gives CREATE TABLE "costumers" ("CID" …, "Item" …, "Comment"
    // …). The column types come from ColumnDeclaration, and whatever TableOptions returns is added
    // after the closing parenthesis.
    return QStringLiteral("CREATE TABLE %1 (%2)%3")
        .arg(QuoteIdentifier(name), definitions.join(QStringLiteral(", ")),
             dialect.TableOptions(*this));
}

const TableSchema& DataTableSchema() {
    // The key must stay first: PrimaryKey returns columns.front(), and the update code reads a
    // row's key from its first cell.
    static const TableSchema t{QStringLiteral("data"),
                               {{"DID", ColumnType::Autonumber},
                                {"Item", ColumnType::Text},
                                {"Comments", ColumnType::Text},
                                {"Unit", ColumnType::Text},
                                {"Cost", ColumnType::Currency},
                                {"TID", ColumnType::Integer},
                                {"WID", ColumnType::Integer},
                                {"Data", ColumnType::Currency}}};
    return t;
}

// The stored design records stand last in their tables: SQLite keeps a long value in
// overflow pages, and reading any column after it would walk them for every row.
const TableSchema& ArchiveTableSchema() {
    static const TableSchema t{QStringLiteral("archive"),
                               {{"BUID", ColumnType::Autonumber},
                                {"Costumer", ColumnType::Text},
                                {"CreateDate", ColumnType::DateTime},
                                {"Cost", ColumnType::Currency},
                                {"L", ColumnType::Currency},
                                {"W", ColumnType::Currency},
                                {"H", ColumnType::Currency},
                                {"BoxType", ColumnType::Text},
                                {"M3", ColumnType::Currency},
                                {"Data", ColumnType::Blob}}};
    return t;
}

const TableSchema& WorkTableSchema() {
    static const TableSchema t{QStringLiteral("work"),
                               {{"WID", ColumnType::Autonumber},
                                {"Costumer", ColumnType::Text},
                                {"L", ColumnType::Currency},
                                {"W", ColumnType::Currency},
                                {"H", ColumnType::Currency},
                                {"Weight", ColumnType::Currency},
                                {"CreateDate", ColumnType::DateTime},
                                {"Cost", ColumnType::Currency},
                                {"BoxType", ColumnType::Text},
                                {"Data", ColumnType::Blob}}};
    return t;
}

const TableSchema& CostumersTableSchema() {
    static const TableSchema t{QStringLiteral("costumers"),
                               {{"CID", ColumnType::Autonumber},
                                {"Item", ColumnType::Text},
                                {"Comment", ColumnType::Text}}};
    return t;
}

// Blob columns are left out, and every other column goes into the index in stored order. For
// archive this gives CREATE INDEX IF NOT EXISTS "archive_grid" ON "archive" ("BUID", …, "M3").
// Tables with no Blob column get an empty string. IF NOT EXISTS lets the statement run again on a
// database that already has the index.
QString GridIndexStatement(const TableSchema& table) {
    QStringList columns;
    bool records = false;
    for (const ColumnSchema& c : table.columns) {
        if (c.type == ColumnType::Blob)
            records = true;
        else
            columns << QuoteIdentifier(c.name);
    }
    if (!records)
        return QString();
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(QuoteIdentifier(table.name + QStringLiteral("_grid")), QuoteIdentifier(table.name),
             columns.join(QStringLiteral(", ")));
}

const std::vector<const TableSchema*>& AllTableSchemas() {
    // The order is data, archive, work, costumers. Table creation, the merged-file check and the
    // update backup all walk this list.
    static const std::vector<const TableSchema*> all{&DataTableSchema(), &ArchiveTableSchema(),
                                                     &WorkTableSchema(), &CostumersTableSchema()};
    return all;
}

const TableSchema* FindTableSchema(const QString& tableName) {
    for (const TableSchema* t : AllTableSchemas())
        if (t->name.compare(tableName, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

// NUL characters are dropped and each double quote is doubled, so a"b becomes "a""b" and the name
// cannot close its quotes early.
QString QuoteIdentifier(const QString& name) {
    QString inner = name;
    inner.remove(QChar(0));
    inner.replace('"', QStringLiteral("\"\""));
    return '"' + inner + '"';
}

// String literals follow the same scheme: O'Hara becomes 'O''Hara'.
QString QuoteLiteral(const QString& text) {
    QString inner = text;
    inner.remove(QChar(0));
    inner.replace('\'', QStringLiteral("''"));
    return '\'' + inner + '\'';
}
