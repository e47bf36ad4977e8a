#pragma once

#include <vector>

#include "foundation/registry/service_locator.h"
#include "meta/popups/base_popup.h"
#include "meta/popups/popup_type.h"
#include "platform/scene/scene_object.h"

namespace zb {

class Image;

/// The scene's stack of popups. Only the top one is active; those below keep their state and come back.
class PopupController final : public ServiceBehaviour {
public:
    /// Frames for which the level stays blocked after the last popup has closed.
    static constexpr int CloseFrameBuffer = 1;

    /// Carries the image that darkens the screen behind the top popup.
    Handle<SceneObject> tint;
    Handle<BasePopup> winPopup;
    Handle<BasePopup> egoPopup;
    Handle<BasePopup> purchaseSuccessPopup;
    Handle<BasePopup> purchaseFailedPopup;
    Handle<BasePopup> purchaseCancelledPopup;
    Handle<BasePopup> moreLivesPopup;
    Handle<BasePopup> levelExitPopup;
    Handle<BasePopup> shopPopup;
    Handle<BasePopup> noAdsPopup;
    Handle<BasePopup> prelevelPopup;
    Handle<BasePopup> prelevelBoosterBuyPopup;

    /// Throws, with nothing changed, if this scene has no popup of that type.
    void Open(PopupType type, const OpenParameters& openParameters = {});
    /// Closes `popup` and everything above it; one that is not open empties the stack.
    void Close(BasePopup& popup);

    /// Whether the level must hold still. This lasts a little beyond the closing, so that the tap that closes
    /// a popup never shoots, and it includes the debug panel.
    bool AreThereOpenPopups() const;
    /// From the bottom of the stack to its top.
    std::vector<PopupType> OpenTypes() const;
    static float GetTintAlpha(PopupType type);

private:
    struct OpenPopup {
        PopupType type;
        Handle<BasePopup> popup;
    };

    void OnEnable() override;

    BasePopup& PopupOf(PopupType type) const;
    static void Hide(BasePopup& popup);

    std::vector<OpenPopup> _openPopups;
    int _lastCloseFrame = 0;
    Handle<Image> _tintImage;
};

}  // namespace zb
