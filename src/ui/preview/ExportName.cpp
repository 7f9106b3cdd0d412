#include "ExportName.h"

#include "model/Numeric.h"

namespace {

bool FitsFileName(QChar c) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !refused.contains(c);
}

QString Millimetres(long double value) {
    return QString::number(Round(value));
}

} // namespace

QString SafeFileNamePart(const QString& text) {
    QString safe = text;
    for (QChar& c : safe) {
        if (!FitsFileName(c))
            c = QLatin1Char('_');
    }
    return safe;
}

QString ExportBaseName(int boxInc, const QString& costumer, long double L, long double W,
                       long double H) {
    return QStringLiteral("%1-%2-%3x%4x%5")
        .arg(boxInc, 9, 10, QLatin1Char('0'))
        .arg(SafeFileNamePart(costumer), Millimetres(L), Millimetres(W), Millimetres(H));
}
