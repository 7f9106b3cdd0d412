// Catalog snapshot lookups, link lists and selector filling.
#include "model/Catalog.h"
#include "model/CalcError.h"
#include "model/MessageSink.h"

#include <gtest/gtest.h>

namespace {

// Builds a catalog row whose WID and Data default to zero, so rate rows and plain items need only
// DID, name, cost and TID.
CatalogRow Row(int32_t did, const char* item, long double cost, int32_t tid, int32_t wid = 0,
               long double data = 0) {
    CatalogRow r;
    r.DID = did;
    r.Item = QString::fromUtf8(item);
    r.Cost = cost;
    r.TID = tid;
    r.WID = wid;
    r.Data = data;
    return r;
}

// Rows deliberately not in DID order: lookups and selectors follow view order.
Catalog SampleCatalog() {
    // DID 15 appears twice: first as "Доска" with TID 5, then as "Дубликат" with TID 7. Lookups
    // are expected to return the first of them in view order. DID 65537 has low 16 bits equal to
    // 1, so looking up DID 1 checks that the full DID must match.
    return Catalog({
        Row(22, "Доска строганная", 6500, 5, 59),
        Row(15, "Доска", 6000, 5, 59),
        Row(23, "Гвозди 3х70", 33.75L, 1, 0, 0.0038L),
        Row(59, "Масса Доски", 0, 24, 0, 550),
        Row(18, "Доска сухая", 7300, 5, 59),
        Row(15, "Дубликат", 1, 7),
        Row(65537, "Вне 16 бит", 2, 7),
    });
}

// Records what the catalog writes into a selector. SetItems replaces the list and resets the
// selection to -1, so a test can see whether FillSelectorByTID picked an index afterwards. Hint
// supplies the caption quoted in the not-loaded message.
class FakeSelector : public CatalogSelector {
public:
    QStringList items;
    int selected = -1;
    QString hint = QStringLiteral("Тип доски");

    // Any index outside the list, including the -1 left by SetItems, yields an empty text.
    QString SelectedText() const override {
        return selected >= 0 && selected < items.size() ? items[selected] : QString();
    }
    void SetItems(const QStringList& list) override {
        items = list;
        selected = -1;
    }
    void SelectIndex(int index) override { selected = index; }
    QString Hint() const override { return hint; }
};

// While the object lives, every Message sent to MessageSink is appended to messages. The
// destructor puts back the previous handler, so a capture covers only its own scope, such as one
// loop pass.
class MessageCapture {
public:
    MessageCapture() {
        FPrevious = MessageSink::SetHandler([this](const Message& m) { messages.push_back(m); });
    }
    ~MessageCapture() { MessageSink::SetHandler(FPrevious); }
    std::vector<Message> messages;

private:
    MessageSink::Handler FPrevious;
};

// Returns the CalcError text, or "<no error>" when f returns normally. Exceptions of any other
// type reach the test itself.
QString ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CalcError& e) {
        return e.text();
    }
    return QStringLiteral("<no error>");
}

// The cost 0 of DID 59 comes back as a value, not as a missing row. DID 15 yields "Доска" and 6000
// from the earlier row, never the later "Дубликат".
TEST(CatalogTest, DirectLookupsReadTheFirstRowWithTheDID) {
    const Catalog c = SampleCatalog();
    EXPECT_EQ(c.GetItemByDID(15), QStringLiteral("Доска"));
    EXPECT_EQ(c.GetCostByDID(15), 6000.0L);
    EXPECT_EQ(c.GetCostByDID(59), 0.0L);
    EXPECT_EQ(c.GetDataByDID(59), 550.0L);
    EXPECT_EQ(c.GetDataByDID(23), 0.0038L);
    EXPECT_EQ(c.GetWIDByDID(22), 59u);
    EXPECT_EQ(c.GetWIDByDID(23), 0u);
}

TEST(CatalogTest, MissingDIDRaisesTheLookupError) {
    const Catalog c = SampleCatalog();
    EXPECT_EQ(ErrorOf([&] { c.GetCostByDID(44); }), QStringLiteral("Нет элемента под ID 44"));
    EXPECT_EQ(ErrorOf([&] { c.GetItemByDID(65535); }), QStringLiteral("Нет элемента под ID 65535"));
    // A DID above 16 bits is not reachable through its low bits.
    EXPECT_EQ(ErrorOf([&] { c.GetItemByDID(1); }), QStringLiteral("Нет элемента под ID 1"));
    // A default-constructed catalog has no rows, so even DID 0 fails.
    EXPECT_EQ(ErrorOf([] { Catalog().GetDataByDID(0); }), QStringLiteral("Нет элемента под ID 0"));
}

TEST(CatalogTest, SetRowsReplacesTheSnapshot) {
    Catalog c = SampleCatalog();
    // Nothing of the old snapshot survives: the new DID 44 is found and the old DID 15 is not.
    c.SetRows({Row(44, "Ручка деревянная", 20, 21)});
    EXPECT_EQ(c.GetCostByDID(44), 20.0L);
    EXPECT_EQ(ErrorOf([&] { c.GetCostByDID(15); }), QStringLiteral("Нет элемента под ID 15"));
}

TEST(CatalogTest, LinkedLookupsFollowTheLinkList) {
    const Catalog c = SampleCatalog();
    TDBLinks links{};
    // II indexes this list in the selector's order. II 2 of link 5 is DID 18, "Доска сухая", and
    // II 0 is DID 22 at 6500.
    links[5].DIDs = {22, 15, 18};
    // Entries are cut to 16 bits: 65536 + 23 reaches DID 23.
    links[1].DIDs = {65536 + 23};
    EXPECT_EQ(c.GetLinkedItem(links, 2, 5), QStringLiteral("Доска сухая"));
    EXPECT_EQ(c.GetLinkedCost(links, 0, 5), 6500.0L);
    EXPECT_EQ(c.GetLinkedCost(links, 0, 1), 33.75L);
}

TEST(CatalogTest, LinkedLookupFailuresRaiseTheComboBoxError) {
    const Catalog c = SampleCatalog();
    TDBLinks links{};
    // II 1 reaches DID 99, which the catalog lacks. II 2 and -1 fall outside the list, link 3 is
    // empty, and links 51 and -1 are also rejected. Every case, the missing DID included, must
    // give the ComboBox message with II and link rather than the DID lookup message.
    links[5].DIDs = {22, 99};
    const struct {
        int II;
        int link;
    } cases[] = {{1, 5}, {2, 5}, {-1, 5}, {0, 3}, {0, 51}, {0, -1}};
    for (const auto& k : cases) {
        const QString expected = QStringLiteral("Ошибка при получении данных из элемента ComboBox. "
                                                "II = %1 link = %2")
                                     .arg(k.II)
                                     .arg(k.link);
        EXPECT_EQ(ErrorOf([&] { c.GetLinkedItem(links, k.II, k.link); }), expected);
        EXPECT_EQ(ErrorOf([&] { c.GetLinkedCost(links, k.II, k.link); }), expected);
    }
}

// Returns the first position of the DID, so the duplicate 15 gives 1. A missing DID or a rejected
// link also gives 0, the same as a match at the first position.
TEST(CatalogTest, IndexOfDIDGivesThePositionOrZero) {
    TDBLinks links{};
    links[5].DIDs = {22, 15, 18, 15};
    EXPECT_EQ(IndexOfDID(links, 5, 18), 2);
    EXPECT_EQ(IndexOfDID(links, 5, 15), 1);
    EXPECT_EQ(IndexOfDID(links, 5, 99), 0);
    EXPECT_EQ(IndexOfDID(links, 3, 18), 0);
    EXPECT_EQ(IndexOfDID(links, 51, 18), 0);
    EXPECT_EQ(IndexOfDID(links, -1, 18), 0);
}

TEST(CatalogTest, FillSelectorListsTheGroupInViewOrderAndRebuildsItsLinks) {
    const Catalog c = SampleCatalog();
    TDBLinks links{};
    // The stale entries must be replaced by the DIDs that were actually listed.
    links[5].DIDs = {1, 2, 3, 4};
    FakeSelector s;
    MessageCapture capture;
    // Only the TID-5 rows are listed, in view order: 22, 15, 18. The duplicate DID 15 carries TID
    // 7 and stays out. The call returns 1 and posts no message.
    EXPECT_EQ(c.FillSelectorByTID(s, 5, links), 1);
    EXPECT_EQ(s.items, QStringList({"Доска строганная", "Доска", "Доска сухая"}));
    EXPECT_EQ(links[5].DIDs, QVector<int32_t>({22, 15, 18}));
    EXPECT_EQ(s.selected, 0);
    EXPECT_TRUE(capture.messages.empty());
}

TEST(CatalogTest, FillSelectorKeepsThePreviousChoiceWhileItExists) {
    TDBLinks links{};
    FakeSelector s;
    // The old choice "Доска" is still in the new list, at index 1, so the selection is kept by its
    // text and not by its old index.
    s.items = {"Доска", "Старая доска"};
    s.selected = 0;
    SampleCatalog().FillSelectorByTID(s, 5, links);
    EXPECT_EQ(s.SelectedText(), QStringLiteral("Доска"));

    // "Старая доска" is not among the TID-5 rows, so the selection falls back to the first item.
    s.selected = 1; // an item the catalog no longer has
    s.items = {"Доска", "Старая доска"};
    SampleCatalog().FillSelectorByTID(s, 5, links);
    EXPECT_EQ(s.selected, 0);
}

TEST(CatalogTest, FillSelectorFallsBackToTheDefaultItemWhenTheGroupIsEmpty) {
    const Catalog c = SampleCatalog();
    // TID 3 has link entries but no catalog rows, and 51 and -1 are rejected TIDs. Each must leave
    // the single item "По умолчанию" selected and post one message that names the selector's Hint.
    for (int T : {3, 51, -1}) {
        TDBLinks links{};
        links[3].DIDs = {30, 31};
        FakeSelector s;
        s.items = {"Фанера"};
        s.selected = 0;
        MessageCapture capture;
        EXPECT_EQ(c.FillSelectorByTID(s, T, links), 1) << T;
        EXPECT_EQ(s.items, QStringList({"По умолчанию"})) << T;
        EXPECT_EQ(s.selected, 0);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text,
                  QStringLiteral("Элементы базы данных не загружены в список материалов "
                                 "\"Тип доски\""));
        // The failed pass leaves an empty list behind, so a later linked lookup fails.
        if (T == 3) {
            EXPECT_TRUE(links[3].DIDs.isEmpty());
            EXPECT_EQ(ErrorOf([&] { c.GetLinkedItem(links, 0, 3); }),
                      QStringLiteral(
                          "Ошибка при получении данных из элемента ComboBox. II = 0 link = 3"));
        }
    }
}

} // namespace
