#pragma once

#include <string_view>

#include "gameplay/levels/level_collection_meta_data.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/world/object_data.h"

namespace zb {

/// Turns a collection's files into records. They may come from the network, so whatever could not be built
/// and played is refused here, with a std::exception that says why.
class LevelReader {
public:
    /// A level at every limit of the reader, written out with indents, takes less than half of this.
    static constexpr std::size_t MaxTextBytes = 2 << 20;
    /// The most objects that a stage may have; the reader's other limits stand beside its code.
    static constexpr std::size_t MaxObjectsPerStage = 150;

    /// Needs the "ObjectData" resource, to check every object's kind and size. Main thread only.
    static LevelData ReadLevel(std::string_view json);
    /// With the catalogue given, any thread.
    static LevelData ReadLevel(std::string_view json, const ObjectData& catalogue);
    static LevelCollectionMetaData ReadMetaData(std::string_view json);
};

}  // namespace zb
