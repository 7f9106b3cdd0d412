/*
 * Maps the record's type byte to an I-4 box type and clears the four print parts tables.
 */
#include "BoxRecordI4.h"

#include <cstring>

namespace I4 {

TBoxType RecordBoxType(const TMinBoxData& BD, TBoxType fallback) {
    switch (BD.FBoxType) {
    case 0:
        return TBoxType::btVIII1;
    case 1:
        return TBoxType::btVIII2;
    case 2:
        return TBoxType::btVII1;
    default:
        return fallback;
    }
}

void ClrDOB(TMinBoxData& BD) {
    for (TPrintPartsTable& table : BD.DOBOf) {
        // Each table's rows are zeroed as raw bytes in one pass.
        std::memset(static_cast<void*>(&table.Rows), 0, sizeof table.Rows);
        table.NextRow = 1;
    }
}

} // namespace I4
