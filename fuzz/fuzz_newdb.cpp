// Damages the shipped database as the input says and runs the database update over a
// working database with the user's rows (NewDbFuzzCheck). At exit the program prints how
// many updates completed and how many stopped.
#include "FuzzSupport.h"
#include "NewDbFuzzCheck.h"

#include "model/MessageSink.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

NewDbFuzzCheck& Check() {
    static NewDbFuzzCheck check(fuzzsupport::ScratchAppPath());
    return check;
}

void PrintTally() {
    std::fprintf(stderr, "updates completed: %lld, stopped: %lld\n",
                 static_cast<long long>(Check().Completed()),
                 static_cast<long long>(Check().Stopped()));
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
