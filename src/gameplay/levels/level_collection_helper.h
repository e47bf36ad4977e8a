#pragma once

#include <optional>
#include <string>

#include "gameplay/levels/level_collection_meta_data.h"
#include "platform/storage/files.h"

namespace zb {

/// Decides which level collection is in force and finds its files: the downloaded copy first, the built-in
/// one second. A file that can't be used is passed over, and logged the first time. Nothing is cached, so an
/// update counts from the next call on. Main thread only.
class LevelCollectionHelper {
public:
    static inline const std::string DefaultCollectionName = "prod-14";

    /// A preference of the debug options; empty when no collection is forced.
    static std::string ForcedCollectionName();
    static void SetForcedCollectionName(const std::string& name);

    /// The collection that should be played, whether or not it is here yet. Always safe to use in a path.
    static std::string GetConfiguredCollection();
    /// The configured collection if it is forced or can be played, else the default one.
    static std::string GetCollectionToUse();
    static bool HasLocalCollection(const std::string& name);
    /// Whether `name` is one plain path component, no longer than a folder's name may be.
    static bool IsValidName(const std::string& name);

    static std::optional<LevelCollectionMetaData> GetMetaDataForCollection(const std::string& name);
    static std::optional<LevelCollectionMetaData> GetMetaData();
    struct LevelFile {
        /// LevelReader accepts it.
        std::string text;
        /// Rather than built in.
        bool isDownloaded;
    };

    /// The text of a level of the collection in use.
    static std::optional<std::string> GetLevelJson(int levelNumber);
    static std::optional<std::string> GetLevelJsonForCollection(const std::string& name, int levelNumber);
    /// The downloaded file if it can be used, else the built-in one.
    static std::optional<LevelFile> FindLevelFile(const std::string& name, int levelNumber);
    /// Of the copy, downloaded or built in, that a level file came from; 0 if it has none.
    static int GetVersion(const std::string& name, bool isDownloaded);
    /// What shipped with the game, whatever has been downloaded since.
    static std::optional<LevelCollectionMetaData> GetBuiltInMetaData(const std::string& name);

    /// Both throw std::invalid_argument for a name that is not valid.
    static Path GetExtractedCollectionPath(const std::string& name);
    static Path GetExtractedLevelPath(const std::string& name, int levelNumber);
};

}  // namespace zb
