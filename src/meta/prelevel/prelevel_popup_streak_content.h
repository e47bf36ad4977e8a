#pragma once

#include "meta/prelevel/prelevel_popup_content_base.h"
#include "platform/render/sprite.h"

namespace zb {

class Animator;
class Image;
class AnchoredRect;

/// The pre-level popup with the win streak's panel and its tooltip.
class PrelevelPopupStreakContent final : public PrelevelPopupContentBase {
public:
    static constexpr const char* TooltipOpenState = "TooltipOpenAnim";
    static constexpr const char* TooltipCloseState = "TooltipCloseAnim";

    Handle<VuskButton> infoButton;
    /// Indexed by the streak count.
    std::vector<Sprite> streakGiftSprites;
    Handle<Image> streakGiftImage;
    Handle<Label> streakStatusText;
    Handle<Image> streakStatusFiller;
    Handle<SceneObject> lockedStreakPanel;
    Handle<Label> lockText;
    Handle<AnchoredRect> streakPanel;
    /// On the tooltip's own object.
    Handle<Animator> infoTooltipAnimator;

    void Prepare(PrelevelPopup& popup, int level, PrelevelPopupType type, int currentStreak,
                 int maxStreak) override;
    void InfoClicked();

private:
    void OnFrame() override;
    void ShowStreak(int currentStreak, int maxStreak);
    void StartStreakTutorial();
    void HideTooltip();

    bool _tooltipOpen = false;
    int _lastTooltipCloseFrame = 0;
};

}  // namespace zb
