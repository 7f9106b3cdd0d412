// Every block of a calculated 3D model is named after a row of the parts list the same
// calculation wrote, with every option of the type switched off and on, so the hidden-parts
// list of the 3D view can say which part a hidden block is: boards, bars and sheets after a
// row with a thickness, steel and paper after a bought item's row.
#include "TestSupport.h"

#include "cli/RecordFields.h"
#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The options of a design: its fields whose names start with "Add", and the wooden handles.
bool IsOption(const FieldDef& field) {
    const QString name = QString::fromLatin1(field.name);
    return name.startsWith(QLatin1String("Add")) || name == QLatin1String("BrdHandls");
}

TEST(ModelPartNames, EveryBlockIsNamedAfterARowOfThePartsList) {
    Catalog catalog;
    catalog.SetRows(DefaultCatalogRows());
    for (const QString& bid : AllBIDs()) {
        for (const bool options : {false, true}) {
            SCOPED_TRACE(bid.toStdString() + (options ? " with every option" : " as it comes"));
            BlockList blocks;
            TResultsList results;
            BoxContext ctx;
            ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("partnames"));
            ctx.catalog = &catalog;
            ctx.blocks = &blocks;
            ctx.results = &results;
            ctx.setCurrentBID = [](const QString&) {};
            BoxKind kind = CreateBoxKind(ctx, bid);
            ASSERT_TRUE(kind.box);
            kind.box->Init();
            if (options) {
                QByteArray record = kind.box->RecordBytes();
                RecordFields fields(*kind.fields, record);
                QString error;
                for (const FieldDef& field : *kind.fields) {
                    if (!IsOption(field) || field.kind != FieldKind::Bool)
                        continue;
                    ASSERT_TRUE(fields.Set(QString::fromLatin1(field.name), "1", error))
                        << error.toStdString();
                }
                kind.box->SetRecordBytes(record);
            }
            ASSERT_TRUE(kind.box->PrepareForCalculation());
            ASSERT_EQ(kind.box->Calc(), 0) << kind.box->LastError().toStdString();

            QSet<QString> sized, bought;
            for (int r = 0; r < results.RowCount(); ++r)
                (results.Cell(r, 1).isEmpty() ? bought : sized).insert(results.Cell(r, 0));
            ASSERT_GT(blocks.Count(), 0);
            QSet<QString> wrong;
            for (int i = 0; i < blocks.Count(); ++i) {
                const TMaterial m = blocks.List()[i].Material;
                const QString name = blocks.PartName(i);
                const bool boughtItem = m == tmMetal || m == tmPergamin;
                if (!(boughtItem ? bought : sized).contains(name))
                    wrong.insert((name.isEmpty() ? QStringLiteral("(none)") : name) +
                                 QStringLiteral(" / material ") + QString::number(m));
            }
            EXPECT_TRUE(wrong.isEmpty()) << QStringList(wrong.values()).join(", ").toStdString();
        }
    }
}

} // namespace
