#pragma once

#include <string>

#include "gameplay/levels/level_data.h"

namespace zb {

/// Finds the level for the player's progress number, which counts from 1 and has no end.
class LevelLoader {
public:
    /// A level, and the copy of a collection that it was read from.
    struct LoadedLevel {
        LevelData level;
        std::string collectionName;
        int collectionVersion;
    };

    /// Whether progress past the collection's end goes round its loop list.
    static inline bool LoopActive = true;

    static int GetLevelNumber(int index);
    /// There always is one: a level that is missing or broken is logged, and the default collection stands
    /// in. Throws FatalError only if the installation itself is broken.
    static LevelData GetLevel(int index);
    /// The same, saying where it came from: a level that stands in comes from another copy than the rest.
    static LoadedLevel LoadLevel(int index);
};

}  // namespace zb
