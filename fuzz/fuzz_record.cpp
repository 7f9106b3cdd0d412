// Feeds arbitrary bytes to every box type of one family as a stored design record and
// checks that each answer is a calculated box or a clear failure. DREVAR_FUZZ_FAMILY
// names the family folder ("i1", "i2", "i4").
#include "FuzzSupport.h"
#include "RecordFuzzCheck.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QStringList bids = FamilyBIDs(QStringLiteral(DREVAR_FUZZ_FAMILY));
    const QByteArray blob(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& bid : bids)
        fuzzsupport::Require(CheckRecordBlob(bid, blob, fuzzsupport::ScratchAppPath()));
    return 0;
}
