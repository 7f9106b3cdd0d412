/*
 * Builds export file names from the counter, the customer and the rounded sizes. Characters unfit
 * for a file name are replaced, and the customer is trimmed so the whole name fits in 255 UTF-8
 * bytes.
 */
#include "ExportName.h"

#include "model/Numeric.h"

namespace {

// Code points below 0x20, DEL and the listed separators and wildcards are refused; any other
// character, Cyrillic included, passes.
bool FitsFileName(QChar c) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !refused.contains(c);
}

QString Millimetres(long double value) {
    return QString::number(Round(value));
}

// The longest start of text whose UTF-8 takes at most maxBytes, never half a character.
QString LeadingBytes(const QString& text, int maxBytes) {
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept as one character, so the cut never splits it; a
        // lone surrogate counts as one unit.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        // With maxBytes 5 and "Лес", Л and е take 2 bytes each (4 in all). Adding с would make 6,
        // so the result is "Ле".
        const int size = static_cast<int>(text.mid(end, length).toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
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
    // The counter is padded with zeros to nine digits, so 2 gives "000000002"; a longer counter is
    // kept whole.
    return QStringLiteral("%1-%2-%3x%4x%5")
        .arg(boxInc, 9, 10, QLatin1Char('0'))
        .arg(SafeFileNamePart(costumer), Millimetres(L), Millimetres(W), Millimetres(H));
}

QString ExportFileName(int boxInc, const QString& costumer, long double L, long double W,
                       long double H, const QString& suffix, int reservedBytes) {
    constexpr int NameMaxBytes = 255;
    const QString ending = QLatin1Char('.') + suffix;
    // The room is 255, less reservedBytes, less the name built with an empty customer (separators,
    // sizes and ending). A room of zero or less leaves the customer empty.
    const int room = NameMaxBytes - reservedBytes -
                     (ExportBaseName(boxInc, QString(), L, W, H) + ending).toUtf8().size();
    return ExportBaseName(boxInc, LeadingBytes(SafeFileNamePart(costumer), room), L, W, H) + ending;
}
