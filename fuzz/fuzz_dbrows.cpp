// Feeds the archive or the work table rows whose cells the input chooses and reads them as
// the archive and work-list pages do (DbRowsFuzzCheck). At exit the program prints how many
// stored designs were reopened and calculated.
#include "DbRowsFuzzCheck.h"
#include "FuzzSupport.h"

#include "model/MessageSink.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

DbRowsFuzzCheck& Check() {
    static DbRowsFuzzCheck check(fuzzsupport::ScratchAppPath());
    return check;
}

void PrintTally() {
    std::fprintf(stderr, "stored designs reopened: %lld\n",
                 static_cast<long long>(Check().Reopened()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    Check();
    std::atexit(PrintTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzsupport::Require(Check().Check(input));
    return 0;
}
