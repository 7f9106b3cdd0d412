/*
 * Renders one calculation as plain text: the title, an optional description line, the results list
 * in aligned columns and a blank line. Then comes either the failure message, or the outer size in
 * millimetres, the weight, the price and the order total. Warning lines end the text in both
 * cases.
 */
#include "ResultsTable.h"

#include "model/NumberText.h"
#include "model/TResultsList.h"

#include <QVector>
#include <algorithm>

namespace {

QString Pad(const QString& text, int width, bool right) {
    const int fill = std::max(0, width - static_cast<int>(text.size()));
    return right ? QString(fill, ' ') + text : text + QString(fill, ' ');
}

QString WarningLines(const QStringList& warnings) {
    QString text;
    for (const QString& warning : warnings)
        text += QStringLiteral("Предупреждение: ") + warning + '\n';
    return text;
}

} // namespace

QString FormatResultsTable(const QString& title, const TResultsList& results, const QString* error,
                           const ResultsSummary& summary) {
    // Each column is as wide as its widest text, counting the title and every row's cell.
    QVector<int> widths(TResultsList::ColumnCount, 0);
    QStringList header;
    for (int c = 0; c < TResultsList::ColumnCount; ++c) {
        header << QString::fromUtf8(TResultsList::Column(c).title);
        widths[c] = static_cast<int>(header.last().size());
    }
    for (int r = 0; r < results.RowCount(); ++r)
        for (int c = 0; c < TResultsList::ColumnCount; ++c)
            widths[c] = std::max(widths[c], static_cast<int>(results.Cell(r, c).size()));

    // The first column is padded on the right and the others on the left, so numbers line up; e.g.
    // "12" in a width of 6 becomes four spaces and then 12. Columns are joined by two spaces, and
    // trimming drops the last column's trailing padding.
    auto line = [&](const QStringList& cells) {
        QStringList padded;
        for (int c = 0; c < TResultsList::ColumnCount; ++c)
            padded << Pad(cells.value(c), widths[c], c > 0);
        return padded.join(QStringLiteral("  ")).trimmed() + '\n';
    };

    QString text = title + '\n';
    if (!summary.mask.isEmpty())
        text += QStringLiteral("Описание: ") + summary.mask + '\n';
    text += line(header);
    for (int r = 0; r < results.RowCount(); ++r)
        text += line(results.Row(r));
    text += '\n';
    if (error) {
        text += QStringLiteral("Расчёт не выполнен: ") + *error + '\n';
        return text + WarningLines(summary.warnings);
    }
    // Sizes are stored in metres and multiplied by 1000 before FloatToShort, e.g. 0.4 becomes 400.
    text += QStringLiteral("Наружные размеры, мм: %1 x %2 x %3\n")
                .arg(FloatToShort(summary.outerL * 1000), FloatToShort(summary.outerW * 1000),
                     FloatToShort(summary.outerH * 1000));
    text += QStringLiteral("Масса одного ящика, кг: %1\n").arg(FloatToStr2(summary.weight));
    text += QStringLiteral("Цена одного ящика с НДС: %1\n").arg(FloatToMoney(summary.priceOne));
    text += QStringLiteral("Ящиков в заказе: %1, стоимость заказа: %2\n")
                .arg(summary.count)
                .arg(FloatToMoney(summary.total));
    return text + WarningLines(summary.warnings);
}
