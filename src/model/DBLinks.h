// Per box object, 51 lists of catalog DIDs indexed by group (TID), parallel to the
// items of the family's material selectors.
#pragma once

#include <QVector>
#include <array>
#include <cstdint>

struct TDBLink {
    QVector<int32_t> DIDs;
};

constexpr int DBLinkCount = 51;
using TDBLinks = std::array<TDBLink, DBLinkCount>;
