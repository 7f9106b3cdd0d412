// Feeds a design record, however corrupt, to one box type of a family as a stored record
// and checks that the answer is a calculated box or a clear failure. The input's first
// byte picks the box type, the second how the rest is offered (see RecordFuzzRig); the
// structure-aware mutator keeps most inputs plausible designs. DREVAR_FUZZ_FAMILY names the
// family folder ("i1", "i2", "i4"). At exit the program prints how many inputs reached each
// step. DREVAR_FUZZ_PLAIN=1 leaves the mutations to libFuzzer alone.
#include "FuzzSupport.h"
#include "RecordFuzzRig.h"
#include "RecordMutator.h"

#include "data/DefaultCatalog.h"
#include "model/MessageSink.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

RecordFuzzRig& Rig() {
    static RecordFuzzRig rig(QStringLiteral(DREVAR_FUZZ_FAMILY), fuzzsupport::ScratchAppPath());
    return rig;
}

const RecordMutator& Mutator() {
    static const RecordMutator mutator = [] {
        std::vector<QByteArray> defaults;
        for (int t = 0; t < Rig().TypeCount(); ++t)
            defaults.push_back(Rig().DefaultRecord(t));
        std::vector<int32_t> ids;
        for (const DefaultCatalogEntry& e : DefaultCatalogEntries())
            ids.push_back(e.DID);
        return RecordMutator(Rig().Fields(), std::move(defaults), std::move(ids));
    }();
    return mutator;
}

void PrintTally() {
    std::fprintf(stderr, "%s\n", Rig().TallyText().toUtf8().constData());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    Mutator();
    std::atexit(PrintTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzsupport::Require(Rig().CheckInput(input));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    static const bool plain = std::getenv("DREVAR_FUZZ_PLAIN") != nullptr;
    if (plain)
        return LLVMFuzzerMutate(data, size, maxSize);
    return Mutator().Mutate(data, size, maxSize, seed, LLVMFuzzerMutate);
}
