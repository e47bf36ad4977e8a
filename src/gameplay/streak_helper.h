#pragma once

namespace zb {

/// The run of wins in a row, each of which adds an opening rocket. While streaks are off it is always 0.
class StreakHelper {
public:
    static constexpr int StreakUnlockLevel = 51;
    static constexpr int MaxStreak = 3;

    /// The setting "streakEnabled".
    static bool StreakEnabled();
    static bool IsUnlocked();
    static int GetStreakCount();
    /// During a level, the streak that is at stake.
    static int GetStreakCountForAnalytics();

    /// Stakes the streak on the attempt: only a win brings it back, so closing the game loses it too.
    static void OnGameplayLevelStarted(int levelIndex);
    static void OnLevelWon(int completedLevelIndex, int activeStreakCount);
    static void OnLevelLostOrAbandoned();

    static bool ShouldShowPrelevelTutorial(int level);
    static void MarkPrelevelTutorialDone();

private:
    static inline int _cachedStreakCountForGameplay = 0;
};

}  // namespace zb
