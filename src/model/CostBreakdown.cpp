/*
 * Builds the price rows that close a box calculation. Starting from the materials total M, each
 * step multiplies by one catalog rate and adds a row, in a fixed order, because later steps use
 * earlier results. For example, M = 1000 with wages 0.5, taxes 0.3, running 0.1, profit 0.2 and
 * VAT 1.2 gives Wg 500, Tx 150, Rn 100, cost price 1750, profit 350, P0 2100 and P1 2520; with 10
 * boxes the total is 25200.
 */
#include "CostBreakdown.h"

#include "NumberText.h"
#include "model/CatalogIds.h"

namespace {

// A cost row: caption, optional count, unit price and total; other columns stay empty.
void AddCostRow(TResultsList& LV, const QString& caption, const QString& count,
                const QString& unitPrice, const QString& total) {
    // Nine columns: caption, four empty ones, count, an empty one, unit price, total.
    LV.AddRow(
        {caption, QString(), QString(), QString(), QString(), count, QString(), unitPrice, total});
}

QString MaterialsCaption(CostCaption caption) {
    return caption == CostCaption::I1 ? QStringLiteral("Итого за материалы и комплектующие")
                                      : QStringLiteral("Итого за материалы и комплек.");
}

} // namespace

long double WriteCostBreakdown(TResultsList& LV, const Catalog& catalog, long double M,
                               int32_t BoxCnt, CostCaption caption, Extended& LastCost,
                               RecordBool& Calculated) {
    AddCostRow(LV, MaterialsCaption(caption), QString(), QString(), FloatToMoney(M));

    const long double kw = catalog.GetCostByDID(CatalogRowId::Wages);
    const long double Wg = kw * M;
    AddCostRow(LV, QStringLiteral("Основная з/плата рабочих"), QString(), FloatToMoney(kw),
               FloatToMoney(Wg));

    const long double kt = catalog.GetCostByDID(CatalogRowId::Taxes);
    // Taxes are charged on wages, not on materials.
    const long double Tx = kt * Wg;
    AddCostRow(LV, QStringLiteral("Налоги"), QString(), FloatToMoney(kt), FloatToMoney(Tx));

    const long double kr = catalog.GetCostByDID(CatalogRowId::RunningCosts);
    const long double Rn = kr * M;
    AddCostRow(LV, QStringLiteral("Эксплуатационные расходы"), QString(), FloatToMoney(kr),
               FloatToMoney(Rn));

    // Cost price adds materials to the three charges derived from them.
    const long double Cp = Wg + Tx + Rn + M;
    AddCostRow(LV, QStringLiteral("Себестоимость"), QString(), QString(), FloatToMoney(Cp));

    const long double kp = catalog.GetCostByDID(CatalogRowId::Profit);
    const long double Pr = kp * Cp;
    AddCostRow(LV, QStringLiteral("Прибыль"), QString(), FloatToMoney(kp), FloatToMoney(Pr));

    const long double P0 = Cp + Pr;
    AddCostRow(LV, QStringLiteral("Цена за один ящик без НДС"), QString(), QString(),
               FloatToMoney(P0));

    const long double kv = catalog.GetCostByDID(CatalogRowId::VatFactor);
    const long double P1 = kv * P0;
    // The unit-price column of this row holds the VAT amount itself, P1 − P0 (420 in the example),
    // not a rate.
    AddCostRow(LV, QStringLiteral("Цена за один ящик с НДС"), FloatToShort(kv),
               FloatToMoney(P1 - P0), FloatToMoney(P1));
    // Set only after every rate lookup has succeeded, so a throwing lookup leaves the caller's
    // last price untouched.
    LastCost = P1;

    const long double Pa = static_cast<long double>(BoxCnt) * P1;
    AddCostRow(LV, QStringLiteral("Стоимость всех ящиков"), FloatToShort(BoxCnt), FloatToMoney(P1),
               FloatToMoney(Pa));
    // Selecting the order total leaves the user on the final figure.
    LV.SelectRow(LV.RowCount() - 1);
    Calculated = true;
    return Pa;
}
