#pragma once

#include <vector>

#include "meta/popups/base_popup.h"

namespace zb {

class PrelevelPopupContentBase;
class PrelevelPopupNoStreakContent;
class PrelevelPopupStreakContent;
enum class SceneType;

enum class PrelevelPopupType { Menu, TryAgain };

/// Stands before every attempt: shows the level, lets the player pick boosters, and starts it.
class PrelevelPopup final : public BasePopup {
public:
    PrelevelPopupType type = PrelevelPopupType::Menu;
    /// Both are indexed by LevelDifficulty.
    std::vector<Handle<PrelevelPopupStreakContent>> streakContents;
    std::vector<Handle<PrelevelPopupNoStreakContent>> noStreakContents;

    void Prepare(const OpenParameters& openParameters) override;

    void PlayClicked();
    void CloseClicked();

private:
    void LeaveFor(SceneType scene);

    Handle<PrelevelPopupContentBase> _activeStreakContent;
    bool _isLeaving = false;
};

}  // namespace zb
