/*
 * Fetches a collection's zip from the test bucket, unpacks it into a staging folder, checks it
 * there and then swaps it in for the extracted copy. The check has to come before the swap, so
 * that a bad archive leaves the installed collection as it was. Each step reports failure by
 * throwing, and SyncLevels turns that into one log entry.
 */
#include "gameplay/levels/level_test_helper.h"

#include "foundation/downloads/download_helper.h"
#include "foundation/utils/text_utils.h"
#include "gameplay/levels/collection_folder.h"
#include "gameplay/levels/level_collection_helper.h"
#include "platform/archive/zip_archive.h"
#include "platform/core/log.h"
#include "platform/storage/folder_swap.h"
#include "platform/storage/resources.h"
#include "services/net/file_store.h"

namespace zb {
namespace {

void ExtractSafely(const Path& archive, const Path& folder) {
    // Files left from an earlier run would otherwise mix with the new ones and be installed with
    // them.
    std::filesystem::remove_all(folder);
    try {
        ExtractZip(archive, folder);
    } catch (const ZipEntryOutsideFolder& error) {
        // The name comes out of the downloaded archive, so only an excerpt of it goes into the
        // message.
        throw std::runtime_error("Unsafe zip entry path: " + Log::Excerpt(error.EntryName()));
    }
}

void Sync(const std::string& collectionName) {
    if (IsBlank(collectionName)) throw ArgumentError("Collection name is empty.", "collectionName");
    // This refuses a name that could lead out of the levels' folder, so it comes before all else.
    const Path extracted = LevelCollectionHelper::GetExtractedCollectionPath(collectionName);
    const Path archive = extracted.parent_path() / "latest.zip", staging = extracted.parent_path() / "tmp";

    const std::string url =
        FileStore::ObjectUrl(FileStore::TestBucket(), "levels/" + collectionName + ".zip");
    DownloadHelper::DownloadToFileAsync(url, archive).Result();
    ExtractSafely(archive, staging);
    CollectionFolder::Check(staging, Resources::Load<ObjectData>(ObjectData::ResourceName));
    ReplaceFolder(staging, extracted);
    Log::Info("[Levels] Ready at: {}", extracted.string());
}

}  // namespace

void LevelTestHelper::SyncLevels(const std::string& collectionName) {
    Log::Info("[Levels] Syncing collection: {}", collectionName);
    try {
        Sync(collectionName);
    } catch (const std::exception& error) {
        Log::Error("[Levels] Sync failed for '{}':\n{}", collectionName, error.what());
    }
}

}  // namespace zb
