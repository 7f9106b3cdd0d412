// Every family fills its material selectors the same way: an empty catalog group is told to
// the user with the name of the selector that stays without items.
#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/MessageSink.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectorFilling, AnEmptyGroupNamesItsSelectorInEveryFamily) {
    struct Case {
        const char* bid;
        int emptyGroup;
        QStringList selectors; // the selectors of that group, in filling order
    };
    const Case cases[] = {
        {"I-1", CatalogGroup::Nails, {"ComboBoxI1Nails_Type"}},
        {"I-3", CatalogGroup::Boards, {"ComboBoxBoardType", "ListBoxBoardType"}},
        {"II-1", CatalogGroup::Staples, {"ComboBoxPI2TypeStaple"}},
        {"VI", CatalogGroup::Sheets, {"ListBoxPI2TypeCover"}},
        {"VIII-1", CatalogGroup::Nails, {"ComboBoxPI4TypeNeils"}},
        {"VII-1", CatalogGroup::Studs, {"ComboBoxPI4TypePin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        std::vector<CatalogRow> rows = DefaultCatalogRows();
        std::erase_if(rows, [&](const CatalogRow& r) { return r.TID == c.emptyGroup; });
        Catalog catalog(rows);
        BoxContext ctx;
        ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("selectors"));
        ctx.catalog = &catalog;
        QStringList shown;
        const MessageSink::Handler previous =
            MessageSink::SetHandler([&](const Message& m) { shown << m.text; });
        BoxKind kind = CreateBoxKind(ctx, QString::fromLatin1(c.bid));
        kind.box->ReloadData();
        MessageSink::SetHandler(previous);

        QStringList expected;
        for (const QString& name : c.selectors)
            expected << "Элементы базы данных не загружены в список материалов \"" + name + "\"";
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(kind.box->DBLinks[static_cast<size_t>(c.emptyGroup)].DIDs.isEmpty());
        // The other groups are filled as usual.
        const int other =
            c.emptyGroup == CatalogGroup::Boards ? CatalogGroup::Strips : CatalogGroup::Boards;
        EXPECT_FALSE(kind.box->DBLinks[static_cast<size_t>(other)].DIDs.isEmpty());
    }
}

} // namespace
