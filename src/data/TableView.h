// A view on one table of the database with its own current row, filter and sort:
// scans, typed column reads, insert / edit / post / delete, locate. The view counts the
// rows that pass its filter and reads them in its sort as they are asked for: the first
// batch when (re)reading, the next ones on from the last row held (by its sort value and
// key, so no row comes twice), without their long binary columns (a stored design is read
// by key only when asked for); changes are written by key with bound values.
#pragma once

#include "Schema.h"
#include "SqlDialect.h"
#include "ViewFilter.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <vector>

class TableView {
public:
    enum class State { Inactive, Browse, Insert, Edit };

    TableView(const QSqlDatabase& db, const TableSchema& schema);
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // Opens the view and reads the table; false with the engine's message in ErrorText()
    // when the table or one of its columns is missing or unreadable.
    bool Open();
    void Close();
    // Rereads the table, keeping filter and sort; the first row becomes current.
    bool Reopen();
    // Reads the rows again, keeping filter, sort and the current row (by its key; when
    // another connection deleted it, the row now at its place).
    bool Reread();
    bool IsOpen() const { return FState != State::Inactive; }
    State GetState() const { return FState; }
    const TableSchema& Schema() const { return FSchema; }
    const QString& ErrorText() const { return FError; }

    // The rows as a grid shows them: the cells of row (0-based) in the view's order, read
    // from the database with the rows before it when not held yet. Long binary columns are
    // not held and read as empty here.
    QVariant Cell(int row, const QString& column) const;
    // The texts of column in the rows the view shows, each once, in the order of the row it
    // first appears in. Rows not read yet are not read for it: only that column of them.
    // Empty when the view is closed or the read fails (ErrorText() says why).
    QStringList DistinctTexts(const QString& column) const;
    // How many rows are read at first and at least on each later read (the later reads
    // grow with the rows held, so a whole scan takes few queries).
    void SetFetchBatch(int rows) { FFetchBatch = std::max(rows, 1); }
    // The rows read so far, from the first in the view's order.
    int HeldRowCount() const { return FHeldRows; }
    bool AllRowsHeld() const { return FHeldRows >= FRowCount; }
    // Reads the next rows after those held: a batch, or as many as are held up to four
    // batches. False when every counted row is held now.
    bool ReadOn();
    // Makes row current (posting a pending insert or edit first); false when out of range.
    bool MoveTo(int row);
    // Called after the rows were read again (filter, sort, post, delete, reopen).
    void SetRowsChangedHandler(std::function<void()> handler) { FRowsChanged = std::move(handler); }
    // Called when reading on found fewer rows than counted (another connection deleted
    // some meanwhile): RecordCount() is smaller now, and the rows past it read as empty.
    void SetRowsVanishedHandler(std::function<void()> handler) {
        FRowsVanished = std::move(handler);
    }
    // Visits every row of the table, filter or not, in the order of its keys, with the
    // values of columns in the stored form, one row at a time; a long binary column gives
    // two values, its first blobHead bytes and its whole size in bytes. False with the
    // engine's message in ErrorText() when the rows cannot be read.
    bool ScanTable(const QStringList& columns, int blobHead,
                   const std::function<void(const QVariantList& values)>& visit);

    // Scans in the current sort and filter. Moving posts a pending insert or edit first.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    // The rows the filter lets through, counted when the rows were read again.
    int RecordCount() const;
    int RecNo() const { return FRow; } // 0-based current row, -1 when there is none

    // Reads of the current row (or of the pending insert / edit); empty reads as 0 or "".
    QVariant Value(const QString& column) const;
    bool IsNull(const QString& column) const;
    QString AsString(const QString& column) const;
    int32_t AsInteger(const QString& column) const;
    uint32_t AsUnsigned(const QString& column) const;
    long double AsCurrency(const QString& column) const;
    QDateTime AsDateTime(const QString& column) const;
    QByteArray AsBlob(const QString& column) const;
    // The long binary column of the current row as stored now; false when there is no
    // current row or another connection has deleted it meanwhile.
    bool ReadStoredBlob(const QString& column, QByteArray& bytes) const;

    // Changes: Insert or Edit, set columns, then Post (or Cancel).
    void Insert();
    bool Edit();
    bool SetValue(const QString& column, const QVariant& value);
    bool SetCurrency(const QString& column, long double value); // rounded to four decimals
    bool SetDateTime(const QString& column, const QDateTime& value);
    bool SetBlob(const QString& column, const QByteArray& value);
    // Writes the pending row; afterwards the row is current (when the filter lets it
    // through) and PostedKey() holds its key.
    bool Post();
    void Cancel();
    qint64 PostedKey() const { return FPostedKey; }
    // True when the last Post found its row deleted by another connection (the rows are
    // read again then, and ErrorText() says so).
    bool RowVanished() const { return FRowVanished; }
    // The current row; a row another connection deleted meanwhile is simply gone.
    bool Delete();
    bool DeleteAll(); // every row the filter lets through

    // The first row whose column equals value ignoring letter case becomes current.
    bool Locate(const QString& column, const QString& value);

    bool SetFilter(const ViewFilter& filter);
    const ViewFilter& Filter() const { return FFilter; }
    bool SetFiltered(bool on);
    bool Filtered() const { return FFiltered; }

    // "Column ASC" or "Column DESC" (ASC when no direction is given); empty for table
    // order. An unknown column or direction is refused and the sort stays as it was.
    bool SetSort(const QString& sortText);
    const QString& Sort() const { return FSortText; }

private:
    struct SortKey;

    // Reads the first batch, and counts the rows when there are more. Failing, the rows
    // stay as they were.
    bool Select();
    // Reads on from the last row held, up to limit rows: how many came, -1 on failure.
    int FetchRows(int limit) const;
    // The same within the rows counted; fewer than counted mean the rest vanished.
    bool ReadRows(int limit) const;
    // Makes sure row is held (and a batch beyond it) when it is one of the rows counted.
    void ReadThrough(int row) const;
    // The select list, FROM, WHERE (filter, and rows after the last held) and ORDER BY.
    QString RowsQuery(QVariantList& values) const;
    // The WHERE (filter; with afterHeld, only rows after the last held) and ORDER BY.
    QString WhereAndOrder(QVariantList& values, bool afterHeld) const;
    bool Refresh(); // reselect, then the first row
    // Puts the rows held in the order of the current sort, as the query would give them.
    void SortHeldRows();
    // Tells the handler that the rows were read or reordered (after the current row is set).
    void NotifyRowsChanged();
    bool CheckBrowseMode();
    QSqlRecord EmptyRecord() const;
    QVariant ReadBlobByKey(const QString& column, const QVariant& key) const;
    bool IsHeldColumn(const QString& column) const;
    bool Fail(const QString& text);
    // Rolls the transaction back and rereads the rows; false, keeping the failure's text.
    bool RollBackAfterFailure();
    // Runs a change with bound values; the key an insert gave, the rows it changed.
    bool ExecWrite(const QString& sql, const QVariantList& values, qint64* insertedKey,
                   int* rowsChanged = nullptr);
    QVariant BindValue(const QString& column, const QVariant& stored) const;
    void MoveToKey(const QVariant& key, int fallbackRow);
    int ColumnIndex(const QString& column) const;
    QVariant CurrentKey() const;

    QSqlDatabase FDb;
    SqlDialect FDialect;
    const TableSchema& FSchema;
    QStringList FHeld; // the columns read for every row: all but long binary ones
    QList<ColumnType> FHeldTypes;
    // The rows read so far, row after row, FHeld.size() cells each: read on by const
    // accessors as they are asked for.
    mutable QList<QVariant> FCells;
    mutable int FHeldRows = 0;
    mutable int FRowCount = 0; // counted by Select; smaller when rows vanished meanwhile
    int FFetchBatch = 1000;
    std::function<void()> FRowsChanged;
    std::function<void()> FRowsVanished;
    State FState = State::Inactive;
    int FRow = -1;
    bool FBof = true;
    bool FEof = true;
    QSqlRecord FBuffer;
    QSet<int> FChanged;
    qint64 FPostedKey = 0;
    bool FRowVanished = false;
    ViewFilter FFilter;
    bool FFiltered = false;
    QString FSortText;
    QString FSortColumn;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    QVariant FEditKey;
    mutable QString FError;
};
