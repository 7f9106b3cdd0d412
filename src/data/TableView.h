// A view on one table of the database with its own current row, filter and sort:
// scans, typed column reads, insert / edit / post / delete, locate. The view holds the
// rows that pass its filter, in its sort, without their long binary columns (a stored
// design is read by key only when asked for); changes are written by key with bound values.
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
    bool IsOpen() const { return FState != State::Inactive; }
    State GetState() const { return FState; }
    const TableSchema& Schema() const { return FSchema; }
    const QString& ErrorText() const { return FError; }

    // The rows as a grid shows them: the cells of row (0-based) in the view's order.
    // Long binary columns are not held and read as empty here.
    QVariant Cell(int row, const QString& column) const;
    // Makes row current (posting a pending insert or edit first); false when out of range.
    bool MoveTo(int row);
    // Called after the rows were read again (filter, sort, post, delete, reopen).
    void SetRowsChangedHandler(std::function<void()> handler) { FRowsChanged = std::move(handler); }
    // The sum of a numeric column over every row of the table, filter or not (an empty
    // value counts 0); exact for currency columns.
    qint64 SumOfColumn(const QString& column);

    // Scans in the current sort and filter. Moving posts a pending insert or edit first.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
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

    bool Select();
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
    QStringList FHeld;      // the columns read for every row: all but long binary ones
    QList<QVariant> FCells; // row after row, FHeld.size() cells each
    int FRowCount = 0;
    std::function<void()> FRowsChanged;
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
    QString FError;
};
