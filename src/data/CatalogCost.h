// What the Cost of a catalog row is: a price in roubles per unit, or for the economic groups
// (VAT, the wage, tax and running-cost shares, profit) a factor. Neither is ever negative.
#pragma once

#include <QString>

namespace CatalogCost {

// True for the groups whose Cost is a factor, not a price.
bool IsFactorGroup(int tid);
// Why cost cannot be the Cost of a row of group tid, as the user reads it; empty when it can.
QString Refusal(long double cost, int tid);

} // namespace CatalogCost
