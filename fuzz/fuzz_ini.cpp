// Feeds arbitrary bytes to the INI layer as both settings files of the program folder:
// config.ini (the settings, the recently-used ring) and Data/Properties.ini (every box
// type's starting design). Each type's design read from the file is then calculated and
// must give a calculated box or a clear failure; saving it and reading it back must give
// the same design.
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

// The design of every box type as read from the file: saving it must keep it, and it
// must calculate soundly.
void CheckStartingDesigns(const QString& appPath, const QByteArray& properties) {
    static const Catalog catalog(DefaultCatalogRows());
    const QString propertiesPath = appPath + QStringLiteral("Data/Properties.ini");
    for (const QString& bid : AllBIDs()) {
        WriteFile(propertiesPath, properties);
        Session session(appPath, catalog);
        BoxKind kind = CreateBoxKind(session.ctx, bid);
        if (!kind.box)
            continue;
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
            const int rc = box.Calc();
            if (const QString p = CheckCalcOutcome(box, rc, session.results); !p.isEmpty())
                Require(bid + QStringLiteral(": ") + p);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& appPath = fuzzsupport::ScratchAppPath();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDir().mkpath(appPath + QStringLiteral("Data"));
    WriteFile(appPath + QStringLiteral("config.ini"), bytes);
    ReadSettings(appPath);
    CheckStartingDesigns(appPath, bytes);
    return 0;
}
