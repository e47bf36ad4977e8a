#pragma once

#include <string>

#include "services/ab_testing/user_segment.h"

namespace zb {

/// What testers can do from the debug panel. Nothing here goes through the game's rules.
class DebugOptions {
public:
    /// The start hook: lists these options, and the tunables of the rest of the game, in the panel.
    static void Register();

    /// Wipes the player's data and quits, so that the next launch is a first one.
    static void RemoveAllData();
    /// Empties the persistent data folder, if there is one, and the preferences. A link is deleted, never
    /// followed. A failure is logged and ends the wipe.
    static void ClearPersistentData();
    static void OpenMediationDebugger();
    static std::string Campaign();
    static void SetCampaign(const std::string& campaign);
    /// Decides the segment if that is still open.
    static UserSegment Segment();
    /// Default leaves the segment to be decided again.
    static void SetSegment(UserSegment segment);

    static int LevelIndex();
    static void SetLevelIndex(int level);
    static void LoadLevel();
    // These two throw outside the gameplay scene.
    static void WinStage();
    static void Fail();
    static void LoadMenu();
    static bool LoopActive();
    static void SetLoopActive(bool active);
    static std::string ForcedCollection();
    static void SetForcedCollection(const std::string& name);
    static void DownloadCollection();

    static int StreakCount();
    static void SetStreakCount(int count);

    static int Coin();
    static void SetCoin(int coins);
    static int PrelevelRocket();
    static void SetPrelevelRocket(int rockets);
    static void RemoveLife();
    static void FullLife();
    /// Adds 30 seconds, whatever its name says.
    static void Add30mUnlimitedLife();
};

}  // namespace zb
