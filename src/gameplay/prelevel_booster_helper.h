#pragma once

#include <vector>

namespace zb {

enum class InventoryItemType;

enum class PrelevelBoosterType { Rocket };

/// Carries the boosters that the player chose across the scene change into the level.
class PrelevelBoosterHelper {
public:
    static void SetSelection(std::vector<PrelevelBoosterType> list) { _selectionList = std::move(list); }
    static const std::vector<PrelevelBoosterType>& GetSelection() { return _selectionList; }
    static void ClearSelection() { _selectionList.clear(); }

    /// The progress number from which the booster can be chosen, and on which it is free.
    static int GetUnlockLevelForType(PrelevelBoosterType type);
    static bool ShouldShowPrelevelTutorial(PrelevelBoosterType type, int level);
    static void MarkPrelevelTutorialDone(PrelevelBoosterType type);
    /// Throws std::out_of_range for a value that is no booster.
    static InventoryItemType ToInventoryItemType(PrelevelBoosterType type);

private:
    static inline std::vector<PrelevelBoosterType> _selectionList;
};

}  // namespace zb
