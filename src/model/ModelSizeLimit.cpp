/*
 * Refuses any block count that would pass the limit by throwing CalcError; the negated comparison
 * also refuses a NaN sum.
 */
#include "ModelSizeLimit.h"

#include "CalcError.h"

QString ModelTooLargeMessage() {
    return QStringLiteral("Слишком большая модель ящика: более 200 000 элементов.");
}

void CheckModelSize(long double used, long double more) {
    if (!(used + more <= MaxModelBlocks))
        throw CalcError(ModelTooLargeMessage());
}
