/*
 * Makes zeroed records and empties the parts table; memset suits the record because the
 * static_assert proves it trivially copyable.
 */
#include "BoxRecordI2.h"

#include <cstring>
#include <type_traits>

namespace I2 {

static_assert(std::is_trivially_copyable_v<TMinBoxData>);

TMinBoxData ZeroRecord() {
    TMinBoxData BD;
    std::memset(static_cast<void*>(&BD), 0, sizeof BD);
    return BD;
}

void ClrDOB(TMinBoxData& BD) {
    for (int r = 0; r < PrintRows; ++r)
        for (int k = 0; k < PrintCols; ++k)
            BD.DOB.Cells[r][k].len = 0;
    BD.DOBInd = 1;
}

} // namespace I2
