/*
 * Checks the sizes in the order given and names the first one not above zero.
 */
#include "SizeChecks.h"

bool PositiveSize(long double value) {
    return value > 0;
}

QString FirstNonPositiveSize(std::initializer_list<NamedSize> sizes) {
    for (const NamedSize& size : sizes) {
        if (!PositiveSize(size.value))
            return QString::fromLatin1(size.name);
    }
    return {};
}
