#pragma once

#include "gameplay/levels/level_collection_meta_data.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/world/object_data.h"
#include "platform/storage/files.h"

namespace zb {

/// What the game takes for a level collection's folder: "metadata.json" at its top, which LevelReader takes,
/// whose loop list names only its own levels, and beside it "Level1.txt" up to the last level that it counts,
/// each of which LevelReader takes too. A downloaded collection must be all of that before it replaces the
/// one installed, and playtest holds a designer's folder to the same. Each throws std::invalid_argument with
/// the reason, which names the file at fault; a failing disk throws std::system_error. Any thread.
class CollectionFolder {
public:
    static Path MetaDataPath(const Path& folder);
    static Path LevelPath(const Path& folder, int levelNumber);

    static LevelCollectionMetaData ReadMetaData(const Path& folder);
    static LevelData ReadLevel(const Path& folder, int levelNumber, const ObjectData& catalogue);
    /// The metadata and every level.
    static LevelCollectionMetaData Check(const Path& folder, const ObjectData& catalogue);
};

}  // namespace zb
