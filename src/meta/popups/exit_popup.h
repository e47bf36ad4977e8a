#pragma once

#include <vector>

#include "meta/popups/base_popup.h"
#include "platform/render/sprite.h"

namespace zb {

class Image;
class VuskButton;

/// Asks before a level is abandoned, and asks again if that would break a streak.
class ExitPopup final : public BasePopup {
public:
    Handle<VuskButton> closeButton;
    Handle<VuskButton> quitButton;
    /// The confirmation, then the streak warning.
    std::vector<Handle<SceneObject>> steps;
    /// Indexed by the streak count.
    std::vector<Sprite> streakGiftSprites;
    Handle<Image> streakGiftImage;

    /// Needs the streak count.
    void Prepare(const OpenParameters& openParameters) override;

    void OnQuitClick();
    void OnCloseClick();
    bool ShouldShowStep(int step) const;
    void UpdateVisuals();

private:
    /// From the last press of Quit until the interstitial is over, the popup is there but takes no taps.
    bool HasQuit() const { return _currentStep >= std::ssize(steps); }

    int _currentStep = 0;
    int _streakCount = 0;
};

}  // namespace zb
