/*
 * Carries out the debug panel's options by handing them to the services that own the state, often
 * as thin pairs of getter and setter over the save data. Some add a step of their own: a campaign
 * name is checked, a streak is clamped, and a new level or segment is passed on to attribution or
 * analytics. The full wipe has an order to keep: it deletes the save, stops further writing,
 * empties the folder and then quits, with a second emptying at shutdown.
 */
#include "meta/debug/debug_options.h"

#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/utils/common_utils.h"
#include "gameplay/game_controller.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/levels/level_test_helper.h"
#include "gameplay/streak_helper.h"
#include "platform/ads/ad_mediation.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_helper.h"

namespace zb {

void DebugOptions::RemoveAllData() {
    SaveService::Delete();
    // Has to come before the quit, or a save made on the way out could bring the old state back.
    SaveService::StopWriting();
    ClearPersistentData();
    // A download that is under way may still put its file down before the workers stop.
    Engine::OnShutdown().Add(ClearPersistentData);
    CommonUtils::QuitApplication();
}

void DebugOptions::ClearPersistentData() {
    namespace fs = std::filesystem;
    try {
        if (!fs::is_directory(Folders::PersistentData())) return;
        // The entries are listed in full before the first is deleted, because the standard leaves
        // it open whether a directory iterator notices entries removed while it runs.
        std::vector<fs::directory_entry> entries(fs::directory_iterator(Folders::PersistentData()), {});
        // Files and links move to the front, directories to the back. As a failure throws out of
        // the loop below, a directory that can't be removed doesn't keep the top-level files from
        // going. The symlink status describes the link itself, so a link to a directory is sorted
        // with the files.
        std::ranges::partition(entries,
                               [](const auto& entry) { return !fs::is_directory(entry.symlink_status()); });
        for (const auto& entry : entries) fs::remove_all(entry);
        Preferences::DeleteAll();
    } catch (const std::exception& error) {
        Log::Error("ClearPersistentData failed: {}", error.what());
    }
}

void DebugOptions::OpenMediationDebugger() { AdMediation::Current().ShowMediationDebugger(); }

std::string DebugOptions::Campaign() { return SaveData::Campaign(); }
void DebugOptions::SetCampaign(const std::string& campaign) {
    // Checked before anything is stored, so a refused name leaves the old campaign in place.
    if (!AttributionHelper::IsCampaignName(campaign))
        throw std::invalid_argument(
            fmt::format("a campaign is UTF-8 of at most {} bytes", AttributionHelper::MaxCampaignBytes));
    SaveData::SetCampaign(campaign);
}

UserSegment DebugOptions::Segment() {
    const UserSegment persisted = SegmentationHelper::GetPersistedSegment();
    return persisted != UserSegment::Default ? persisted : SegmentationHelper::Decide();
}

void DebugOptions::SetSegment(UserSegment segment) {
    // Returns before the analytics call, so the user property is set only for a segment other than
    // Default.
    if (segment == UserSegment::Default) return SaveData::SetSegment("");
    SaveData::SetSegment(std::string(ToString(segment)));
    AnalyticsManager::SetSegmentUserProperty(ToString(segment));
}

int DebugOptions::LevelIndex() { return SaveData::Level(); }

void DebugOptions::SetLevelIndex(int level) {
    // Saved first, because the attribution call below is not given the level.
    SaveData::SetLevel(level);
    AttributionHelper::UpdateLevelIndex();
}

void DebugOptions::LoadLevel() { SceneHandler::LoadScene(SceneType::Gameplay, true); }
void DebugOptions::WinStage() { ServiceLocator::Get<GameController>().CompleteStage(); }
void DebugOptions::Fail() { ServiceLocator::Get<GameController>().Fail(); }
void DebugOptions::LoadMenu() { SceneHandler::LoadScene(SceneType::Menu, true); }

bool DebugOptions::LoopActive() { return LevelLoader::LoopActive; }
void DebugOptions::SetLoopActive(bool active) { LevelLoader::LoopActive = active; }

std::string DebugOptions::ForcedCollection() { return LevelCollectionHelper::ForcedCollectionName(); }
void DebugOptions::SetForcedCollection(const std::string& name) {
    LevelCollectionHelper::SetForcedCollectionName(name);
}
// Takes the name that is set at the moment of the call, so the forced collection has to be chosen
// beforehand.
void DebugOptions::DownloadCollection() { LevelTestHelper::SyncLevels(ForcedCollection()); }

int DebugOptions::StreakCount() { return SaveData::StreakCount(); }
void DebugOptions::SetStreakCount(int count) {
    // A count of -3 is stored as 0, and one above MaxStreak as MaxStreak.
    SaveData::SetStreakCount(std::clamp(count, 0, StreakHelper::MaxStreak));
}

int DebugOptions::Coin() { return SaveData::Coins(); }
void DebugOptions::SetCoin(int coins) { SaveData::SetCoins(coins); }
int DebugOptions::PrelevelRocket() { return SaveData::PrelevelRocket(); }
void DebugOptions::SetPrelevelRocket(int rockets) { SaveData::SetPrelevelRocket(rockets); }

void DebugOptions::RemoveLife() { ServiceLocator::Get<LifeHelper>().LoseLife(); }
void DebugOptions::FullLife() { ServiceLocator::Get<LifeHelper>().FullLife(); }
void DebugOptions::Add30mUnlimitedLife() {
    TimedInventoryHelper::AddTimeForTest({TimedInventoryItemType::UnlimitedLife, 30});
}

}  // namespace zb
