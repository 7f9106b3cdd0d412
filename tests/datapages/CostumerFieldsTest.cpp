// The customer fields of the three family pages: drop-downs offering the stored customers,
// refilled by "Обновить значения", and a name chosen there is the one the design takes.
#include "DataPagesFixture.h"

#include "model/TBoxData.h"
#include "ui/datapages/TCostumersPage.h"
#include "ui/mainwindow/TBoxController.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>

namespace {

class CostumerFieldsTest : public DataPagesFixture {
protected:
    // All entries of the drop-down, in order, for comparison with the expected list.
    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
};

TEST_F(CostumerFieldsTest, EveryFamilyOffersTheStoredCustomersAndReadsTheChosenOne) {
    OpenWindow();
    // Two customers are stored through the page, one with quotation marks, and the drop-downs are
    // then refilled by the reload action.
    for (const QString& name : {QStringLiteral("Лесторг"), QStringLiteral("ООО \"Тара\"")}) {
        OpenBox("I-1", name);
        ASSERT_TRUE(Costumers().AddActiveCostumer(false));
    }
    window->findChild<QAction*>("ActionReloadData")->trigger();

    const struct {
        const char* bid;
        const char* field;
    } families[] = {
        {"I-1", "EditCostumer"}, {"II-1", "EditPI2InCostumer"}, {"VIII-1", "ComboBoxPI4Costumer"}};
    // For each family the field must be an editable drop-down listing both names in stored order;
    // choosing the second entry after opening the type must reach the design as its customer.
    for (const auto& family : families) {
        SCOPED_TRACE(family.bid);
        auto* combo = window->findChild<QComboBox*>(family.field);
        ASSERT_NE(combo, nullptr) << family.field << " is no drop-down";
        EXPECT_TRUE(combo->isEditable()) << "a new customer can be typed";
        EXPECT_EQ(Items(combo), QStringList({"Лесторг", "ООО \"Тара\""}));

        TBoxController& c = window->Controller();
        c.PrepareBox(family.bid, true, false);
        // The choice is made after PrepareBox, so it is read by the design just opened.
        combo->setCurrentIndex(1);
        TBoxData* box = c.GetCurrentBox();
        ASSERT_TRUE(box->CBD());
        EXPECT_EQ(box->FGetCostumer(), "ООО \"Тара\"");
    }
}

} // namespace
