// The readable output of drevar-calc: the results list in aligned columns, then the
// outer size, weight and price of one box and of the order, then the warnings about parts
// that cannot be built.
#pragma once

#include <QString>
#include <QStringList>

class TResultsList;

struct ResultsSummary {
    long double outerL = 0, outerW = 0, outerH = 0; // metres
    long double weight = 0;                         // kg
    long double priceOne = 0;                       // one box with VAT
    int count = 0;
    long double total = 0;
    QStringList warnings; // parts that cannot be built
    QString mask;         // the one-line description from the type's naming mask
};

// error: the failure text, or null when the calculation succeeded.
QString FormatResultsTable(const QString& title, const TResultsList& results, const QString* error,
                           const ResultsSummary& summary);
