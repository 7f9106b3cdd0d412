/*
 * Refuses a negative Cost for any catalog group; only the wording differs, calling it a factor for
 * groups FirstFactor through LastFactor inclusive, and a price otherwise.
 */
#include "CatalogCost.h"

#include "model/CatalogIds.h"

namespace CatalogCost {

bool IsFactorGroup(int tid) {
    return tid >= CatalogGroup::FirstFactor && tid <= CatalogGroup::LastFactor;
}

// Zero is accepted, while -0.0001 or a NaN fails the comparison and gets a refusal.
QString Refusal(long double cost, int tid) {
    if (cost >= 0)
        return QString();
    return IsFactorGroup(tid)
               ? QStringLiteral("коэффициент не может быть отрицательным. Введите 0 или больше")
               : QStringLiteral("цена не может быть отрицательной. Введите 0 или больше");
}

} // namespace CatalogCost
