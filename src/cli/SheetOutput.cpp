/*
 * Static helpers around a box's print sheet. Build fills a report from the box, WriteJson
 * describes the filled report and the box's preview files, and Export writes the report to PDF or
 * JPEG files. WriteJson and Export work on the report Build filled.
 */
#include "SheetOutput.h"

#include "JsonWriter.h"

#include "model/TBoxData.h"
#include "report/TReport.h"

#include <QByteArray>

bool SheetOutput::Build(TBoxData& box, TReport& report) {
    // The empty byte array is passed as the record; per the header, this builds the sheet from the
    // box's own record.
    return box.BuildSheet(&report, QByteArray());
}

void SheetOutput::WriteJson(JsonWriter& json, const TReport& report, const TBoxData& box) {
    json.BeginObject();
    json.Key(QStringLiteral("template"));
    json.String(report.TemplateName());
    json.Key(QStringLiteral("memos"));
    json.BeginObject();
    for (const auto& [name, text] : report.FilledMemos()) {
        json.Key(name);
        json.String(text);
    }
    json.EndObject();
    json.Key(QStringLiteral("pictures"));
    json.BeginObject();
    for (const auto& [name, files] : report.FilledPictures()) {
        json.Key(name);
        json.BeginArray();
        for (const QString& file : files)
            json.String(file);
        json.EndArray();
    }
    json.EndObject();
    json.Key(QStringLiteral("preview"));
    json.BeginArray();
    // The lists in PreviewFiles are flattened into one array in their stored order.
    for (const QStringList& view : box.PreviewFiles)
        for (const QString& file : view)
            json.String(file);
    json.EndArray();
    json.EndObject();
}

bool SheetOutput::Export(const TReport& report, const QString& pdfFile, const QString& jpegFile,
                         QString& err) {
    QString reason;
    // The PDF is written before the JPEG. A PDF failure returns before the JPEG is tried.
    if (!pdfFile.isEmpty() && !report.ExportPdf(pdfFile, &reason)) {
        err = QStringLiteral("cannot write the PDF \"%1\": %2").arg(pdfFile, reason);
        return false;
    }
    if (!jpegFile.isEmpty() && !report.ExportJpeg(jpegFile, JpegDpi, &reason)) {
        err = QStringLiteral("cannot write the JPEG \"%1\": %2").arg(jpegFile, reason);
        return false;
    }
    return true;
}
