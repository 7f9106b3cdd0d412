/*
 * Parses the drevar-calc arguments into CalcOptions and scans the raw argv for the sheet-file
 * options before any Qt application exists. Both treat --type, --db, --set, --blob-in and
 * --blob-out as taking the next argument as their value.
 */
#include "CalcOptions.h"

QString CalcOptions::Usage() {
    return QStringLiteral(
        "usage: drevar-calc --type BID [--db PATH] [--set Field=Value]... [--json]\n"
        "                   [--blob-in FILE] [--blob-out FILE] [--pdf FILE] [--jpeg FILE]\n"
        "BID: I-1 I-2 I-3 I-4 II-1 III IV VI VIII-1 VIII-2 VII-1");
}

bool CalcOptions::Parse(const QStringList& args, CalcOptions& out, QString& error) {
    // Resetting first means out never mixes an earlier result with this parse.
    out = CalcOptions();
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // takeValue moves the shared index past the value, so the loop resumes after it. An option
        // given last, such as "--db" alone, gives "option --db needs a value".
        auto takeValue = [&](QString& target) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("option %1 needs a value").arg(arg);
                return false;
            }
            target = args[++i];
            return true;
        };
        if (arg == QLatin1String("--json")) {
            out.json = true;
        } else if (arg == QLatin1String("--type")) {
            if (!takeValue(out.bid))
                return false;
        } else if (arg == QLatin1String("--db")) {
            if (!takeValue(out.dbPath))
                return false;
        } else if (arg == QLatin1String("--blob-in")) {
            if (!takeValue(out.blobIn))
                return false;
        } else if (arg == QLatin1String("--blob-out")) {
            if (!takeValue(out.blobOut))
                return false;
        } else if (arg == QLatin1String("--pdf")) {
            if (!takeValue(out.pdfFile))
                return false;
        } else if (arg == QLatin1String("--jpeg")) {
            if (!takeValue(out.jpegFile))
                return false;
        } else if (arg == QLatin1String("--set")) {
            QString pair;
            if (!takeValue(pair))
                return false;
            const int eq = pair.indexOf('=');
            // eq is -1 without '=' and 0 when the field name is empty, and both are refused. Only
            // the first '=' splits, so "A=b=c" sets A to "b=c".
            if (eq <= 0) {
                error = QStringLiteral("--set expects Field=Value, got \"%1\"").arg(pair);
                return false;
            }
            out.sets.append({pair.left(eq), pair.mid(eq + 1)});
        } else {
            error = QStringLiteral("unknown argument \"%1\"").arg(arg);
            return false;
        }
    }
    // Repeated options keep their last value, while --set pairs accumulate in order. --type is
    // checked only after every argument has been read.
    if (out.bid.isEmpty()) {
        error = QStringLiteral("--type BID is required");
        return false;
    }
    return true;
}

bool CalcOptions::AsksForSheetFiles(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QLatin1String arg(argv[i]);
        if (arg == QLatin1String("--pdf") || arg == QLatin1String("--jpeg"))
            return true;
        // The value of an option is never an option itself.
        if (arg == QLatin1String("--type") || arg == QLatin1String("--db") ||
            arg == QLatin1String("--set") || arg == QLatin1String("--blob-in") ||
            arg == QLatin1String("--blob-out"))
            ++i;
    }
    return false;
}
