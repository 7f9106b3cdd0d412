// A family I-4 design wired to the default catalog, a results list and a box manager,
// in a scratch program folder, with the user messages collected.
#pragma once

#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/i4/TBoxDataI4.h"
#include "model/BlockList.h"
#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/TResultsList.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <memory>

class I4Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous = MessageSink::SetHandler([this](const Message& m) { messages.append(m); });
        catalog.SetRows(DefaultCatalogRows());
        ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("i4"));
        ctx.catalog = &catalog;
        ctx.results = &results;
        ctx.blocks = &blocks;
    }
    void TearDown() override { MessageSink::SetHandler(previous); }

    // A design of the type as the program starts it: links, defaults, Properties.ini.
    std::unique_ptr<TBoxDataI4> Make(I4::TBoxType type) {
        auto box = std::make_unique<TBoxDataI4>(ctx, type);
        box->Init();
        return box;
    }

    // Reads the design as the page would and calculates it; true when both succeed.
    bool Calculate(TBoxDataI4& box) {
        if (!box.PrepareForCalculation())
            return false;
        return box.Calc() == 0;
    }

    // The first results row with this caption, or -1.
    int RowOf(const QString& caption, int from = 0) const {
        for (int r = from; r < results.RowCount(); ++r)
            if (results.Cell(r, 0) == caption)
                return r;
        return -1;
    }
    int CountRows(const QString& caption) const {
        int n = 0;
        for (int r = 0; r < results.RowCount(); ++r)
            n += results.Cell(r, 0) == caption;
        return n;
    }

    // Block i back in metres: corner and extent, the manager's 1 mm inset undone.
    struct Block {
        double x, y, z, l, w, h;
        double ax, ay, az;
        uint32_t clr;
        TMaterial mat;
    };
    Block BlockAt(int i) const {
        const TBoxObject& b = blocks.List().at(static_cast<size_t>(i));
        return {(b.XYZ.X - 0.01) / 10,
                (b.XYZ.Y - 0.01) / 10,
                (b.XYZ.Z - 0.01) / 10,
                (b.LWH.L + 0.01) / 10,
                (b.LWH.W + 0.01) / 10,
                (b.LWH.H + 0.01) / 10,
                b.ANG.X,
                b.ANG.Y,
                b.ANG.Z,
                b.CLR,
                b.Material};
    }

    Catalog catalog;
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    QList<Message> messages;
    MessageSink::Handler previous;
};
