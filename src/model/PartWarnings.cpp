#include "PartWarnings.h"

#include "NumberText.h"
#include "TResultsList.h"

#include <cmath>

namespace {

constexpr int NameColumn = 0;
constexpr int FirstSizeColumn = 1; // thickness, width, length
constexpr int SizeColumns = 3;
constexpr int CountColumn = 5;

const char* const SizeWords[SizeColumns] = {"толщина", "ширина", "длина"};

bool IsPartRow(const QStringList& row) {
    for (int c = FirstSizeColumn; c < FirstSizeColumn + SizeColumns; ++c)
        if (row.at(c).isEmpty())
            return false;
    return true;
}

// The number of a cell as the parts list writes it; false when the cell holds no finite
// number ("NAN", "-INF").
bool ReadCell(const QString& cell, long double& v) {
    if (ReadFixedText(cell, v))
        return true;
    QString text = cell;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = text.toDouble(&ok); // the exponent form of FloatToShort ("1E-6")
    if (ok && std::isfinite(d)) {
        v = d;
        return true;
    }
    return false;
}

// A minus written as the minus sign, as a person would print it.
QString Signed(const QString& text) {
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    return QChar(0x2212) + text.mid(1);
}

QString MillimetreText(const QString& cell) {
    long double metres = 0;
    if (!ReadCell(cell, metres))
        return cell;
    if (metres == 0)
        metres = 0; // no "-0" for a size rounded to nothing
    return Signed(GroupDigits(FloatToShort(metres * 1000.0L))) + QStringLiteral(" мм");
}

} // namespace

QStringList PartWarnings(const TResultsList& results) {
    QStringList warnings;
    for (int r = 0; r < results.RowCount(); ++r) {
        const QStringList& row = results.Row(r);
        if (!IsPartRow(row))
            continue;
        const QString name = row.at(NameColumn) + QStringLiteral(": ");
        for (int s = 0; s < SizeColumns; ++s) {
            const QString& cell = row.at(FirstSizeColumn + s);
            long double size = 0;
            if (!ReadCell(cell, size) || size <= 0)
                warnings << name + QString::fromUtf8(SizeWords[s]) + ' ' + MillimetreText(cell);
        }
        const QString& count = row.at(CountColumn);
        long double n = 0;
        if (!count.isEmpty() && (!ReadCell(count, n) || n < 0))
            warnings << name + QStringLiteral("количество ") + Signed(count);
    }
    return warnings;
}
