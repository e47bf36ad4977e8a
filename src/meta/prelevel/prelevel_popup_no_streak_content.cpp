/*
 * Adds the booster caption to the shared content and shifts the boosters to suit it.
 */
#include "meta/prelevel/prelevel_popup_no_streak_content.h"

#include "meta/prelevel/prelevel_booster_select_button.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

namespace {
constexpr float BoosterYUnderCaption = -40;
}

void PrelevelPopupNoStreakContent::Prepare(PrelevelPopup& popup, int level, PrelevelPopupType type, int,
                                           int) {
    PrepareShared(popup, level, type);

    const bool unlocked = level >= PrelevelBoosterHelper::GetUnlockLevelForType(PrelevelBoosterType::Rocket);
    selectBoosterText->SetActive(unlocked);
    for (auto booster : boosterButtons) {
        auto& rect = booster->Object().Get<AnchoredRect>();
        // Sets the height in both cases, so preparing again never adds up offsets; x is kept.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, unlocked ? BoosterYUnderCaption : 0});
    }
    // Comes last, so the tutorial is handed a button that already stands in its final place.
    StartRocketTutorialIfDue(level);
}

}  // namespace zb
