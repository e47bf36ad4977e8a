/*
 * Chooses the level collection to play and finds its files, taking a downloaded copy before the
 * one built into the game. The name comes from a forced setting or a controlled key and falls back
 * to the default; each file is then parsed as a test, and a copy that is absent or unusable gives
 * way to the next. An unusable file is logged and not thrown, so callers have to handle an empty
 * optional. No result is kept here, so each request reads and parses again.
 */
#include "gameplay/levels/level_collection_helper.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "gameplay/levels/collection_folder.h"
#include "gameplay/levels/level_reader.h"
#include "platform/core/errors.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "services/ab_testing/controlled_key_helper.h"

namespace zb {
namespace {

const std::string ForcedCollectionKey = "ForcedCollectionName";

/// A file that can't be used fails again at every read, and a level start reads several. The log says so
/// once for each version of the file.
bool IsNewlyRefused(const std::string& fileName, const std::optional<std::string>& text, const char* reason) {
    // The key joins name, reason and a hash of the text: a broken file read three times is logged
    // once, and again if other text replaces it and fails too. The set lasts as long as the
    // process.
    static std::set<std::string> refused;
    const std::size_t version = std::hash<std::string_view>{}(text ? *text : std::string_view());
    return refused.insert(fmt::format("{}\n{}\n{}", fileName, reason, version)).second;
}

/// What `parse` makes of a file's text. Nothing if `load` finds no such file, or if either throws.
template <class Load, class Parse>
auto TryRead(const std::string& fileName, Load load, Parse parse) -> std::optional<decltype(parse(""))> {
    std::optional<std::string> text;
    try {
        text = load();
        if (text) return parse(*text);
    } catch (const FatalError&) {
        // Caught ahead of the general handler, so that a fatal error reaches the caller and isn't
        // taken for an unusable file.
        throw;
    } catch (const std::exception& reason) {
        if (IsNewlyRefused(fileName, text, reason.what()))
            Log::Error("[LevelCollection] Can't use '{}': {}", fileName, reason.what());
    }
    return std::nullopt;
}

/// Not read at all when it is longer than the reader would take.
std::optional<std::string> ReadDownloaded(const Path& path) {
    return Files::ReadText(path, LevelReader::MaxTextBytes);
}

template <class Parse>
auto TryReadDownloaded(const Path& path, Parse parse) {
    const auto load = [&] { return ReadDownloaded(path); };
    return TryRead(path.string(), load, parse);
}

template <class Parse>
auto TryReadBuiltIn(const std::string& resource, Parse parse) {
    const auto load = [&] { return Resources::LoadText(resource); };
    return TryRead(resource, load, parse);
}

std::string CheckedLevelText(const std::string& text) {
    // Parsed for the exception alone and the result dropped. A level that doesn't parse makes
    // TryRead return nothing, which sends FindLevelFile on to the built-in copy.
    LevelReader::ReadLevel(text);
    return text;
}

}  // namespace

std::string LevelCollectionHelper::ForcedCollectionName() {
    return Preferences::GetString(ForcedCollectionKey);
}

void LevelCollectionHelper::SetForcedCollectionName(const std::string& name) {
    Preferences::SetString(ForcedCollectionKey, name);
}

std::string LevelCollectionHelper::GetConfiguredCollection() {
    std::string name = ForcedCollectionName();
    // The key is asked just when nothing is forced. A forced name that isn't valid leads to the
    // default, not to the key's collection.
    if (name.empty()) name = ControlledKeyHelper::GetString(ControlledKeys::LevelCollection);
    if (IsValidName(name)) return name;
    if (!name.empty())
        Log::Warning("[LevelCollection] Collection name '{}' is not a plain name, using '{}'.",
                     Log::Excerpt(name), DefaultCollectionName);
    return DefaultCollectionName;
}

std::string LevelCollectionHelper::GetCollectionToUse() {
    std::string name = GetConfiguredCollection();
    // A forced name is returned without a look for its files, so if they are missing the later
    // reads find nothing and the default doesn't step in.
    if (name == DefaultCollectionName || !ForcedCollectionName().empty() || HasLocalCollection(name))
        return name;
    Log::Warning("[LevelCollection] Configured collection '{}' not available locally, falling back to '{}'.",
                 name, DefaultCollectionName);
    return DefaultCollectionName;
}

bool LevelCollectionHelper::HasLocalCollection(const std::string& name) {
    return GetMetaDataForCollection(name).has_value();
}

bool LevelCollectionHelper::IsValidName(const std::string& name) {
    constexpr std::size_t LongestFolderName = 255;
    // Taking the character as unsigned keeps UTF-8 bytes of 0x80 and above allowed; as a signed
    // char they would be negative and count as below the space.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name.size() <= LongestFolderName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

std::optional<LevelCollectionMetaData> LevelCollectionHelper::GetMetaDataForCollection(
    const std::string& name) {
    if (!IsValidName(name)) return std::nullopt;
    auto downloaded = TryReadDownloaded(CollectionFolder::MetaDataPath(GetExtractedCollectionPath(name)),
                                        LevelReader::ReadMetaData);
    return downloaded ? downloaded : GetBuiltInMetaData(name);
}

std::optional<LevelCollectionMetaData> LevelCollectionHelper::GetBuiltInMetaData(const std::string& name) {
    if (!IsValidName(name)) return std::nullopt;
    return TryReadBuiltIn("Levels/" + name + "/metadata", LevelReader::ReadMetaData);
}

std::optional<LevelCollectionMetaData> LevelCollectionHelper::GetMetaData() {
    const std::string name = GetCollectionToUse();
    Log::Info("Using collection {} for metadata", name);
    return GetMetaDataForCollection(name);
}

std::optional<std::string> LevelCollectionHelper::GetLevelJson(int levelNumber) {
    const std::string name = GetCollectionToUse();
    Log::Info("Using collection {} for level", name);
    return GetLevelJsonForCollection(name, levelNumber);
}

std::optional<std::string> LevelCollectionHelper::GetLevelJsonForCollection(const std::string& name,
                                                                            int levelNumber) {
    auto file = FindLevelFile(name, levelNumber);
    return file ? std::optional(std::move(file->text)) : std::nullopt;
}

std::optional<LevelCollectionHelper::LevelFile> LevelCollectionHelper::FindLevelFile(const std::string& name,
                                                                                     int levelNumber) {
    if (!IsValidName(name)) return std::nullopt;
    // The choice is made for each level by itself: if the downloaded Level 3 is broken, the
    // built-in one is used, while Level 4 can still come from the download. The flag records which
    // copy it was.
    if (auto downloaded = TryReadDownloaded(GetExtractedLevelPath(name, levelNumber), CheckedLevelText))
        return LevelFile{std::move(*downloaded), true};
    if (auto builtIn =
            TryReadBuiltIn(fmt::format("Levels/{0}/Level{1}", name, levelNumber), CheckedLevelText))
        return LevelFile{std::move(*builtIn), false};
    return std::nullopt;
}

int LevelCollectionHelper::GetVersion(const std::string& name, bool isDownloaded) {
    const auto metaData = isDownloaded ? GetMetaDataForCollection(name) : GetBuiltInMetaData(name);
    return metaData ? metaData->version : 0;
}

Path LevelCollectionHelper::GetExtractedCollectionPath(const std::string& name) {
    // The name becomes a folder under the persistent data, so a separator or a double dot could
    // lead out of it.
    if (!IsValidName(name)) throw std::invalid_argument(fmt::format("'{}' is no collection name.", name));
    return Folders::PersistentData() / "levels" / name / "extracted";
}

Path LevelCollectionHelper::GetExtractedLevelPath(const std::string& name, int levelNumber) {
    return CollectionFolder::LevelPath(GetExtractedCollectionPath(name), levelNumber);
}

}  // namespace zb
