#include "IniFuzzRig.h"

#include "HeadlessBoxContext.h"
#include "QuietMessages.h"
#include "RecordFuzzCheck.h"

#include "app/TConfigFile.h"
#include "families/BoxRegistry.h"
#include "model/ProgramPaths.h"
#include "model/TBoxData.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

// One box type: the object that reads the starting design and calculates it, the one that
// reads it again after it was saved, and what both are put back to before each input.
struct IniFuzzRig::TypeBench {
    TypeBench(const QString& bid, const QString& appPath) : context(appPath) {
        box = CreateBoxKind(context.ctx, bid).box;
        reread = CreateBoxKind(context.ctx, bid).box;
        made = box->RecordBytes();
    }
    // The object as it was made, before Init reads the program folder.
    TBoxData& Reset(TBoxData& object) const {
        object.SetRecordBytes(made);
        object.FCalculated = false;
        return object;
    }
    HeadlessBoxContext context;
    std::unique_ptr<TBoxData> box;
    std::unique_ptr<TBoxData> reread;
    QByteArray made;
};

IniFuzzRig::IniFuzzRig(const QString& appPath)
    : FAppPath(WithTrailingSlash(appPath)), FBIDs(AllBIDs()) {
    QDir().mkpath(FAppPath + QStringLiteral("Data"));
    FEnv.ScreenWidth = 1920;
    FEnv.ScreenHeight = 1080;
    FEnv.UserPath = FAppPath;
    FEnv.PrinterNames = {QStringLiteral("PDF"), QStringLiteral("Лазерный")};
    FEnv.ColCost = {60, 200, 80};
    FEnv.ColArch = {40, 120};
    for (const QString& bid : FBIDs)
        FTypes.push_back(std::make_unique<TypeBench>(bid, FAppPath));
}

IniFuzzRig::~IniFuzzRig() = default;

QString IniFuzzRig::BIDOf(const QByteArray& input) const {
    return input.isEmpty() ? QString() : FBIDs.at(uint8_t(input.at(0)) % FBIDs.size());
}

const TBoxData& IniFuzzRig::Box(const QString& bid) const {
    return *FTypes.at(FBIDs.indexOf(bid))->box;
}

QString IniFuzzRig::CheckInput(const QByteArray& input) {
    if (input.isEmpty())
        return {};
    QuietMessages quiet;
    ++FTally.inputs;
    WriteBoth(input.mid(1));
    if (QString p = CheckSettings(); !p.isEmpty())
        return p;
    return CheckStartingDesign(*FTypes.at(uint8_t(input.at(0)) % FTypes.size()));
}

void IniFuzzRig::WriteBoth(const QByteArray& bytes) {
    for (const QString& path : {ConfigPath(FAppPath), PropertiesPath(FAppPath)}) {
        if (!WriteFile(path, bytes))
            qFatal("cannot write the scratch file %s", qPrintable(path));
    }
}

// config.ini read as the window reads it at start: the settings, then the recently used list.
QString IniFuzzRig::CheckSettings() {
    TConfigFile config(FAppPath);
    TSettings settings;
    int printer = -2;
    config.LoadParam(settings, FEnv, printer);
    if (printer < -1 || printer >= FEnv.PrinterNames.size())
        return QStringLiteral("printer index %1 selected").arg(printer);
    if (settings.ColCost.size() != FEnv.ColCost.size() ||
        settings.ColArch.size() != FEnv.ColArch.size())
        return QStringLiteral("column width lists changed length");
    QList<TLastItem> items;
    config.LoadLastItems(
        [&](const QString& bid) -> std::optional<QString> {
            if (FBIDs.contains(bid))
                return bid;
            return std::nullopt;
        },
        items);
    if (items.size() > TConfigFile::kLastUsesSlots)
        return QStringLiteral("%1 recently used items").arg(items.size());
    return {};
}

// The design of one box type as read from Properties.ini: saving it must keep it, and it
// must calculate soundly.
QString IniFuzzRig::CheckStartingDesign(TypeBench& bench) {
    TBoxData& box = bench.Reset(*bench.box);
    box.Init();
    const QString bid = box.RegInfo.BID;
    const QByteArray loaded = box.RecordBytes();

    box.SaveProp();
    TBoxData& reread = bench.Reset(*bench.reread);
    reread.Init();
    if (reread.RecordBytes() != loaded)
        return bid + QStringLiteral(": the design saved to Properties.ini reads back differently");

    if (!box.PrepareForCalculation())
        return {};
    ++FTally.rulesPassed;
    // The object keeps its page drawing between inputs, as the window's box object does:
    // each calculation redraws into the last one's picture.
    const int rc = box.Calc();
    FTally.calculated += rc == 0;
    if (const QString p = CheckCalcOutcome(box, rc, bench.context.results); !p.isEmpty())
        return bid + QStringLiteral(": ") + p;
    return {};
}

QString IniFuzzRig::TallyText() const {
    const auto share = [&](int64_t n) {
        return FTally.inputs ? QString::number(100.0 * n / FTally.inputs, 'f', 1) + '%'
                             : QStringLiteral("-");
    };
    return QStringLiteral("settings inputs %1: passed the page rules %2, calculated %3")
        .arg(FTally.inputs)
        .arg(share(FTally.rulesPassed), share(FTally.calculated));
}
