// Calc around a family's calculation: the box type becomes current, and any error ends
// the calculation with -1, FCalculated false and its text kept, the rows written so far
// staying in the results list.
#include "BoxDataFake.h"

#include "model/CalcError.h"
#include "model/TResultsList.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Each test runs against a results list and a current-type setter wired into the shared context,
// so Calc's effects on both can be checked afterwards.
class BoxDataCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.results = &results;
        // Records the type id that Calc makes current, so the success test can check it became
        // "II-1".
        ctx.setCurrentBID = [this](const QString& bid) { currentBID = bid; };
        // This registration supplies the "II-1" id that a successful Calc is expected to pass to
        // setCurrentBID.
        box.Register("II-1", "Тип II-1", "", "ГОСТ 5959-80", 200);
    }

    TResultsList results;
    QString currentBID;
    BoxContext ctx;
    FakeBox box{ctx};
};

TEST_F(BoxDataCalcTest, SuccessMakesTheTypeCurrentAndSetsCalculated) {
    box.Body = [this] { results.AddRow({"Доска"}); };
    EXPECT_EQ(box.Calc(), 0);
    EXPECT_TRUE(box.Calculated());
    EXPECT_EQ(currentBID, "II-1");
    EXPECT_TRUE(box.LastError().isEmpty());
}

TEST_F(BoxDataCalcTest, EveryErrorBecomesFailureWithItsText) {
    // Each thrower is paired with the text LastError must then hold: a CalcError or standard
    // exception gives its own message, and a thrown int gives the generic calculation-error text.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { throw CalcError("Нет элемента под ID 34"); }, "Нет элемента под ID 34"},
        {[] { throw std::runtime_error("disk"); }, "disk"},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw 5; }, "Неизвестная ошибка расчёта"},
    };
    for (const auto& [thrower, text] : cases) {
        // Each case first calculates successfully, so Calculated is true before the failing run
        // and its reset to false is really tested.
        results.Clear();
        box.Body = [this] { results.AddRow({"Доска"}); };
        ASSERT_EQ(box.Calc(), 0);
        // The init-capture copies the function out of the structured binding, which a lambda
        // cannot capture by name before C++20.
        box.Body = [this, thrower = thrower] {
            results.AddRow({"Брусок"});
            thrower();
        };
        EXPECT_EQ(box.Calc(), -1);
        EXPECT_FALSE(box.Calculated());
        EXPECT_EQ(box.LastError(), text);
        // Row 0 is "Доска" from the successful run and row 1 is "Брусок", added just before the
        // throw.
        ASSERT_EQ(results.RowCount(), 2); // rows written before the error stay
        EXPECT_EQ(results.Cell(1, 0), "Брусок");
    }
}

TEST_F(BoxDataCalcTest, MissingSharedObjectsRaiseCalcErrors) {
    // Probe only lifts the two protected checks to public so the test can call them directly.
    struct Probe : FakeBox {
        using FakeBox::FakeBox;
        using FakeBox::RequireCatalog;
        using FakeBox::RequireResults;
    };
    // A default-constructed context has neither a catalog nor a results list set.
    BoxContext empty;
    Probe probe(empty);
    EXPECT_THROW(probe.RequireCatalog(), CalcError);
    EXPECT_THROW(probe.RequireResults(), CalcError);
}

} // namespace
