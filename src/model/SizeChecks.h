// The check every family's reading makes of its board and box sizes (each above 0), with
// the name of the record field that fails it, so a refused design can say which value is
// wrong.
#pragma once

#include <QString>
#include <initializer_list>

// One size of a design record under its stored field name.
struct NamedSize {
    const char* name;
    long double value;
};

// Above 0; NaN is not.
bool PositiveSize(long double value);
// The name of the first size not above 0, or empty when every one is.
QString FirstNonPositiveSize(std::initializer_list<NamedSize> sizes);

// The first of a record's box sizes (height, width, length) not above 0, or empty.
template <class Record> QString NonPositiveBoxField(const Record& BD) {
    return FirstNonPositiveSize({{"BoxH", BD.BoxH}, {"BoxW", BD.BoxW}, {"BoxL", BD.BoxL}});
}

// The first of a record's board and belt sections not above 0, or empty (the families whose
// belts have a section of their own).
template <class Record> QString NonPositiveBoardOrBeltField(const Record& BD) {
    return FirstNonPositiveSize({{"BoardW", BD.BoardW},
                                 {"BoardL", BD.BoardL},
                                 {"BeltsW", BD.BeltsW},
                                 {"BeltsL", BD.BeltsL}});
}
