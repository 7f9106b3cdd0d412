#include "I4PrintTables.h"

#include "model/NumberText.h"
#include "model/Numeric.h"

#include <limits>
#include <locale>
#include <sstream>

namespace I4 {

namespace {

// The millimetre text of a size cell as the print sheet shows it; "-" for an empty cell.
QString PrintSize(const QString& cell) {
    if (cell.isEmpty())
        return QStringLiteral("-");
    long double metres = 0;
    if (ReadFixedText(cell, metres)) // the sizes as the parts list writes them
        return GroupDigits(FloatToShort(metres * 1000.0L));
    QString text = cell;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Read back in the classic locale, whatever the process locale says about decimals.
    std::istringstream in(text.toStdString());
    in.imbue(std::locale::classic());
    if (text.startsWith(QLatin1String("NAN")) || text.startsWith(QLatin1String("-NAN")))
        metres = std::numeric_limits<long double>::quiet_NaN();
    else if (text == QLatin1String("INF") || text == QLatin1String("-INF"))
        metres = text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<long double>::infinity()
                                                   : std::numeric_limits<long double>::infinity();
    else
        in >> metres;
    return GroupDigits(FloatToShort(metres * 1000.0L));
}

} // namespace

void WritePrintRow(TMinBoxData& BD, int group, const QStringList& cells, long double n) {
    if (group < 1 || group > PrintTableCount)
        return;
    TPrintPartsTable& table = BD.DOBOf[group - 1];
    if (table.NextRow < 1 || table.NextRow > PrintRows)
        return;
    ShortString* row = table.Rows.Cells[table.NextRow - 1];
    row[0] = cells.value(0);
    for (int c = 1; c <= 3; ++c)
        row[c] = PrintSize(cells.value(c));
    if (group == 3 || group == 4)
        row[4] = QString::number(Round(n / 2));
    else
        row[4] = cells.value(5);
    ++table.NextRow;
}

} // namespace I4
