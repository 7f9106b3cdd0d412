// Feeds arbitrary bytes to the INI layer as both settings files of the program folder:
// config.ini (the settings, the recently-used ring) and Data/Properties.ini (the box types'
// starting designs); see IniFuzzRig. The folder is kept in memory where the system offers
// one. At exit the program prints how many inputs reached each step.
#include "FuzzSupport.h"
#include "IniFuzzRig.h"

#include "model/MessageSink.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

IniFuzzRig& Rig() {
    static IniFuzzRig rig(fuzzsupport::ScratchAppPath());
    return rig;
}

void PrintTally() {
    std::fprintf(stderr, "%s\n", Rig().TallyText().toUtf8().constData());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    Rig();
    std::atexit(PrintTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzsupport::Require(Rig().CheckInput(input));
    return 0;
}
