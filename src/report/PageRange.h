// The pages to print as the user writes them in "Страницы": numbers and ranges separated by
// commas ("1, 3-4"); an empty text means every page.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class PageRange {
public:
    // Reads text; an invalid text leaves IsValid() false and Error() saying what is wrong.
    explicit PageRange(const QString& text);

    bool IsValid() const { return FError.isEmpty(); }
    const QString& Error() const { return FError; }
    // True when the text named no page: every page is printed.
    bool IsAll() const { return IsValid() && FRanges.isEmpty(); }
    // The named pages (from 1) that a sheet of pageCount pages has, ascending, each once.
    QList<int> Pages(int pageCount) const;

private:
    bool ReadItem(const QString& item);

    QList<QPair<int, int>> FRanges;
    QString FError;
};
