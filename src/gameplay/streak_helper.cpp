/*
 * Moves the win streak between the save data and a static cache. Starting a level caches the saved
 * count and zeroes it, a win writes the count its caller passes plus one, and a loss clears both.
 */
#include "gameplay/streak_helper.h"

#include <algorithm>

#include "foundation/player_state/save_data.h"
#include "platform/storage/settings.h"

namespace zb {

bool StreakHelper::StreakEnabled() { return Settings::Flag("streakEnabled"); }

bool StreakHelper::IsUnlocked() { return StreakEnabled() && SaveData::Level() >= StreakUnlockLevel; }

int StreakHelper::GetStreakCount() {
    // A saved 5 reads as 3 and a negative count as 0.
    return StreakEnabled() ? std::clamp(SaveData::StreakCount(), 0, MaxStreak) : 0;
}

int StreakHelper::GetStreakCountForAnalytics() {
    // A level's start zeroes the saved count, so the cached one answers until the level ends.
    return SaveData::StreakCount() > 0 ? SaveData::StreakCount() : _cachedStreakCountForGameplay;
}

void StreakHelper::OnGameplayLevelStarted(int /*levelIndex*/) {
    if (!StreakEnabled()) return;
    // Must come before the reset below, or the cache would take 0.
    _cachedStreakCountForGameplay = SaveData::StreakCount();
    SaveData::SetStreakCount(0);
}

void StreakHelper::OnLevelWon(int completedLevelIndex, int activeStreakCount) {
    // Winning level 50 already counts, since the next level is 51.
    const bool nextLevelHasStreaks = StreakEnabled() && completedLevelIndex >= StreakUnlockLevel - 1;
    SaveData::SetStreakCount(nextLevelHasStreaks ? std::min(activeStreakCount + 1, MaxStreak) : 0);
    _cachedStreakCountForGameplay = 0;
}

void StreakHelper::OnLevelLostOrAbandoned() {
    SaveData::SetStreakCount(0);
    _cachedStreakCountForGameplay = 0;
}

bool StreakHelper::ShouldShowPrelevelTutorial(int level) {
    return level >= StreakUnlockLevel && StreakEnabled() &&
           !SaveData::TutorialProgress().tutorialPrelevelStreakDone;
}

void StreakHelper::MarkPrelevelTutorialDone() {
    SaveData::TutorialProgress().tutorialPrelevelStreakDone = true;
    SaveService::HandleChange(SaveBehaviour::SaveNow);
}

}  // namespace zb
