/*
 * Turns the player's progress number into a level of the collection in use, and reads that level
 * from its file. The number is first folded into the collection's range, then the file is looked
 * up. If no usable file turns up, the default collection is tried with a number worked out afresh
 * from the same progress.
 */
#include "gameplay/levels/level_loader.h"

#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_reader.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace zb {
namespace {

// With 10 levels and a loop list of 4 and 7, index 11 gives 4, 12 gives 7 and 13 gives 4 again.
// Without a list, level 10 repeats.
int LoopedNumber(const LevelCollectionMetaData& metaData, int index) {
    if (index <= metaData.levelCount) return index;
    if (metaData.loopList.empty()) return metaData.levelCount;
    const auto levelsPastTheEnd = static_cast<std::size_t>(index - metaData.levelCount - 1);
    return metaData.loopList[levelsPastTheEnd % metaData.loopList.size()];
}

LevelLoader::LoadedLevel Loaded(const std::string& name, const LevelCollectionHelper::LevelFile& file) {
    return {LevelReader::ReadLevel(file.text), name,
            LevelCollectionHelper::GetVersion(name, file.isDownloaded)};
}

/// Goes by the built-in metadata, so that no download can lead it to a level that is not there.
LevelLoader::LoadedLevel DefaultLevel(int index) {
    const std::string& name = LevelCollectionHelper::DefaultCollectionName;
    if (const auto metaData = LevelCollectionHelper::GetBuiltInMetaData(name)) {
        // LoopedNumber passes low numbers through unchanged, so 0 or less is raised to 1 here.
        const int number = LoopedNumber(*metaData, std::max(index, 1));
        if (const auto file = LevelCollectionHelper::FindLevelFile(name, number)) return Loaded(name, *file);
    }
    throw FatalError(fmt::format("The built-in level collection '{}' is missing or broken.", name));
}

}  // namespace

int LevelLoader::GetLevelNumber(int index) {
    if (!LoopActive) return index;
    const auto metaData = LevelCollectionHelper::GetMetaData();
    return metaData ? LoopedNumber(*metaData, index) : index;
}

LevelData LevelLoader::GetLevel(int index) { return LoadLevel(index).level; }

LevelLoader::LoadedLevel LevelLoader::LoadLevel(int index) {
    const int number = GetLevelNumber(index);
    const std::string name = LevelCollectionHelper::GetCollectionToUse();
    Log::Info("Using collection {} for level", name);
    if (const auto file = LevelCollectionHelper::FindLevelFile(name, number)) return Loaded(name, *file);
    Log::Error("Level not found. Index: {0}, LevelNumber: {1}", index, number);
    return DefaultLevel(index);
}

}  // namespace zb
