// The print sheet of a calculated box as drevar-calc gives it: the JSON description of what
// the family filled into its template (template, memo texts, picture files, the files of the
// page's two-view drawing) and the sheet written to PDF or JPEG files.
#pragma once

#include <QString>

class JsonWriter;
class TBoxData;
class TReport;

class SheetOutput {
public:
    // Builds the sheet of box's own record into report; false when it cannot be built (the
    // record is not calculated, the template is missing, a lookup failed while filling).
    static bool Build(TBoxData& box, TReport& report);

    // {"template": …, "memos": {…}, "pictures": {…}, "preview": […]} of a built sheet.
    static void WriteJson(JsonWriter& json, const TReport& report, const TBoxData& box);

    // Writes the sheet to pdfFile and/or jpegFile (an empty name writes nothing); false with
    // the reason on the first failure.
    static bool Export(const TReport& report, const QString& pdfFile, const QString& jpegFile,
                       QString& err);

    // Resolution of the JPEG pictures of a sheet.
    static constexpr double JpegDpi = 300;
};
