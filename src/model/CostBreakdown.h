// The common tail of every box calculation: from the materials total of one box to
// wages, taxes, running costs, cost price, profit, the price of one box without and with
// VAT and the price of the whole order, one results row each. The rates are catalog rows.
#pragma once

#include "Catalog.h"
#include "Extended.h"
#include "RecordBool.h"
#include "TResultsList.h"

#include <cstdint>

// Family I-1 words the materials row in full, the other families shorten it.
enum class CostCaption { I1, I2I4 };

// Appends the nine cost rows for the materials total M of one box and BoxCnt boxes;
// sets LastCost to the price of one box with VAT, Calculated to true and selects the last
// row; returns the price of all boxes. A missing rate row raises CalcError from the
// catalog: the rows written so far stay, LastCost and Calculated are left as they were.
long double WriteCostBreakdown(TResultsList& LV, const Catalog& catalog, long double M,
                               int32_t BoxCnt, CostCaption caption, Extended& LastCost,
                               RecordBool& Calculated);
