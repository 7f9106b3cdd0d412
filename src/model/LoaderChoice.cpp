/*
 * Maps a runner choice position to its text and its height in metres; positions 0 to 3 mean 25,
 * 50, 75 and 100 mm.
 */
#include "LoaderChoice.h"

namespace {

const char* const ChoiceNames[LoaderChoiceCount] = {"25", "50", "75", "100"};

} // namespace

QString LoaderChoiceName(int32_t choice) {
    if (choice < 0 || choice >= LoaderChoiceCount)
        return QString();
    return QString::fromLatin1(ChoiceNames[choice]);
}

long double LoaderHeight(int32_t choice) {
    switch (choice) {
    case 1:
        return 0.05L;
    case 2:
        return 0.075L;
    case 3:
        return 0.1L;
    default:
        // Position 0 and every position outside the list land here.
        return 0.025L;
    }
}
