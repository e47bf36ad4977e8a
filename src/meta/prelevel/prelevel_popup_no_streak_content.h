#pragma once

#include "meta/prelevel/prelevel_popup_content_base.h"

namespace zb {

/// The pre-level popup while streaks are switched off.
class PrelevelPopupNoStreakContent final : public PrelevelPopupContentBase {
public:
    /// The caption over the boosters, which make room for it once one of them is unlocked.
    Handle<SceneObject> selectBoosterText;

    void Prepare(PrelevelPopup& popup, int level, PrelevelPopupType type, int currentStreak,
                 int maxStreak) override;
};

}  // namespace zb
