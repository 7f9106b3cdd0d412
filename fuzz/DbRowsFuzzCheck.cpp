/*
 * Runs one fuzz input through a private in-memory SQLite database that holds the archive and work
 * tables, then reads it back through the program's own table code. Check uses the first byte to
 * pick the table. InsertRows decodes the rest into at most eight rows, binding raw values straight
 * through sqlite3 so that the cells can hold types the program would never write. ReadRows then
 * checks that TableView shows every row exactly once and returns each stored design unchanged. It
 * also reopens each design into a box from one of three RecordFuzzRigs and exercises work totals,
 * the customer filter and a descending sort. An empty string means no problem was found.
 */
#include "DbRowsFuzzCheck.h"

#include "FuzzInputReader.h"
#include "QuietMessages.h"
#include "RecordFuzzCheck.h"
#include "RecordFuzzRig.h"

#include "data/BoxStorage.h"
#include "data/Schema.h"
#include "data/SqliteRows.h"
#include "data/StoredRow.h"
#include "data/TableView.h"
#include "families/BoxRegistry.h"
#include "families/StoredBoxCount.h"
#include "model/TBoxData.h"

#include <QAtomicInt>
#include <QSqlQuery>
#include <cstring>
#include <sqlite3.h>

namespace {

// Caps the rows decoded from one input; decoding also stops when the input runs out.
constexpr int MaxRows = 8;

enum class CellKind { Null, Integer, Real, Text, Blob };

// One cell to bind.
struct Cell {
    // The kind decides which field is bound: integer for Integer, real for Real, bytes for Text
    // and Blob, and none for Null.
    CellKind kind = CellKind::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;
};

// Texts for DateTime columns: well-formed ones in several layouts, out-of-range ones, an empty one
// and a bare number.
const char* const DateTexts[] = {
    "2024-05-17T10:20:30", "2024-05-17 10:20:30.123", "17.05.2024",          "",
    "2024-13-45T99:99:99", "0000-00-00T00:00:00",     "9999-12-31T23:59:59", "-1"};
// Texts for Text columns, with quotes, a percent sign, an underscore, a backslash, non-ASCII
// letters and an empty one.
const char* const CostumerTexts[] = {
    "Иванов", "ООО \"Ромашка\" 100%", "a_b\\c", "ИВАНОВ и к°", "ß ǅ İ ς", ""};
// Values for the remaining columns: zero, small and negative amounts, and both ends of the qint64
// range.
const qint64 CurrencyValues[] = {
    0, 1, 12345, -10000, 9223372036854775807LL, -9223372036854775807LL - 1};

} // namespace

// What was bound for a row that the table accepted. The key is SQLite's rowid, and data with
// dataIsBlob is the Data cell, which ReadRows compares against what reads back.
struct DbRowsFuzzCheck::Row {
    qint64 key = 0;
    bool dataIsBlob = false;
    QByteArray data;
    // The customer is a text the pages show as stored (valid UTF-8 without NUL characters);
    // only such a text is typed into the filter.
    bool plainCostumer = false;
};

// The serial gives each instance its own connection name, so each has its own in-memory database.
// The result of open is not checked here; Check reports a database that is not open.
DbRowsFuzzCheck::DbRowsFuzzCheck(const QString& appPath) {
    static QAtomicInt serial;
    FConnection = QStringLiteral("dbrows-fuzz-%1").arg(serial.fetchAndAddRelaxed(1));
    FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
    FDb.setDatabaseName(QStringLiteral(":memory:"));
    FDb.open();
    QSqlQuery query(FDb);
    for (const TableSchema* table : {&ArchiveTableSchema(), &WorkTableSchema()}) {
        query.exec(table->CreateStatement());
        query.exec(GridIndexStatement(*table));
    }
    for (const char* family : {"i1", "i2", "i4"})
        FRigs.push_back(std::make_unique<RecordFuzzRig>(QString::fromLatin1(family), appPath));
}

// The handle is closed and the copy dropped before removeDatabase, because Qt will not cleanly
// remove a connection that a QSqlDatabase still refers to.
DbRowsFuzzCheck::~DbRowsFuzzCheck() {
    FDb.close();
    FDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
}

QString DbRowsFuzzCheck::Check(const QByteArray& input) {
    if (!FDb.isOpen())
        return QStringLiteral("the in-memory database did not open");
    QuietMessages quiet;
    // For an empty input or an even first byte the archive table is used, otherwise the work
    // table. For an empty input, mid(1) is empty as well, so no rows are inserted.
    const TableSchema& table =
        (input.isEmpty() || (input.at(0) & 1) == 0) ? ArchiveTableSchema() : WorkTableSchema();
    std::vector<Row> rows;
    QString problem;
    if (!InsertRows(table, input.mid(1), rows, problem))
        return problem;
    return ReadRows(table, rows);
}

bool DbRowsFuzzCheck::InsertRows(const TableSchema& table, const QByteArray& input,
                                 std::vector<Row>& rows, QString& problem) {
    // The table is emptied first so that rows from an earlier input do not show up in the view's
    // count.
    sqlite3* db = SqliteHandle(FDb);
    const QByteArray clear = "DELETE FROM " + QuoteIdentifier(table.name).toUtf8();
    if (!db || sqlite3_exec(db, clear.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = QStringLiteral("the table could not be emptied");
        return false;
    }
    // Autonumber columns are skipped here and in the binding loop, so the placeholders and the
    // bind index stay in step and SQLite assigns the key.
    QStringList names;
    QStringList marks;
    for (const ColumnSchema& c : table.columns) {
        if (c.type == ColumnType::Autonumber)
            continue;
        names << QuoteIdentifier(c.name);
        marks << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QuoteIdentifier(table.name), names.join(','), marks.join(','))
                               .toUtf8();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr) != SQLITE_OK) {
        problem = QStringLiteral("the insert could not be prepared");
        return false;
    }
    const QStringList bids = AllBIDs();
    InputReader in(input);
    while (!in.AtEnd() && int(rows.size()) < MaxRows) {
        Row row;
        // Starts as the first type and is replaced only by a case-5 BoxType cell. That choice
        // shapes a case-5 Data cell only if BoxType comes before Data in table.columns.
        QString bid = bids.at(0);
        int index = 0;
        for (const ColumnSchema& c : table.columns) {
            if (c.type == ColumnType::Autonumber)
                continue;
            Cell cell;
            // One selector byte per column: 0 is NULL, 1 to 4 are raw values of each kind, 5 is a
            // value of the column's own sort, and 6 is an oversized blob.
            switch (in.Byte() % 7) {
            case 0:
                break;
            case 1:
                cell.kind = CellKind::Integer;
                cell.integer = in.Number<qint64>();
                break;
            case 2:
                cell.kind = CellKind::Real;
                cell.real = in.Number<double>();
                break;
            case 3:
                cell.kind = CellKind::Text;
                // A text's length comes from one byte, a blob's length from a 16-bit value.
                cell.bytes = in.Take(in.Byte());
                break;
            case 4:
                cell.kind = CellKind::Blob;
                cell.bytes = in.Take(in.U16());
                break;
            case 5: // a value such a column holds
                if (c.name == QLatin1String("BoxType")) {
                    bid = bids.at(in.Byte() % bids.size());
                    cell.kind = CellKind::Text;
                    cell.bytes = bid.toUtf8();
                } else if (c.name == QLatin1String("Data")) {
                    cell.kind = CellKind::Blob;
                    // The default record of whichever rig knows bid; if several rigs know it the
                    // last one wins, and if none does the bytes stay empty.
                    for (const auto& rig : FRigs)
                        if (const int t = rig->TypeOf(bid); t >= 0)
                            cell.bytes = rig->DefaultRecord(t);
                    // With fit % 4 equal to 1 the record is one byte short, 2 gives one extra NUL,
                    // 3 doubles it and 0 keeps it. The lengths that differ should be refused by
                    // ReopenRow's length check.
                    const uint8_t fit = in.Byte();
                    if (fit % 4 == 1)
                        cell.bytes.chop(1);
                    else if (fit % 4 == 2)
                        cell.bytes.append('\0');
                    else if (fit % 4 == 3)
                        cell.bytes += cell.bytes;
                    // The patch overwrites in place, clipped at the end so the length never
                    // changes. For example, with 100 bytes, at 95 and a 10-byte patch, bytes 95 to
                    // 99 take the patch's first 5 bytes. With empty bytes, at is 0 and nothing is
                    // replaced.
                    const int at = in.U16() % std::max<qsizetype>(1, cell.bytes.size());
                    const QByteArray patch = in.Take(in.Byte() % 16);
                    cell.bytes.replace(at,
                                       std::min<qsizetype>(patch.size(), cell.bytes.size() - at),
                                       patch.left(cell.bytes.size() - at));
                } else if (c.type == ColumnType::DateTime) {
                    cell.kind = CellKind::Text;
                    cell.bytes = DateTexts[in.Byte() % std::size(DateTexts)];
                } else if (c.type == ColumnType::Text) {
                    cell.kind = CellKind::Text;
                    cell.bytes = CostumerTexts[in.Byte() % std::size(CostumerTexts)];
                } else {
                    cell.kind = CellKind::Integer;
                    cell.integer = CurrencyValues[in.Byte() % std::size(CurrencyValues)];
                }
                break;
            // A blob of up to 4 × 65535 bytes, all the same byte.
            default: // a blob far longer than any design
                cell.kind = CellKind::Blob;
                cell.bytes = QByteArray(qsizetype(in.U16()) * 4, char(in.Byte()));
                break;
            }
            // The text must survive a UTF-8 round trip unchanged, so an invalid sequence, which
            // decoding replaces, rules it out, as does a NUL.
            if (c.name == QLatin1String("Costumer"))
                row.plainCostumer = cell.kind == CellKind::Text && !cell.bytes.contains('\0') &&
                                    QString::fromUtf8(cell.bytes).toUtf8() == cell.bytes;
            if (c.name == QLatin1String("Data")) {
                row.dataIsBlob = cell.kind == CellKind::Blob;
                row.data = cell.bytes;
            }
            // SQLite parameters count from 1, so the index is raised before binding.
            ++index;
            switch (cell.kind) {
            case CellKind::Null:
                sqlite3_bind_null(insert, index);
                break;
            case CellKind::Integer:
                sqlite3_bind_int64(insert, index, cell.integer);
                break;
            case CellKind::Real:
                sqlite3_bind_double(insert, index, cell.real);
                break;
            case CellKind::Text:
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the cell may be destroyed
                // before the step.
                sqlite3_bind_text(insert, index, cell.bytes.constData(), int(cell.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            case CellKind::Blob:
                sqlite3_bind_blob(insert, index, cell.bytes.constData(), int(cell.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
        }
        // A row the table refuses (a text past its length check) is left out.
        if (sqlite3_step(insert) == SQLITE_DONE) {
            row.key = sqlite3_last_insert_rowid(db);
            rows.push_back(row);
        }
        // Reset and clearing the bindings let the next row start from the same statement with
        // every parameter NULL.
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    return true;
}

QString DbRowsFuzzCheck::ReadRows(const TableSchema& table, const std::vector<Row>& rows) {
    TableView view(FDb, table);
    if (!view.Open())
        return QStringLiteral("%1: the view did not open: %2").arg(table.name, view.ErrorText());
    if (view.RecordCount() != int(rows.size()))
        return QStringLiteral("%1: %2 rows shown of %3 stored")
            .arg(table.name)
            .arg(view.RecordCount())
            .arg(rows.size());
    const QString keyColumn = table.columns.front().name;
    for (int r = 0; r < int(rows.size()); ++r) {
        if (!view.MoveTo(r))
            return QStringLiteral("%1: row %2 cannot be made current").arg(table.name).arg(r);
        for (const ColumnSchema& c : table.columns) {
            // The results are discarded; the calls make every accessor convert whatever cell type
            // was stored.
            view.Cell(r, c.name);
            // The stored design is read by key once, below, as reopening reads it.
            if (c.type == ColumnType::Blob)
                continue;
            view.Value(c.name);
            view.IsNull(c.name);
            view.AsString(c.name);
            view.AsInteger(c.name);
            view.AsUnsigned(c.name);
            view.AsCurrency(c.name);
            view.AsDateTime(c.name);
        }
        // The key is taken from the schema's first column. It is looked up among the stored rows
        // because the view's order need not be the insert order.
        const qint64 key = view.Value(keyColumn).toLongLong();
        const Row* row = nullptr;
        for (const Row& candidate : rows)
            if (candidate.key == key)
                row = &candidate;
        if (!row)
            return QStringLiteral("%1: row %2 shows key %3, which was not stored")
                .arg(table.name)
                .arg(r)
                .arg(key);
        const QByteArray data = StoredRow(view).ReadData();
        // The comparison is made only when Data was bound as a blob; a cell of another kind may
        // read back converted.
        if (row->dataIsBlob && data != row->data)
            return QStringLiteral("%1: the design stored under key %2 reads back as %3 bytes, "
                                  "not the %4 stored")
                .arg(table.name)
                .arg(key)
                .arg(data.size())
                .arg(row->data.size());
        if (QString p = ReopenRow(view); !p.isEmpty())
            return QStringLiteral("%1 key %2: %3").arg(table.name).arg(key).arg(p);
    }
    if (&table == &WorkTableSchema()) {
        // Every row's count comes from the head of its stored design, whatever the cells hold.
        BoxStorage::WorkTotals totals;
        // The totals are not checked; the call makes the summing code read every row's design
        // head, whatever it holds.
        BoxStorage::SumWork(
            view, StoredBoxCountReach(),
            [](const QString& bid, const QByteArray& head, qint64 size) {
                return StoredBoxCount(bid, head, size);
            },
            totals);
    } else if (!rows.empty() && rows.front().plainCostumer) {
        view.MoveTo(0);
        const QString text = view.AsString(QStringLiteral("Costumer"));
        if (QString p = CheckFilter(view, text); !p.isEmpty())
            return p;
    }
    // The sort column follows the row count; for example, 3 rows over 10 columns sorts by the
    // fourth column. The count is checked only if the sort was accepted.
    const QString sortColumn = table.columns.at(rows.size() % table.columns.size()).name;
    if (view.SetSort(sortColumn + QStringLiteral(" DESC")) &&
        view.RecordCount() != int(rows.size()))
        return QStringLiteral("%1: sorted by %2, %3 rows shown of %4")
            .arg(table.name, sortColumn)
            .arg(view.RecordCount())
            .arg(rows.size());
    return {};
}

// The first rig that knows the row's BoxType decides; if none does, nothing is checked. A design
// of the wrong length must be refused and leave the reset record as it was. One of the right
// length must be accepted and then pass CheckCalcOutcome, with 0 if the box counts as calculated
// and -1 otherwise. FReopened counts these reopens.
QString DbRowsFuzzCheck::ReopenRow(const TableView& view) {
    const QString bid = view.AsString(QStringLiteral("BoxType"));
    for (const auto& rig : FRigs) {
        const int type = rig->TypeOf(bid);
        if (type < 0)
            continue;
        TBoxData& box = rig->ResetBox(type);
        const QByteArray before = box.RecordBytes();
        const StoredRow stored(view);
        const QByteArray data = stored.ReadData();
        const bool accepted = box.InsertDataFromArch(stored, false);
        if (data.size() != box.RecordSize()) {
            if (accepted)
                return bid + QStringLiteral(": a stored design of %1 bytes was reopened")
                                 .arg(data.size());
            if (box.RecordBytes() != before)
                return bid + QStringLiteral(": a refused stored design changed the design");
            return {};
        }
        if (!accepted)
            return bid + QStringLiteral(": a stored design of the right length was refused");
        ++FReopened;
        if (QString p = CheckCalcOutcome(box, box.FCalculated ? 0 : -1, rig->Results(type));
            !p.isEmpty())
            return bid + QStringLiteral(" reopened: ") + p;
        return {};
    }
    return {};
}

// An empty text is skipped. Otherwise the filter must keep at least one row, and every customer it
// shows must contain the text, ignoring case. The filter is switched off again only when all of
// this holds.
QString DbRowsFuzzCheck::CheckFilter(TableView& view, const QString& text) {
    if (text.isEmpty())
        return {};
    if (!view.SetFilter(BoxStorage::ArchiveFilter(text, false, {}, {})) || !view.SetFiltered(true))
        return QStringLiteral("the customer filter \"%1\" failed: %2").arg(text, view.ErrorText());
    if (view.RecordCount() < 1)
        return QStringLiteral("the customer filter \"%1\" hides the row it came from").arg(text);
    for (int r = 0; r < view.RecordCount(); ++r) {
        view.MoveTo(r);
        const QString shown = view.AsString(QStringLiteral("Costumer"));
        if (!shown.contains(text, Qt::CaseInsensitive))
            return QStringLiteral("the customer filter \"%1\" shows \"%2\"").arg(text, shown);
    }
    view.SetFiltered(false);
    return {};
}
