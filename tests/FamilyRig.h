// What the family tests share: FamilyRig, a family's box objects wired to a catalog (the
// shipped one unless given), a results list and a block list in a scratch program folder;
// BlobRow, a stored record as an archive row; MessageCapture, the texts shown meanwhile.
#pragma once

#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <typename Box> class FamilyRig {
public:
    using Type = decltype(std::declval<const Box&>().FGetBoxType());
    using Record = std::remove_reference_t<decltype(std::declval<Box&>().Data())>;

    // Without a box of its own: Make() makes them.
    explicit FamilyRig(std::vector<CatalogRow> rows = DefaultCatalogRows())
        : catalog(std::move(rows)) {
        ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("family"));
        ctx.catalog = &catalog;
        ctx.results = &results;
        ctx.blocks = &blocks;
        ctx.setCurrentBID = [this](const QString& bid) { currentBID = bid; };
    }
    explicit FamilyRig(Type type, std::vector<CatalogRow> rows = DefaultCatalogRows())
        : FamilyRig(std::move(rows)) {
        box = Make(type);
    }
    // The type by its BID, made through the box type list.
    explicit FamilyRig(const QString& BID, std::vector<CatalogRow> rows = DefaultCatalogRows())
        : FamilyRig(std::move(rows)) {
        BoxKind kind = CreateBoxKind(ctx, BID);
        box.reset(dynamic_cast<Box*>(kind.box.release()));
        if (!box)
            throw std::logic_error("not a box type of this family");
        box->Init();
    }

    // A box of the type as the program starts it: links, defaults, Properties.ini.
    std::unique_ptr<Box> Make(Type type) {
        auto made = std::make_unique<Box>(ctx, type);
        made->Init();
        return made;
    }

    Record& D() { return box->Data(); }

    // Reads the design as the page would, then calculates: Calc's result, or -100 plus the
    // page's refusal code (CBDResult) when the page refuses the design.
    static int Calculate(Box& b) {
        if (!b.PrepareForCalculation())
            return -100 + b.LastCBDCode();
        return b.Calc();
    }
    int Calculate() { return Calculate(*box); }

    // The first results row from `from` on whose name is name, or -1.
    int RowOf(const QString& name, int from = 0) const {
        for (int r = from; r < results.RowCount(); ++r)
            if (results.Cell(r, 0) == name)
                return r;
        return -1;
    }
    QStringList RowNamed(const QString& name) const {
        const int r = RowOf(name);
        return r < 0 ? QStringList() : results.Row(r);
    }
    int CountRows(const QString& name) const {
        int n = 0;
        for (int r = 0; r < results.RowCount(); ++r)
            n += results.Cell(r, 0) == name;
        return n;
    }
    QStringList Names() const {
        QStringList names;
        for (int r = 0; r < results.RowCount(); ++r)
            names << results.Cell(r, 0);
        return names;
    }

    Catalog catalog;
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    QString currentBID;
    std::unique_ptr<Box> box;
};

// The shipped catalog without the row of DID did.
inline std::vector<CatalogRow> CatalogWithout(int32_t did) {
    std::vector<CatalogRow> rows = DefaultCatalogRows();
    std::erase_if(rows, [did](const CatalogRow& r) { return r.DID == did; });
    return rows;
}

// A row of the archive holding a stored record; a failing row throws when it is read.
class BlobRow : public ArchiveRow {
public:
    explicit BlobRow(QByteArray data, bool fails = false) : FData(std::move(data)), FFails(fails) {}
    QByteArray ReadData() const override {
        if (FFails)
            throw std::runtime_error("unreadable");
        return FData;
    }

private:
    QByteArray FData;
    bool FFails;
};

// Collects the texts shown to the user while it lives.
class MessageCapture {
public:
    MessageCapture()
        : FPrevious(MessageSink::SetHandler([this](const Message& m) {
              messages.append(m);
              texts << m.text;
          })) {}
    ~MessageCapture() { MessageSink::SetHandler(FPrevious); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QList<Message> messages;
    QStringList texts;

private:
    MessageSink::Handler FPrevious;
};
