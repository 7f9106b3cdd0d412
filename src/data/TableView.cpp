/*
 * Presents one database table as a cursor over rows held in memory. Every column except long
 * binary ones is read into one flat list, row after row, in batches that each continue from the
 * last held row in the current filter and sort order. Rows past the first batch are counted once
 * and are read when a cell, move or search reaches them; a read that comes back short lowers the
 * count and reports it. Edits go through a buffer of every column, and Post writes only the
 * changed columns, then reselects and returns to the written row by key. Moves and setters that
 * reread first post a pending edit through CheckBrowseMode.
 */
#include "TableView.h"

#include "Currency.h"
#include "QueryRows.h"

#include <QByteArrayView>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringView>
#include <algorithm>
#include <limits>

namespace {

// Trimmed driver text, or a fixed fallback when the driver gives none, so Fail never stores an
// empty error.
QString EngineMessage(const QSqlError& e) {
    const QString text = e.text().trimmed();
    return text.isEmpty() ? QStringLiteral("неизвестная ошибка") : text;
}

// Null or non-numeric values give 0; others are clamped, e.g. 5000000000 read as int32 gives
// 2147483647, and -1 read as unsigned gives 0.
qint64 ClampedInteger(const QVariant& v, qint64 lo, qint64 hi) {
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 x = v.toLongLong(&ok);
    return ok ? std::clamp(x, lo, hi) : 0;
}

// UTF-16 units in the order of their code points (the order of SQLite's binary UTF-8
// comparison): surrogates, which stand for code points above U+FFFF, go after U+E000…U+FFFF.
int CodePointOrder(char16_t c) {
    // Maps U+E000…U+FFFF down to 0xD800…0xF7FF and surrogates up to 0xF800…0xFFFF; e.g. 0xE000
    // becomes 0xD800 while the surrogate 0xD83D becomes 0xF83D, so it sorts after.
    if (c >= 0xE000)
        return c - 0x800;
    if (c >= 0xD800)
        return c + 0x2000;
    return c;
}

// Only the first differing unit decides; when one text runs out first it is a prefix and sorts
// first, e.g. "ab" against "abc" gives -1.
int CompareTexts(QStringView a, QStringView b) {
    const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (pa == a.end())
        return pb == b.end() ? 0 : -1;
    if (pb == b.end())
        return 1;
    return CodePointOrder(pa->unicode()) < CodePointOrder(pb->unicode()) ? -1 : 1;
}

// Uses only operator<, giving -1, 1, or 0 when neither value is less than the other.
template <typename T> int Compare3(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// The value of the sorted column of one held row, ordered as SQLite orders stored values:
// empty first, then numbers by value, then texts by code point, then binary values.
struct TableView::SortKey {
    // The order of the enumerators is the rank Compare gives to values of different classes.
    enum Class { Empty, Number, Text, Binary };
    Class cls = Empty;
    // Stays true for every number except Double and Float cells, so integers are compared exactly.
    bool isInteger = true;
    qint64 integer = 0;
    double real = 0;
    // Views into the cell's own string or bytes, not copies; they are valid only while that cell
    // in FCells is untouched.
    QStringView text;
    QByteArrayView bytes;
    qint64 key = 0; // the row's primary key, which orders equal values
    int row = 0;    // where the row is held

    // Null gives Empty; any type not named below, such as integers or booleans, is read as an
    // integer, e.g. a qlonglong 7 becomes Number 7.
    static SortKey Of(const QVariant& v, qint64 key, int row) {
        SortKey k;
        k.key = key;
        k.row = row;
        if (v.isNull())
            return k;
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            k.cls = Number;
            k.isInteger = false;
            k.real = v.toDouble();
            break;
        case QMetaType::QString:
            k.cls = Text;
            k.text = *static_cast<const QString*>(v.constData());
            break;
        case QMetaType::QByteArray:
            k.cls = Binary;
            k.bytes = *static_cast<const QByteArray*>(v.constData());
            break;
        default:
            k.cls = Number;
            k.integer = v.toLongLong();
            break;
        }
        return k;
    }

    // Different classes are decided by rank alone, so any number sorts before any text. Two
    // integers compare as qint64; a mix is compared as long double, e.g. integer 3 against real
    // 2.5 gives 1.
    static int Compare(const SortKey& a, const SortKey& b) {
        if (a.cls != b.cls)
            return a.cls < b.cls ? -1 : 1;
        switch (a.cls) {
        case Empty:
            return 0;
        case Number:
            if (a.isInteger && b.isInteger)
                return Compare3(a.integer, b.integer);
            return Compare3(a.isInteger ? static_cast<long double>(a.integer) : a.real,
                            b.isInteger ? static_cast<long double>(b.integer) : b.real);
        case Text:
            return CompareTexts(a.text, b.text);
        case Binary:
            // The byte comparison's sign is reduced to -1, 0 or 1.
            return Compare3(a.bytes.compare(b.bytes), 0);
        }
        return 0;
    }
};

// What a change reports when its row is no longer in the table.
const QString VanishedRowText =
    QStringLiteral("Запись уже удалена на другом рабочем месте. Список обновлён.");

// FHeld lists the non-binary columns in schema order with their types at the same index in
// FHeldTypes; binary columns are never held and are read by key when asked for.
TableView::TableView(const QSqlDatabase& db, const TableSchema& schema)
    : FDb(db), FDialect(db), FSchema(schema) {
    for (const ColumnSchema& c : FSchema.columns) {
        if (c.type != ColumnType::Blob) {
            FHeld << c.name;
            FHeldTypes << c.type;
        }
    }
}

TableView::~TableView() = default;

bool TableView::Fail(const QString& text) {
    FError = text;
    return false;
}

// Close resets held rows but keeps schema, filter and sort; the LIMIT 0 probe yields column names
// without reading rows, and each schema column must be among them.
bool TableView::Open() {
    Close();
    FError.clear();
    QSqlRecord columns;
    {
        QSqlQuery probe(FDb);
        if (!probe.exec(
                QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QuoteIdentifier(FSchema.name))))
            return Fail(EngineMessage(probe.lastError()));
        columns = probe.record();
    }
    for (const ColumnSchema& c : FSchema.columns)
        if (columns.indexOf(c.name) < 0)
            return Fail(
                QStringLiteral("В таблице \"%1\" нет поля \"%2\"").arg(FSchema.name, c.name));
    // Select refuses an Inactive view, so the state must be Browse before the first Refresh; on
    // failure the view is closed again and Refresh's error is kept.
    FState = State::Browse;
    if (!Refresh()) {
        const QString error = FError;
        Close();
        return Fail(error);
    }
    return true;
}

// Filter, sort and FError survive, so a later Open reads with the same filter and sort.
void TableView::Close() {
    FState = State::Inactive;
    FRow = -1;
    FBof = FEof = true;
    FBuffer.clear();
    FChanged.clear();
    FCells.clear();
    FHeldRows = 0;
    FRowCount = 0;
}

bool TableView::Reopen() {
    return Open();
}

// Posts any pending edit, then reselects and returns to the current row's key, or to the same row
// number if that key is gone.
bool TableView::Reread() {
    if (!CheckBrowseMode())
        return false;
    const int row = FRow;
    // Without a current row the key stays invalid and MoveToKey only clamps the old row number.
    const QVariant key = row >= 0 ? CurrentKey() : QVariant();
    if (!Select())
        return false;
    MoveToKey(key, row);
    NotifyRowsChanged();
    return true;
}

// Selects the held columns in FHeld order, so each fetched row lies in FCells with the same
// stride; values receives the bind values in placeholder order.
QString TableView::RowsQuery(QVariantList& values) const {
    QStringList selected;
    for (const QString& c : FHeld)
        selected << FDialect.ReadExpression(*FSchema.Column(c));
    return QStringLiteral("SELECT %1 FROM %2")
               .arg(selected.join(QStringLiteral(", ")), QuoteIdentifier(FSchema.name)) +
           WhereAndOrder(values, true);
}

// With afterHeld, adds a condition for rows after the last held row so a read continues where the
// held rows end; the filter's values go first because its condition comes first in the join.
QString TableView::WhereAndOrder(QVariantList& values, bool afterHeld) const {
    QString sql;
    QStringList conditions;
    if (FFiltered && !FFilter.IsEmpty()) {
        conditions << QStringLiteral("(%1)").arg(FFilter.Sql(FDialect.Engine()));
        values << FFilter.Values();
    }
    const ColumnSchema& key = *FSchema.Column(FSchema.PrimaryKey());
    const ColumnSchema* sorted = FSortColumn.isEmpty() ? nullptr : FSchema.Column(FSortColumn);
    const bool descending = FSortOrder == Qt::DescendingOrder;
    if (afterHeld && FHeldRows > 0) {
        // Index of the last held row's first cell, e.g. 100 held rows of 5 columns gives 495.
        const qsizetype last = static_cast<qsizetype>(FHeldRows - 1) * FHeld.size();
        const QVariant sortValue =
            sorted ? FCells.at(last + ColumnIndex(sorted->name)) : QVariant();
        // The ORDER BY below ends with the key ascending even in descending sorts, giving equal
        // sort values a fixed order this condition can resume from.
        conditions << FDialect.RowsAfter(FSchema, sorted, descending, sortValue,
                                         FCells.at(last + ColumnIndex(key.name)), values);
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Without a sort the rows come in the order of their keys (the table's own order).
    if (!sorted)
        sql += QStringLiteral(" ORDER BY ") + FDialect.OrderTerm(FSchema, key, false);
    else
        sql += QStringLiteral(" ORDER BY %1, %2")
                   .arg(FDialect.OrderTerm(FSchema, *sorted, descending),
                        FDialect.OrderTerm(FSchema, key, false));
    return sql;
}

// Each text of a held column once, in row order; an unknown or binary column, a closed view or no
// rows give an empty list. Null cells read as empty texts.
QStringList TableView::DistinctTexts(const QString& column) const {
    QStringList texts;
    int i = ColumnIndex(column);
    if (i < 0 || FState == State::Inactive || FRowCount == 0)
        return texts;
    QList<QVariant> cells;
    int rows = FHeldRows;
    int stride = FHeld.size();
    // Held cells are used only when every row is held; otherwise the whole column is read with the
    // filter and order but without the after-row condition, one value per row, hence stride 1 and
    // index 0.
    if (AllRowsHeld()) {
        cells = FCells;
    } else {
        // Only this column of every row, in the rows' order: the view's own rows stay as
        // they are, read as they are shown.
        QVariantList values;
        const QString sql = QStringLiteral("SELECT %1 FROM %2")
                                .arg(FDialect.ReadExpression(*FSchema.Column(FHeld.at(i))),
                                     QuoteIdentifier(FSchema.name)) +
                            WhereAndOrder(values, false);
        QString error;
        rows = 0;
        // On failure the error goes to FError and the list comes back empty.
        if (!ReadColumnRows(FDb, sql, values, {FHeldTypes.at(i)}, cells, rows, error)) {
            FError = error;
            return texts;
        }
        stride = 1;
        i = 0;
    }
    // Each text once, at its first row; a set keeps the check linear in the rows.
    QSet<QString> seen;
    for (int row = 0; row < rows; ++row) {
        QString text = cells.at(static_cast<qsizetype>(row) * stride + i).toString();
        if (!seen.contains(text)) {
            seen.insert(text);
            texts.append(std::move(text));
        }
    }
    return texts;
}

// Replaces the held rows with the first batch; the previous cells are kept so a failed read leaves
// the old rows in place. E.g. with a batch of 200, 150 rows give a count of 150 with no count
// query, while 201 rows keep 200 and count the rest.
bool TableView::Select() {
    if (FState == State::Inactive)
        return Fail(QStringLiteral("Таблица \"%1\" не открыта").arg(FSchema.name));
    const int counted = FRowCount;
    QList<QVariant> previous = std::move(FCells);
    const int previousRows = FHeldRows;
    FCells.clear();
    FHeldRows = 0;
    // One row past the batch tells whether the batch is every row; only then are they counted.
    const int rows = FetchRows(FFetchBatch + 1);
    if (rows < 0) {
        FCells = std::move(previous);
        FHeldRows = previousRows;
        return Fail(FError);
    }
    if (rows <= FFetchBatch) {
        FRowCount = rows;
        return true;
    }
    // Drops the extra row; it only showed that more rows exist.
    FCells.resize(static_cast<qsizetype>(FFetchBatch) * FHeld.size());
    FHeldRows = FFetchBatch;
    // The count uses the filter alone, with no order or after-row condition.
    QString count = QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(FSchema.name));
    QVariantList values;
    if (FFiltered && !FFilter.IsEmpty()) {
        count += QStringLiteral(" WHERE ") + FFilter.Sql(FDialect.Engine());
        values = FFilter.Values();
    }
    QList<QVariant> cells;
    int counts = 0;
    QString error;
    // The count must come back as exactly one row.
    if (!ReadQueryRows(FDb, count, values, cells, counts, error) || counts != 1) {
        FCells = std::move(previous);
        FHeldRows = previousRows;
        FRowCount = counted;
        return Fail(error.isEmpty() ? QStringLiteral("Не удалось сосчитать записи") : error);
    }
    // At least the rows already read, whatever another connection did in between.
    FRowCount = static_cast<int>(std::clamp<qint64>(cells.at(0).toLongLong(), FHeldRows + 1,
                                                    std::numeric_limits<int>::max()));
    return true;
}

// Appends the rows after the last held row to FCells and FHeldRows; with nothing held it reads
// from the start. Returns the row count, or -1 with FError set.
int TableView::FetchRows(int limit) const {
    QVariantList values;
    const QString sql = RowsQuery(values) + QStringLiteral(" LIMIT %1").arg(limit);
    QList<QVariant> cells;
    int rows = 0;
    QString error;
    if (!ReadColumnRows(FDb, sql, values, FHeldTypes, cells, rows, error)) {
        FError = error;
        return -1;
    }
    FCells.append(std::move(cells));
    FHeldRows += rows;
    return rows;
}

// Reads only counted rows not yet held, e.g. count 1000, held 200, asked 900 reads 800. Returns
// true when nothing was to be read or the read ran, even short.
bool TableView::ReadRows(int limit) const {
    limit = std::min(limit, FRowCount - FHeldRows);
    if (limit <= 0 || FState == State::Inactive)
        return true;
    const int rows = FetchRows(limit);
    // Fewer rows than counted (or none readable): the rest is gone, and no read asks again.
    if (rows < limit) {
        FRowCount = FHeldRows;
        if (FRowsVanished)
            FRowsVanished();
    }
    return rows >= 0;
}

// Reads as many rows as are held, kept between one batch and four, e.g. batch 200 with 600 held
// reads 600 and with 2000 held reads 800; returns whether rows remain unread.
bool TableView::ReadOn() {
    ReadRows(std::clamp(FHeldRows, FFetchBatch, 4 * FFetchBatch));
    return !AllRowsHeld();
}

// Does nothing for a held row or one past the count. E.g. batch 200, 200 held, row 250: max(251,
// 200, 200) reads 251 rows. Holding at least doubles each time, so reaching row n takes about log
// n reads.
void TableView::ReadThrough(int row) const {
    if (row < FHeldRows || row >= FRowCount)
        return;
    // A batch past the row, or as many rows again as are held, whichever is more.
    ReadRows(std::max({row + 1 - FHeldRows + FFetchBatch, FHeldRows, FFetchBatch}));
}

void TableView::NotifyRowsChanged() {
    if (FRowsChanged)
        FRowsChanged();
}

// Notifies and moves to the first row even when Select fails, in which case the previous rows were
// restored and stay shown.
bool TableView::Refresh() {
    const bool ok = Select();
    First();
    NotifyRowsChanged();
    return ok;
}

// Reorders held rows by the sort column, or by the primary key when there is none, in the order
// WhereAndOrder would ask the database for.
void TableView::SortHeldRows() {
    const int width = static_cast<int>(FHeld.size());
    const int sortColumn = ColumnIndex(FSortColumn.isEmpty() ? FSchema.PrimaryKey() : FSortColumn);
    const int keyColumn = ColumnIndex(FSchema.PrimaryKey());
    std::vector<SortKey> keys;
    keys.reserve(FHeldRows);
    for (int row = 0; row < FHeldRows; ++row)
        keys.push_back(SortKey::Of(FCells.at(row * width + sortColumn),
                                   FCells.at(row * width + keyColumn).toLongLong(), row));
    // Descending applies only with a sort column, as in WhereAndOrder.
    const bool descending = !FSortColumn.isEmpty() && FSortOrder == Qt::DescendingOrder;
    std::sort(keys.begin(), keys.end(), [descending](const SortKey& a, const SortKey& b) {
        int c = SortKey::Compare(a, b);
        if (descending)
            c = -c;
        // Equal values fall back to the key ascending in both directions, matching the query's
        // last ORDER BY term.
        return c != 0 ? c < 0 : a.key < b.key;
    });
    // Cells are moved only after sorting ends, since the keys' text and byte views point into
    // FCells.
    QList<QVariant> sorted;
    sorted.reserve(FCells.size());
    for (const SortKey& k : keys)
        for (int i = 0; i < width; ++i)
            sorted.append(std::move(FCells[k.row * width + i]));
    FCells = std::move(sorted);
}

// A pending insert or edit is posted, so moving commits it; a failed post or a closed view returns
// false and the caller stops.
bool TableView::CheckBrowseMode() {
    if (FState == State::Insert || FState == State::Edit)
        return Post();
    return FState == State::Browse;
}

// Row 0, or -1 when empty; Bof is set, Eof only when there are no rows.
void TableView::First() {
    if (!CheckBrowseMode())
        return;
    const int n = RecordCount();
    FRow = n > 0 ? 0 : -1;
    FBof = true;
    FEof = n == 0;
}

// Moves through counted rows, held or not; Cell reads them when reached. At the last row the
// cursor stays and Eof is set.
void TableView::Next() {
    if (!CheckBrowseMode())
        return;
    const int n = RecordCount();
    if (FRow + 1 < n) {
        ++FRow;
        FBof = false;
        FEof = false;
    } else {
        FEof = true;
        FBof = FBof || n == 0;
    }
}

// A row outside the count, e.g. after rows vanished, is not moved from; only Bof is set.
void TableView::Prior() {
    if (!CheckBrowseMode())
        return;
    const int n = RecordCount();
    if (FRow > 0 && FRow < n) {
        --FRow;
        FBof = false;
        FEof = false;
    } else {
        FBof = true;
        FEof = FEof || n == 0;
    }
}

// Goes to the last counted row without reading it; an empty view gives -1 with both flags set.
void TableView::Last() {
    if (!CheckBrowseMode())
        return;
    const int n = RecordCount();
    FRow = n - 1;
    FEof = true;
    FBof = n == 0;
}

// Reads up to the row before moving to it; rows outside the count, or a failed post, return false.
bool TableView::MoveTo(int row) {
    if (!CheckBrowseMode() || row < 0 || row >= FRowCount)
        return false;
    ReadThrough(row);
    FRow = row;
    FBof = FEof = false;
    return true;
}

// Rows that match the filter in the database, held or not.
int TableView::RecordCount() const {
    return FState == State::Inactive ? 0 : FRowCount;
}

// Case-insensitive search of held names only, so binary columns give -1.
int TableView::ColumnIndex(const QString& column) const {
    for (int i = 0; i < FHeld.size(); ++i)
        if (FHeld[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TableView::IsHeldColumn(const QString& column) const {
    return ColumnIndex(column) >= 0;
}

// Reads on when the row is not held yet; if the rows have vanished meanwhile it returns an invalid
// value.
QVariant TableView::Cell(int row, const QString& column) const {
    const int i = ColumnIndex(column);
    if (i < 0 || row < 0 || row >= FRowCount)
        return QVariant();
    ReadThrough(row);
    if (row >= FHeldRows)
        return QVariant();
    return FCells.at(row * FHeld.size() + i);
}

// Reads one column of the row with this key; an invalid key, an unknown column, a failed query or
// a missing row all give an invalid value.
QVariant TableView::ReadBlobByKey(const QString& column, const QVariant& key) const {
    if (!key.isValid() || !FSchema.Column(column))
        return QVariant();
    QSqlQuery q(FDb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(QuoteIdentifier(FSchema.Column(column)->name), QuoteIdentifier(FSchema.name),
                       QuoteIdentifier(FSchema.PrimaryKey())));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return QVariant();
    return q.value(0);
}

// While editing, values come from the buffer, except a binary column in Edit that was never set,
// which Edit left empty and is read from the database by the edited key.
QVariant TableView::Value(const QString& column) const {
    if (FState == State::Insert || FState == State::Edit) {
        const int i = FBuffer.indexOf(column);
        if (i < 0)
            return QVariant();
        if (FState == State::Edit && !IsHeldColumn(column) && !FChanged.contains(i))
            return ReadBlobByKey(column, FEditKey);
        return FBuffer.value(i);
    }
    if (!IsHeldColumn(column))
        return ReadBlobByKey(column, CurrentKey());
    return Cell(FRow, column);
}

// Streams every row ordered by key, ignoring filter and sort, without holding them. A binary
// column gives two values, its first blobHead bytes and its size, e.g. ["Name", "Photo"] gives
// three values per row.
bool TableView::ScanTable(const QStringList& columns, int blobHead,
                          const std::function<void(const QVariantList& values)>& visit) {
    QStringList selected;
    QList<ColumnType> types;
    for (const QString& name : columns) {
        const ColumnSchema* c = FSchema.Column(name);
        if (!c)
            return Fail(QStringLiteral("В таблице \"%1\" нет поля \"%2\"").arg(FSchema.name, name));
        if (c->type == ColumnType::Blob) {
            selected << FDialect.BlobHeadExpression(*c, blobHead)
                     << FDialect.BlobSizeExpression(*c);
            types << ColumnType::Blob << ColumnType::Integer;
        } else {
            selected << FDialect.ReadExpression(*c);
            types << c->type;
        }
    }
    const ColumnSchema& key = *FSchema.Column(FSchema.PrimaryKey());
    QSqlQuery q(FDb);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                    .arg(selected.join(QStringLiteral(", ")), QuoteIdentifier(FSchema.name),
                         FDialect.OrderTerm(FSchema, key, false))))
        return Fail(EngineMessage(q.lastError()));
    QVariantList values;
    while (q.next()) {
        values.clear();
        for (int i = 0; i < types.size(); ++i)
            values << FDialect.StoredValue(types[i], q.value(i));
        visit(values);
    }
    // next() returns false both at the end and on an error; the error tells them apart.
    if (q.lastError().isValid())
        return Fail(EngineMessage(q.lastError()));
    return true;
}

bool TableView::IsNull(const QString& column) const {
    return Value(column).isNull();
}

QString TableView::AsString(const QString& column) const {
    const QVariant v = Value(column);
    return v.isNull() ? QString() : v.toString();
}

// Clamped to int32; non-numeric values give 0.
int32_t TableView::AsInteger(const QString& column) const {
    return static_cast<int32_t>(ClampedInteger(Value(column), std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max()));
}

uint32_t TableView::AsUnsigned(const QString& column) const {
    return static_cast<uint32_t>(
        ClampedInteger(Value(column), 0, std::numeric_limits<uint32_t>::max()));
}

// Double cells go through Round first; other cells are read as integers.
long double TableView::AsCurrency(const QString& column) const {
    const QVariant v = Value(column);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return CurrencyToFloat(Round(v.toDouble()));
    return CurrencyToFloat(v.toLongLong());
}

QDateTime TableView::AsDateTime(const QString& column) const {
    const QVariant v = Value(column);
    return v.isNull() ? QDateTime() : DateTimeFromStored(v.toString());
}

QByteArray TableView::AsBlob(const QString& column) const {
    const QVariant v = Value(column);
    return v.isNull() ? QByteArray() : v.toByteArray();
}

// Reads the current row's column from the database, ignoring any edit buffer; null gives empty
// bytes and true, while no row, an unknown column, a failed query or a missing row give false.
bool TableView::ReadStoredBlob(const QString& column, QByteArray& bytes) const {
    if (FRow < 0 || !FSchema.Column(column))
        return false;
    QSqlQuery q(FDb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(QuoteIdentifier(FSchema.Column(column)->name), QuoteIdentifier(FSchema.name),
                       QuoteIdentifier(FSchema.PrimaryKey())));
    q.addBindValue(CurrentKey());
    if (!q.exec() || !q.next())
        return false;
    bytes = q.value(0).isNull() ? QByteArray() : q.value(0).toByteArray();
    return true;
}

// Goes through Cell, so it may read on; no current row gives an invalid value.
QVariant TableView::CurrentKey() const {
    return Cell(FRow, FSchema.PrimaryKey());
}

// Every field starts null and unchanged, so posting with nothing set inserts DEFAULT VALUES; the
// current row is left as it was.
void TableView::Insert() {
    if (!CheckBrowseMode())
        return;
    FBuffer = EmptyRecord();
    FChanged.clear();
    FState = State::Insert;
}

// Copies the held cells of the current row; binary fields stay empty and are read by key in Value.
// The key is remembered so Post updates the row that was edited.
bool TableView::Edit() {
    if (FState == State::Insert || FState == State::Edit)
        return true;
    if (FState != State::Browse || FRow < 0)
        return Fail(QStringLiteral("Нет записи для изменения"));
    FBuffer = EmptyRecord();
    for (int i = 0; i < FBuffer.count(); ++i)
        if (IsHeldColumn(FBuffer.fieldName(i)))
            FBuffer.setValue(i, Cell(FRow, FBuffer.fieldName(i)));
    FEditKey = CurrentKey();
    FChanged.clear();
    FState = State::Edit;
    return true;
}

// Fields carry only names, so every value starts null.
QSqlRecord TableView::EmptyRecord() const {
    QSqlRecord record;
    for (const ColumnSchema& c : FSchema.columns)
        record.append(QSqlField(c.name));
    return record;
}

// Marks the column changed, which is what Post writes; a value equal to the old one still counts.
bool TableView::SetValue(const QString& column, const QVariant& value) {
    if (FState != State::Insert && FState != State::Edit)
        return Fail(QStringLiteral("Запись не редактируется"));
    const int i = FBuffer.indexOf(column);
    if (i < 0)
        return Fail(QStringLiteral("В таблице \"%1\" нет поля \"%2\"").arg(FSchema.name, column));
    FBuffer.setValue(i, value);
    FChanged.insert(i);
    return true;
}

bool TableView::SetCurrency(const QString& column, long double value) {
    return SetValue(column, QVariant::fromValue<qlonglong>(CurrencyFromFloat(value)));
}

// An invalid date and time is stored as null.
bool TableView::SetDateTime(const QString& column, const QDateTime& value) {
    return SetValue(column, value.isValid() ? QVariant(DateTimeToStored(value)) : QVariant());
}

bool TableView::SetBlob(const QString& column, const QByteArray& value) {
    return SetValue(column, QVariant(value));
}

// Converts to the dialect's bind form; an unknown column passes its value unchanged.
QVariant TableView::BindValue(const QString& column, const QVariant& stored) const {
    const ColumnSchema* c = FSchema.Column(column);
    return c ? FDialect.BindValue(c->type, stored) : stored;
}

// Values bind to the positional placeholders in order. A server's RETURNING row is read with
// next(); SQLite gives the last row id instead.
bool TableView::ExecWrite(const QString& sql, const QVariantList& values, qint64* insertedKey,
                          int* rowsChanged) {
    QSqlQuery q(FDb);
    if (!q.prepare(sql))
        return Fail(EngineMessage(q.lastError()));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return Fail(EngineMessage(q.lastError()));
    if (insertedKey) // the server returns the key; SQLite tells the last row id
        *insertedKey = q.next() ? q.value(0).toLongLong() : q.lastInsertId().toLongLong();
    if (rowsChanged)
        *rowsChanged = q.numRowsAffected();
    return true;
}

// A failed write keeps the Insert or Edit state and buffer, so the caller may retry or Cancel.
bool TableView::Post() {
    if (FState == State::Browse)
        return true;
    if (FState == State::Inactive)
        return Fail(QStringLiteral("Таблица \"%1\" не открыта").arg(FSchema.name));
    // FChanged is unordered; sorting by field index fixes the column order and its matching
    // values.
    QList<int> changed(FChanged.begin(), FChanged.end());
    std::sort(changed.begin(), changed.end());
    QStringList columns;
    QVariantList values;
    for (int i : changed) {
        columns << QuoteIdentifier(FBuffer.fieldName(i));
        values << BindValue(FBuffer.fieldName(i), FBuffer.value(i));
    }
    FRowVanished = false;
    const QString table = QuoteIdentifier(FSchema.name);
    const QString key = QuoteIdentifier(FSchema.PrimaryKey());
    if (FState == State::Insert) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        if (FDialect.IsServer())
            sql += QStringLiteral(" RETURNING ") + key;
        qint64 inserted = 0;
        if (!ExecWrite(sql, values, &inserted))
            return false;
        FPostedKey = inserted;
    } else {
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& c : columns)
                sets << c + QStringLiteral(" = ?");
            // The key binds last, matching the WHERE placeholder after the SET list.
            values << FEditKey;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                    .arg(table, sets.join(QStringLiteral(", ")), key);
            int changedRows = 0;
            if (!ExecWrite(sql, values, nullptr, &changedRows))
                return false;
            // No row changed means the row is gone; the cursor stays near its old position and
            // FRowVanished tells the caller why Post failed.
            if (changedRows == 0) {
                // Deleted by another workstation while this one showed it.
                FRowVanished = true;
                const int row = FRow;
                Cancel();
                Select();
                MoveToKey(QVariant(), row);
                NotifyRowsChanged();
                return Fail(VanishedRowText);
            }
        }
        const int k = FBuffer.indexOf(FSchema.PrimaryKey());
        // The buffer's key is used so that an edit of the key itself is found again under its new
        // value.
        FPostedKey = k < 0 ? FEditKey.toLongLong() : FBuffer.value(k).toLongLong();
    }
    // The old position is the fallback, e.g. a new row that the filter hides leaves the cursor at
    // the row it was on.
    const int row = FRow;
    Cancel();
    if (!Select())
        return false;
    MoveToKey(FPostedKey, row);
    NotifyRowsChanged();
    return true;
}

// Drops the buffer with no database work; an Inactive or Browse state is kept.
void TableView::Cancel() {
    if (FState == State::Insert || FState == State::Edit)
        FState = State::Browse;
    FBuffer.clear();
    FChanged.clear();
    FEditKey.clear();
}

// Compares keys as integers, row by row through Cell, so the search reads on up to the row found
// or to the end.
void TableView::MoveToKey(const QVariant& key, int fallbackRow) {
    int found = -1;
    if (key.isValid()) {
        for (int i = 0; i < RecordCount() && found < 0; ++i)
            if (Cell(i, FSchema.PrimaryKey()).toLongLong() == key.toLongLong())
                found = i;
    }
    // Counted now, after the search read on (rows may have vanished meanwhile).
    const int n = RecordCount();
    // An unfound key clamps the fallback, e.g. fallback 10 with 8 rows gives row 7; no rows gives
    // -1.
    FRow = found >= 0 ? found : std::clamp(fallbackRow, n > 0 ? 0 : -1, n - 1);
    ReadThrough(FRow);
    FBof = FEof = n == 0;
}

// An unsaved new row is only dropped. A pending edit is discarded, not posted, before the current
// row is deleted by key; the cursor keeps its position, e.g. deleting row 4 of 5 leaves row 3.
bool TableView::Delete() {
    if (FState == State::Insert) {
        Cancel();
        return true;
    }
    Cancel();
    if (FState != State::Browse || FRow < 0)
        return Fail(QStringLiteral("Нет записи для удаления"));
    const int row = FRow;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
            .arg(QuoteIdentifier(FSchema.name), QuoteIdentifier(FSchema.PrimaryKey()));
    if (!ExecWrite(sql, {CurrentKey()}, nullptr))
        return false;
    if (!Select())
        return false;
    MoveToKey(QVariant(), row);
    NotifyRowsChanged();
    return true;
}

// Collects the key of every counted row in the filter, reading all of them in, then deletes them
// one by one in one transaction; any failure rolls back and refreshes.
bool TableView::DeleteAll() {
    if (!CheckBrowseMode())
        return false;
    QVariantList keys;
    for (int i = 0; i < RecordCount(); ++i)
        if (const QVariant key = Cell(i, FSchema.PrimaryKey()); key.isValid())
            keys << key;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
            .arg(QuoteIdentifier(FSchema.name), QuoteIdentifier(FSchema.PrimaryKey()));
    if (!FDb.transaction())
        return Fail(EngineMessage(FDb.lastError()));
    for (const QVariant& key : keys) {
        if (!ExecWrite(sql, {key}, nullptr))
            return RollBackAfterFailure();
    }
    // A full disk or a read-only file may refuse only the commit.
    if (!FDb.commit()) {
        Fail(EngineMessage(FDb.lastError()));
        return RollBackAfterFailure();
    }
    return Refresh();
}

// Keeps the failing step's error, which Refresh could otherwise overwrite.
bool TableView::RollBackAfterFailure() {
    const QString error = FError;
    FDb.rollback();
    Refresh();
    FError = error;
    return false;
}

// Whole-text, case-insensitive match on a held column from the first row on, reading on as needed;
// a binary or unknown column, or no match, leaves the cursor where it was.
bool TableView::Locate(const QString& column, const QString& value) {
    if (!CheckBrowseMode())
        return false;
    const int c = ColumnIndex(column);
    for (int i = 0; i < RecordCount() && c >= 0; ++i) {
        if (Cell(i, column).toString().compare(value, Qt::CaseInsensitive) == 0) {
            FRow = i;
            FBof = FEof = false;
            return true;
        }
    }
    return false;
}

// Every named column must exist; the filter is kept even when unused and rereads only when
// filtering is on and the view is open.
bool TableView::SetFilter(const ViewFilter& filter) {
    // An unknown name in double quotes would be taken by SQLite as a text, not an error.
    for (const QString& column : filter.Columns())
        if (!FSchema.Column(column))
            return Fail(
                QStringLiteral("В таблице \"%1\" нет поля \"%2\"").arg(FSchema.name, column));
    FFilter = filter;
    if (!FFiltered || !IsOpen())
        return true;
    if (!CheckBrowseMode())
        return false;
    return Refresh();
}

// Rereads only when the setting changes and the view is open.
bool TableView::SetFiltered(bool on) {
    if (on == FFiltered)
        return true;
    FFiltered = on;
    if (!IsOpen())
        return true;
    if (!CheckBrowseMode())
        return false;
    return Refresh();
}

// Takes "Column", "Column ASC" or "Column DESC" in any case; empty text clears the sort, and
// invalid text fails before anything changes.
bool TableView::SetSort(const QString& sortText) {
    const QStringList parts = sortText.simplified().split(' ', Qt::SkipEmptyParts);
    QString column;
    Qt::SortOrder order = Qt::AscendingOrder;
    if (!parts.isEmpty()) {
        const ColumnSchema* c = FSchema.Column(parts[0]);
        // Long binary columns are not held, so they order nothing.
        if (!c || c->type == ColumnType::Blob || parts.size() > 2)
            return Fail(QStringLiteral("Неверная сортировка \"%1\"").arg(sortText));
        if (parts.size() == 2) {
            if (parts[1].compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0)
                order = Qt::DescendingOrder;
            else if (parts[1].compare(QStringLiteral("ASC"), Qt::CaseInsensitive) != 0)
                return Fail(QStringLiteral("Неверная сортировка \"%1\"").arg(sortText));
        }
        // The schema's spelling is stored, so comparisons with FSortColumn need no case folding.
        column = c->name;
    }
    if (IsOpen() && !CheckBrowseMode())
        return false;
    // Without a sort column the order is irrelevant, so any order counts as the same.
    const bool sameOrder = column == FSortColumn && (column.isEmpty() || order == FSortOrder);
    const QString previousText = FSortText, previousColumn = FSortColumn;
    const Qt::SortOrder previousOrder = FSortOrder;
    FSortText = sortText;
    FSortColumn = column;
    FSortOrder = order;
    if (!IsOpen())
        return true;
    if (sameOrder) {
        First();
        NotifyRowsChanged();
        return true;
    }
    if (!AllRowsHeld()) {
        // Rows not read yet come in the new order from the database: the first batch now,
        // the rest as they are asked for, as when the view opened.
        if (Refresh())
            return true;
        // The rows stay as they were, in the order they were read in.
        FSortText = previousText;
        FSortColumn = previousColumn;
        FSortOrder = previousOrder;
        return false;
    }
    // Every row is held: ordered in memory, as the query would give them.
    SortHeldRows();
    First();
    NotifyRowsChanged();
    return true;
}
