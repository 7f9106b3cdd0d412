// Feeds arbitrary bytes to the print sheet template loader as a template file and checks
// what the program relies on: refused with a reason, or a sheet whose pages have a size in
// range, whose names lead to their objects and whose every page draws (ReportFuzzCheck).
#include "FuzzSupport.h"
#include "ReportFuzzCheck.h"

#include "model/MessageSink.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitGuiQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzsupport::Require(CheckReportTemplate(xml));
    return 0;
}
