// Feeds arbitrary bytes to the reader of the features text (Description.rtf) and checks
// the outcome with RtfFuzzCheck.
#include "FuzzSupport.h"
#include "RtfFuzzCheck.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitGuiQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzsupport::Require(CheckRtfText(rtf));
    return 0;
}
