/*
 * Runs one calculation for the command-line tool. It loads a catalog, creates the box for the BID,
 * and fills its record from a blob file and --set pairs. It then calculates and produces either a
 * JSON object or a plain table, and exports the print sheet when asked. Input problems return
 * BadArguments before out is set. CalculationFailed and SheetFailed are returned only after out
 * already holds the report.
 */
#include "CalcRunner.h"

#include "CatalogFile.h"
#include "JsonWriter.h"
#include "RecordFields.h"
#include "ResultsTable.h"
#include "SheetOutput.h"
#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/Catalog.h"
#include "model/Extended.h"
#include "model/MessageSink.h"
#include "model/PartWarnings.h"
#include "model/ProgramPaths.h"
#include "model/SafeFileWriter.h"
#include "model/TResultsList.h"
#include "report/TReport.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

bool LoadCatalog(const CalcOptions& options, const QString& appPath, Catalog& catalog,
                 QString& err) {
    QString path = options.dbPath;
    // Without --db, a missing working database falls back to the built-in rows. A --db path that
    // does not exist is an error.
    if (path.isEmpty()) {
        path = DataBasePath(appPath);
        if (!QFileInfo::exists(path)) {
            // No working database beside the program yet: calculate with the shipped catalog.
            catalog.SetRows(DefaultCatalogRows());
            return true;
        }
    } else if (!QFileInfo::exists(path)) {
        err = QStringLiteral("database file \"%1\" not found").arg(path);
        return false;
    }
    std::vector<CatalogRow> rows;
    if (!LoadCatalogRowsFromFile(path, rows, err))
        return false;
    catalog.SetRows(std::move(rows));
    return true;
}

bool ReadBlob(const QString& path, int size, QByteArray& blob, QString& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err = QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    blob = file.readAll();
    // The file must be exactly one record long; a shorter or longer file is refused rather than
    // cut or padded.
    if (blob.size() != size) {
        err = QStringLiteral("\"%1\" holds %2 bytes; a record of this box type has %3")
                  .arg(path)
                  .arg(blob.size())
                  .arg(size);
        return false;
    }
    return true;
}

bool WriteBlob(const QString& path, const QByteArray& blob, QString& err) {
    return SafeFileWriter::Write(path, blob, &err);
}

// Finds the Ext field with that name and reads the Extended stored at its offset in record. An
// unknown name, or a field of another kind, gives 0 in the summary.
long double ExtendedField(const FieldTable& fields, const QByteArray& record, const char* name) {
    for (const FieldDef& f : fields) {
        if (std::strcmp(f.name, name) == 0 && f.kind == FieldKind::Ext) {
            Extended e;
            std::memcpy(&e, record.constData() + f.offset, sizeof e);
            return e.get();
        }
    }
    return 0;
}

void WriteBlocks(JsonWriter& json, const BlockList& blocks) {
    json.BeginArray();
    for (const TBoxObject& b : blocks.List()) {
        json.BeginObject();
        auto triple = [&](const char* key, float x, float y, float z) {
            json.Key(QString::fromLatin1(key));
            json.BeginArray();
            json.Number(static_cast<double>(x));
            json.Number(static_cast<double>(y));
            json.Number(static_cast<double>(z));
            json.EndArray();
        };
        triple("xyz", b.XYZ.X, b.XYZ.Y, b.XYZ.Z);
        triple("lwh", b.LWH.L, b.LWH.W, b.LWH.H);
        triple("ang", b.ANG.X, b.ANG.Y, b.ANG.Z);
        json.Key(QStringLiteral("clr"));
        json.Integer(b.CLR);
        json.Key(QStringLiteral("mat"));
        json.Integer(static_cast<int>(b.Material));
        json.EndObject();
    }
    json.EndArray();
}

// The failure text of the plain output, followed by the refused record field in brackets.
QString ErrorWithField(const QString& error, const QString& field) {
    return field.isEmpty() ? error : error + QStringLiteral(" (") + field + QLatin1Char(')');
}

void WriteRows(JsonWriter& json, const TResultsList& results) {
    json.BeginArray();
    for (int r = 0; r < results.RowCount(); ++r) {
        json.BeginArray();
        for (const QString& cell : results.Row(r))
            json.String(cell);
        json.EndArray();
    }
    json.EndArray();
}

} // namespace

int CalcRunner::Run(const CalcOptions& options, QByteArray& out, QString& err) {
    Catalog catalog;
    if (!LoadCatalog(options, FAppPath, catalog, err))
        return BadArguments;

    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    ctx.AppPath = FAppPath;
    ctx.catalog = &catalog;
    ctx.blocks = &blocks;
    ctx.results = &results;
    ctx.setCurrentBID = [](const QString&) {};

    BoxKind kind = CreateBoxKind(ctx, options.bid);
    if (!kind.box) {
        err = QStringLiteral("unknown box type \"%1\" (one of %2)")
                  .arg(options.bid, AllBIDs().join(' '));
        return BadArguments;
    }
    TBoxData& box = *kind.box;
    // Init runs before the first RecordBytes call, so a run without --blob-in starts from the
    // record of an initialised box.
    box.Init();

    QByteArray record = box.RecordBytes();
    if (!options.blobIn.isEmpty() && !ReadBlob(options.blobIn, box.RecordSize(), record, err))
        return BadArguments;
    RecordFields fields(*kind.fields, record);
    // Pairs are applied in command-line order. The first pair refused ends the run with
    // BadArguments, before the box sees the record.
    for (const auto& [name, value] : options.sets) {
        if (!fields.Set(name, value, err))
            return BadArguments;
    }
    box.SetRecordBytes(record);

    // Calc runs only when preparation succeeded, and the refused field is taken only from a failed
    // preparation. A Calc result other than 0 replaces the error text with the box's LastError.
    bool ok = box.PrepareForCalculation();
    QString error = ok ? QString() : QStringLiteral("Ошибка при сборе данных.");
    // The record field whose value refused the design, when the refusal is about one.
    const QString field = ok ? QString() : box.LastCBDField();
    if (ok) {
        ok = box.Calc() == 0;
        if (!ok)
            error = box.LastError();
    }
    // The record is read back after calculation, so the blob written and the outer sizes in the
    // summary reflect it.
    record = box.RecordBytes();
    // For example, a price of 12.5 and a count of 4 give a total of 50; the total is 0 whenever
    // anything failed.
    const long double total = ok ? box.FGetCost() * box.FGetCount() : 0.0L;
    QStringList warnings = PartWarnings(results);

    // The blob is written even when the calculation failed.
    if (!options.blobOut.isEmpty() && !WriteBlob(options.blobOut, record, err))
        return BadArguments;

    const QString mask = box.GetInfo(box.InfoMask);
    // The sheet only when something shows or writes it: the plain table stays quick.
    TReport report;
    const bool sheet =
        (options.json || options.WritesSheetFiles()) && SheetOutput::Build(box, report);
    // Parts the sheet has no room for are named like the parts that size too small; so are
    // the pictures its drawings lack, which standard error tells at once as well.
    if (sheet) {
        warnings << report.LeftOut();
        for (const QString& warning : report.PictureWarnings()) {
            warnings << warning;
            MessageSink::Show(QStringLiteral("Предупреждение"), warning, MessageIcon::Warning);
        }
    }

    if (options.json) {
        JsonWriter json;
        json.BeginObject();
        json.Key(QStringLiteral("bid"));
        json.String(box.RegInfo.BID);
        json.Key(QStringLiteral("ok"));
        json.Bool(ok);
        if (!ok) {
            json.Key(QStringLiteral("error"));
            json.String(error);
            json.Key(QStringLiteral("field"));
            if (field.isEmpty())
                json.Null();
            else
                json.String(field);
        }
        json.Key(QStringLiteral("total"));
        json.Number(total);
        json.Key(QStringLiteral("rows"));
        WriteRows(json, results);
        json.Key(QStringLiteral("record"));
        fields.WriteJson(json);
        json.Key(QStringLiteral("blocks"));
        WriteBlocks(json, blocks);
        json.Key(QStringLiteral("trs"));
        json.BeginArray();
        json.Number(static_cast<double>(blocks.TRS.X));
        json.Number(static_cast<double>(blocks.TRS.Y));
        json.Number(static_cast<double>(blocks.TRS.Z));
        json.EndArray();
        json.Key(QStringLiteral("warnings"));
        json.BeginArray();
        for (const QString& warning : warnings)
            json.String(warning);
        json.EndArray();
        json.Key(QStringLiteral("sheet"));
        if (sheet)
            SheetOutput::WriteJson(json, report, box);
        else
            json.Null();
        json.Key(QStringLiteral("mask"));
        json.String(mask);
        json.EndObject();
        // The JSON text ends with a single newline.
        out = json.Text() + '\n';
    } else {
        ResultsSummary summary;
        summary.outerL = ExtendedField(*kind.fields, record, "BoxExL");
        summary.outerW = ExtendedField(*kind.fields, record, "BoxExW");
        summary.outerH = ExtendedField(*kind.fields, record, "BoxExH");
        summary.weight = box.FGetWeight();
        summary.priceOne = box.FGetCost();
        summary.count = box.FGetCount();
        summary.total = total;
        summary.warnings = warnings;
        summary.mask = mask;
        // The failure text reaches the table only when ok is false; otherwise a null pointer is
        // passed.
        const QString failure = ErrorWithField(error, field);
        out = FormatResultsTable(box.RegInfo.Name, results, ok ? nullptr : &failure, summary)
                  .toUtf8();
    }
    // Returning after out is set lets the caller still print the report of a failed calculation.
    if (!ok) {
        err = ErrorWithField(error, field);
        return CalculationFailed;
    }
    if (options.WritesSheetFiles()) {
        // Sheet files asked for on a box whose sheet cannot be built fail with SheetFailed, even
        // though the calculation succeeded.
        if (!sheet) {
            err = QStringLiteral("the print sheet of this box cannot be built");
            return SheetFailed;
        }
        if (!SheetOutput::Export(report, options.pdfFile, options.jpegFile, err))
            return SheetFailed;
    }
    return Ok;
}
