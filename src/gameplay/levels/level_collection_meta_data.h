#pragma once

#include <vector>

namespace zb {

struct LevelCollectionMetaData {
    int version = 0;
    /// The levels are numbered from 1 to this.
    int levelCount = 0;
    /// The levels that are played, round and round, once the player is past the last one.
    std::vector<int> loopList;
};

}  // namespace zb
