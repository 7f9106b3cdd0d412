// The cost breakdown rows: amounts, rates and their formats, the count row, the values
// handed back, and what stays behind when a rate row is missing from the catalog.
#include "model/CostBreakdown.h"
#include "model/CalcError.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A no-break space separates thousands and comes before the ruble sign in money text.
const QString Nb = QString(QChar(0x00A0));

// The money text for a value written with a plain blank between thousands.
QString Money(const char* text) {
    // For example, Money("1 000,00") gives "1", NBSP, "000,00", NBSP, "₽".
    return QString::fromUtf8(text).replace(' ', Nb) + Nb + QStringLiteral("₽");
}

// Only DID and Cost matter to the breakdown. TID 0 and the generated name are filler.
CatalogRow Rate(int32_t did, long double cost) {
    CatalogRow r;
    r.DID = did;
    r.Item = QStringLiteral("ставка %1").arg(did);
    r.Cost = cost;
    r.TID = 0;
    return r;
}

// DID 1 holds the VAT factor kv, and DIDs 34, 35, 36 and 37 hold the rates shown in the wage, tax,
// operating and profit rows.
std::vector<CatalogRow> Rates(long double kv = 1.2L) {
    return {Rate(1, kv), Rate(34, 0.3L), Rate(35, 0.3L), Rate(36, 0.1L), Rate(37, 0.2L)};
}

// lastCost starts at -1 and calculated at false, so a test can tell whether WriteCostBreakdown
// changed them.
class CostBreakdownTest : public ::testing::Test {
protected:
    long double Write(const Catalog& catalog, long double M, int32_t count,
                      CostCaption caption = CostCaption::I1) {
        return WriteCostBreakdown(list, catalog, M, count, caption, lastCost, calculated);
    }

    TResultsList list;
    Extended lastCost{-1.0L};
    RecordBool calculated{false};
};

TEST_F(CostBreakdownTest, WritesTheNineRowsOfTheExample) {
    // A row already in the list makes the breakdown append as rows 1 to 9, and the selection must
    // end on the last of them.
    list.AddRow({"Гвозди"}); // the family's last materials row
    const long double Pa = Write(Catalog(Rates()), 1000, 5);

    // Trace for M 1000: wages 0.3×1000 = 300; taxes 0.3×300 = 90; operating 0.1×1000 = 100; cost
    // price 1490; profit 0.2×1490 = 298; net 1788; VAT 0.2×1788 = 357.60; gross 2145.60; five
    // boxes 10728.
    const QStringList expected[] = {
        {"Итого за материалы и комплектующие", "", "", "", "", "", "", "", Money("1 000,00")},
        {"Основная з/плата рабочих", "", "", "", "", "", "", Money("0,30"), Money("300,00")},
        {"Налоги", "", "", "", "", "", "", Money("0,30"), Money("90,00")},
        {"Эксплуатационные расходы", "", "", "", "", "", "", Money("0,10"), Money("100,00")},
        {"Себестоимость", "", "", "", "", "", "", "", Money("1 490,00")},
        {"Прибыль", "", "", "", "", "", "", Money("0,20"), Money("298,00")},
        {"Цена за один ящик без НДС", "", "", "", "", "", "", "", Money("1 788,00")},
        {"Цена за один ящик с НДС", "", "", "", "", "1,2", "", Money("357,60"), Money("2 145,60")},
        {"Стоимость всех ящиков", "", "", "", "", "5", "", Money("2 145,60"), Money("10 728,00")},
    };
    ASSERT_EQ(list.RowCount(), 10);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list.Row(i + 1), expected[i]) << "row " << i + 1;

    EXPECT_NEAR(static_cast<double>(Pa), 10728.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(lastCost.get()), 2145.6, 1e-9);
    // The returned total is exactly count times the stored unit price.
    EXPECT_EQ(Pa, 5 * lastCost.get());
    EXPECT_TRUE(calculated);
    EXPECT_EQ(list.SelectedRow(), 9);
}

TEST_F(CostBreakdownTest, OtherFamiliesShortenTheMaterialsCaption) {
    Write(Catalog(Rates()), 1000, 5, CostCaption::I2I4);
    EXPECT_EQ(list.Cell(0, 0), "Итого за материалы и комплек.");
}

TEST_F(CostBreakdownTest, NoBoxesCostNothingButOneBoxKeepsItsPrice) {
    // With count 0 the total and the return are zero, yet the unit price still appears in row 8
    // and in lastCost.
    EXPECT_EQ(Write(Catalog(Rates()), 1000, 0), 0.0L);
    EXPECT_EQ(list.Cell(8, 5), "0");
    EXPECT_EQ(list.Cell(8, 7), Money("2 145,60"));
    EXPECT_EQ(list.Cell(8, 8), Money("0,00"));
    EXPECT_NEAR(static_cast<double>(lastCost.get()), 2145.6, 1e-9);
    EXPECT_TRUE(calculated);
}

// With kv = 1 the VAT amount is zero, so the net and gross prices match and two boxes cost 3576.
TEST_F(CostBreakdownTest, VatFactorOneAddsNoVat) {
    Write(Catalog(Rates(1)), 1000, 2);
    EXPECT_EQ(list.Cell(7, 5), "1");
    EXPECT_EQ(list.Cell(7, 7), Money("0,00"));
    EXPECT_EQ(list.Cell(6, 8), Money("1 788,00"));
    EXPECT_EQ(list.Cell(7, 8), Money("1 788,00"));
    EXPECT_EQ(list.Cell(8, 8), Money("3 576,00"));
}

TEST_F(CostBreakdownTest, MissingRateRowStopsAtItsRowAndLeavesTheResultsAlone) {
    // the rate read for each row, and the rows written before it
    const std::pair<int32_t, int> cases[] = {{34, 1}, {35, 2}, {36, 3}, {37, 5}, {1, 7}};
    for (const auto& [missing, rowsBefore] : cases) {
        std::vector<CatalogRow> rows;
        for (const CatalogRow& r : Rates())
            if (r.DID != missing)
                rows.push_back(r);
        list.Clear();
        try {
            Write(Catalog(rows), 1000, 5);
            ADD_FAILURE() << "no error without DID " << missing;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Нет элемента под ID %1").arg(missing));
        }
        EXPECT_EQ(list.RowCount(), rowsBefore) << "without DID " << missing;
        // The error leaves lastCost and calculated as they were.
        EXPECT_EQ(lastCost.get(), -1.0L);
        EXPECT_FALSE(calculated);
    }
}

} // namespace
