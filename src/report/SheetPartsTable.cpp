/*
 * Writes the rows of a record's print table into the loaded template's row memos and reports any
 * rows that did not reach the sheet. Fill counts the template's rows, then writes every column of
 * each of those rows, leaving rows past the record's written ones empty. It then builds the notice
 * from the rows beyond the template and the record's dropped flag, and hands a non-empty notice to
 * the report. The object keeps references to the caller's column prefixes and table, so both must
 * outlive it.
 */
#include "SheetPartsTable.h"

#include "TReport.h"

#include <QStringList>

SheetPartsTable::SheetPartsTable(const char* const (&columns)[PrintCols], const TDataOfBoards& rows,
                                 uint8_t nextRow)
    : FColumns(columns), FRows(rows), FNextRow(nextRow) {}

QString SheetPartsTable::MemoName(int column, int row) const {
    // row counts from 0, so prefix "MemoP" with row 0 gives "MemoP1".
    return QString::fromLatin1(FColumns[column]) + QString::number(row + 1);
}

int SheetPartsTable::TemplateRows(const TReport& report) const {
    int rows = 0;
    // Counting stops at the first missing name memo, so a template with rows 1, 2 and 4 holds 2
    // rows. It never counts past PrintRows.
    while (rows < PrintRows && report.HasMemo(MemoName(0, rows)))
        ++rows;
    return rows;
}

QString SheetPartsTable::Fill(TReport& report) const {
    const int written = PrintRowsWritten(FNextRow);
    const int shown = TemplateRows(report);
    for (int row = 0; row < shown; ++row)
        for (int col = 0; col < PrintCols; ++col)
            report.SetMemoText(MemoName(col, row),
                               row < written ? FRows.Cells[row][col].toQString() : QString());
    const QString notice = LeftOutNotice(shown);
    if (!notice.isEmpty())
        report.NoteLeftOut(notice);
    return notice;
}

QString SheetPartsTable::WithNotice(const QString& notice, const QString& text) {
    return notice.isEmpty() ? text : notice + QLatin1Char('\n') + text;
}

// Columns 1 to 3 are joined with " x ", leaving out blanks and "-". A count is added as ", N шт."
// For example, name "Полка", sizes "18", "-", "400" and count "2" give "Полка 18 x 400, 2 шт.".
QString SheetPartsTable::RowText(int row) const {
    const ShortString* cells = FRows.Cells[row];
    QStringList sizes;
    for (int col = 1; col <= 3; ++col) {
        const QString size = cells[col].toQString().trimmed();
        if (!size.isEmpty() && size != QLatin1String("-"))
            sizes << size;
    }
    QString text = cells[0].toQString().trimmed();
    if (!sizes.isEmpty())
        text += QLatin1Char(' ') + sizes.join(QStringLiteral(" x "));
    const QString count = cells[4].toQString().trimmed();
    if (!count.isEmpty())
        text += QStringLiteral(", ") + count + QStringLiteral(" шт.");
    return text;
}

QString SheetPartsTable::LeftOutNotice(int shownRows) const {
    const int written = PrintRowsWritten(FNextRow);
    QStringList parts;
    // When the template holds at least as many rows as were written, this lists nothing.
    for (int row = shownRows; row < written; ++row)
        parts << RowText(row);
    QStringList lines;
    if (!parts.isEmpty())
        lines << QStringLiteral("ВНИМАНИЕ! Не вошли в таблицу деталей: ") +
                     parts.join(QStringLiteral("; "));
    if (PrintRowsDropped(FNextRow))
        lines << QStringLiteral("ВНИМАНИЕ! В записи ящика не хватило места для всех деталей: "
                                "таблица неполная, смотрите расчёт.");
    return lines.join(QLatin1Char('\n'));
}
