#include "gameplay/levels/level_loader.h"

#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_reader.h"
#include "platform/core/errors.h"

namespace zb {
namespace {

int LoopedNumber(const LevelCollectionMetaData& metaData, int index) {
    if (index <= metaData.levelCount) return index;
    if (metaData.loopList.empty()) return metaData.levelCount;
    const auto levelsPastTheEnd = static_cast<std::size_t>(index - metaData.levelCount - 1);
    return metaData.loopList[levelsPastTheEnd % metaData.loopList.size()];
}

/// Goes by the built-in metadata, so that no download can lead it to a level that is not there.
std::string DefaultLevelJson(int index) {
    const std::string& name = LevelCollectionHelper::DefaultCollectionName;
    if (const auto metaData = LevelCollectionHelper::GetBuiltInMetaData(name)) {
        const int number = LoopedNumber(*metaData, std::max(index, 1));
        if (auto text = LevelCollectionHelper::GetLevelJsonForCollection(name, number)) return *text;
    }
    throw FatalError(fmt::format("The built-in level collection '{}' is missing or broken.", name));
}

}  // namespace

int LevelLoader::GetLevelNumber(int index) {
    if (!LoopActive) return index;
    const auto metaData = LevelCollectionHelper::GetMetaData();
    return metaData ? LoopedNumber(*metaData, index) : index;
}

LevelData LevelLoader::GetLevel(int index) {
    const int number = GetLevelNumber(index);
    if (const auto text = LevelCollectionHelper::GetLevelJson(number)) return LevelReader::ReadLevel(*text);
    Log::Error("Level not found. Index: {0}, LevelNumber: {1}", index, number);
    return LevelReader::ReadLevel(DefaultLevelJson(index));
}

}  // namespace zb
