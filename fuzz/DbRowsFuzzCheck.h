// The bench of the database rows fuzz program: an archive and a work table in an in-memory
// database made once, filled for each input with rows whose cells the input chooses (NULLs,
// integers, reals, texts of any bytes, blobs short, right or far too long, plausible box
// types and designs), then read as the archive and work-list pages read them: the table
// view (every column of every row in every typed form), the stored design of each row
// reopened through the box type it names, the customer filter and the work totals. Shared
// by the fuzz program and the corpus replay test.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <vector>

class RecordFuzzRig;
struct TableSchema;

class DbRowsFuzzCheck {
public:
    // appPath: the program folder of the design objects.
    explicit DbRowsFuzzCheck(const QString& appPath);
    ~DbRowsFuzzCheck();
    DbRowsFuzzCheck(const DbRowsFuzzCheck&) = delete;
    DbRowsFuzzCheck& operator=(const DbRowsFuzzCheck&) = delete;

    // Fills the table the input's first byte picks with its rows and reads them back. Empty
    // when every answer was sound, otherwise what is wrong.
    QString Check(const QByteArray& input);

    // Stored designs reopened and calculated so far.
    int64_t Reopened() const { return FReopened; }

private:
    struct Row;
    bool InsertRows(const TableSchema& table, const QByteArray& input, std::vector<Row>& rows,
                    QString& problem);
    QString ReadRows(const TableSchema& table, const std::vector<Row>& rows);
    QString ReopenRow(const class TableView& view);
    QString CheckFilter(class TableView& view, const QString& text);

    QString FConnection;
    QSqlDatabase FDb;
    std::vector<std::unique_ptr<RecordFuzzRig>> FRigs;
    int64_t FReopened = 0;
};
