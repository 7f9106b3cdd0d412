// Feeds arbitrary bytes to the INI layer as both settings files of the program folder:
// config.ini (the settings, the recently-used ring) and Data/Properties.ini (the box types'
// starting designs). The input's first byte picks one box type, whose design read from the
// file is then calculated and must give a calculated box or a clear failure; saving it and
// reading it back must give the same design. The two files are rewritten in place for each
// input, in a folder kept in memory where the system offers one.
#include "FuzzSupport.h"
#include "RecordFuzzCheck.h"
#include "app/TConfigFile.h"
#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <QDir>
#include <QFile>
#include <cstdint>

using fuzzsupport::Require;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Require(QStringLiteral("cannot write the scratch file %1").arg(path));
}

void ReadSettings(const QString& appPath) {
    TConfigFile config(appPath);
    TSettings settings;
    TSettingsEnvironment env;
    env.ScreenWidth = 1920;
    env.ScreenHeight = 1080;
    env.UserPath = appPath;
    env.PrinterNames = {QStringLiteral("PDF"), QStringLiteral("Лазерный")};
    env.ColCost = {60, 200, 80};
    env.ColArch = {40, 120};
    int printer = -2;
    config.LoadParam(settings, env, printer);
    if (printer < -1 || printer >= env.PrinterNames.size())
        Require(QStringLiteral("printer index %1 selected").arg(printer));
    if (settings.ColCost.size() != env.ColCost.size() ||
        settings.ColArch.size() != env.ColArch.size())
        Require(QStringLiteral("column width lists changed length"));
    const QStringList bids = AllBIDs();
    QList<TLastItem> items;
    config.LoadLastItems(
        [&](const QString& bid) -> std::optional<QString> {
            if (bids.contains(bid))
                return bid;
            return std::nullopt;
        },
        items);
    if (items.size() > TConfigFile::kLastUsesSlots)
        Require(QStringLiteral("%1 recently used items").arg(items.size()));
}

struct Session {
    explicit Session(const QString& appPath, const Catalog& catalog) {
        ctx.AppPath = appPath;
        ctx.catalog = &catalog;
        ctx.blocks = &blocks;
        ctx.results = &results;
        ctx.setCurrentBID = [](const QString&) {};
    }
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
};

// The design of one box type as read from the file: saving it must keep it, and it must
// calculate soundly.
void CheckStartingDesign(const QString& appPath, const QString& bid) {
    static const Catalog catalog(DefaultCatalogRows());
    Session session(appPath, catalog);
    BoxKind kind = CreateBoxKind(session.ctx, bid);
    if (!kind.box)
        return;
    TBoxData& box = *kind.box;
    box.Init();
    const QByteArray loaded = box.RecordBytes();

    box.SaveProp();
    Session again(appPath, catalog);
    BoxKind reread = CreateBoxKind(again.ctx, bid);
    reread.box->Init();
    if (reread.box->RecordBytes() != loaded)
        Require(bid + QStringLiteral(": the design saved to Properties.ini reads back "
                                     "differently"));

    if (box.PrepareForCalculation()) {
        // The page drawing of the last calculation lends its memory to this one, as a box
        // object the window keeps would.
        static QImage spareCanvas;
        box.PreviewImage = std::move(spareCanvas);
        const int rc = box.Calc();
        spareCanvas = std::move(box.PreviewImage);
        if (const QString p = CheckCalcOutcome(box, rc, session.results); !p.isEmpty())
            Require(bid + QStringLiteral(": ") + p);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    QDir().mkpath(fuzzsupport::ScratchAppPath() + QStringLiteral("Data"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QStringList bids = AllBIDs();
    const QString& appPath = fuzzsupport::ScratchAppPath();
    if (size == 0)
        return 0;
    const QString bid = bids.at(data[0] % bids.size());
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    WriteFile(appPath + QStringLiteral("config.ini"), bytes);
    ReadSettings(appPath);
    WriteFile(appPath + QStringLiteral("Data/Properties.ini"), bytes);
    CheckStartingDesign(appPath, bid);
    return 0;
}
