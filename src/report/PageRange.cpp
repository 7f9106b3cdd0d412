/*
 * Parses the text of "Страницы" into pairs of first and last page and turns those pairs into the
 * pages a sheet has. The constructor reads the comma-separated items one by one. The first bad
 * item sets FError and clears every pair read so far, so an invalid text names no page. Pages then
 * tests each page of the sheet against every pair.
 */
#include "report/PageRange.h"

#include <QRegularExpression>

namespace {

// A page number as written: digits only, within what a sheet can have.
bool ReadPageNumber(const QString& text, int& number) {
    // At most nine digits keeps toInt within int range. Signs, spaces and any other characters are
    // refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return false;
    number = text.toInt();
    return true;
}

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

} // namespace

PageRange::PageRange(const QString& text) {
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue; // "1, 3," is read as "1, 3"
        if (!ReadItem(item)) {
            FRanges.clear();
            return;
        }
    }
}

bool PageRange::ReadItem(const QString& item) {
    // A lone number is a one-page range: "5" gives first = last = 5. The split is at the first
    // dash, so in "3-4-5" the last part is "4-5", which fails the digit check.
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    const QString firstText = (dash < 0 ? item : item.left(dash)).trimmed();
    const QString lastText = dash < 0 ? firstText : item.mid(dash + 1).trimmed();
    int first = 0;
    int last = 0;
    if (!ReadPageNumber(firstText, first) || !ReadPageNumber(lastText, last)) {
        FError = QStringLiteral("Неверный номер страницы: ") + Quoted(item);
        return false;
    }
    // "0-2" passes the digit check but is refused here, because pages start at 1.
    if (first < 1 || last < 1) {
        FError = QStringLiteral("Страницы нумеруются с 1: ") + Quoted(item);
        return false;
    }
    if (first > last) {
        FError = QStringLiteral("Неверный диапазон страниц: ") + Quoted(item);
        return false;
    }
    FRanges.append({first, last});
    return true;
}

QList<int> PageRange::Pages(int pageCount) const {
    QList<int> pages;
    if (!IsValid())
        return pages;
    // A page is listed once even when ranges overlap. With "1-3, 2" and pageCount 4 the result is
    // 1, 2, 3; named pages above pageCount are dropped.
    for (int page = 1; page <= pageCount; ++page) {
        bool named = FRanges.isEmpty();
        for (const auto& [first, last] : FRanges)
            named = named || (page >= first && page <= last);
        if (named)
            pages.append(page);
    }
    return pages;
}
