/*
 * Keeps the open popups in `_openPopups`, the last entry being the visible one. Opening hides the
 * current top and pushes the new popup; closing pops down to the given popup and shows what lies
 * beneath. The shared tint follows the top entry and goes out when the stack is empty. The frame
 * of that last close also feeds the check that holds the level still.
 */
#include "meta/popups/popup_controller.h"

#include <fmt/core.h>

#include "foundation/scene_flow/scene_handler.h"
#include "platform/core/frame_time.h"
#include "platform/debug_panel/debug_panel.h"
#include "platform/ui/image.h"

namespace zb {

void PopupController::OnEnable() { _tintImage = tint->Get<Image>(); }

void PopupController::Open(PopupType type, const OpenParameters& openParameters) {
    // Looked up before anything else, so that a throw for an unknown type comes while the current
    // top is still showing.
    BasePopup& popup = PopupOf(type);
    if (!_openPopups.empty()) Hide(*_openPopups.back().popup);
    tint->SetActive(true);
    _tintImage->SetAlpha(GetTintAlpha(type));
    popup.Open();
    popup.Prepare(openParameters);
    popup.PlayPopupOpenAnimation();
    _openPopups.push_back({type, popup});
}

void PopupController::Close(BasePopup& popup) {
    // With Prelevel, MoreLives and Shop open from bottom to top, closing MoreLives pops Shop, then
    // MoreLives, and uncovers Prelevel.
    while (!_openPopups.empty()) {
        BasePopup& top = *_openPopups.back().popup;
        _openPopups.pop_back();
        Hide(top);
        if (&top == &popup) break;
    }
    if (_openPopups.empty()) {
        tint->SetActive(false);
        _lastCloseFrame = Time::FrameCount();
        return;
    }
    const OpenPopup uncovered = _openPopups.back();
    // Prepare is not called again, which is why an uncovered popup returns with the state it had.
    uncovered.popup->Object().SetActive(true);
    uncovered.popup->PlayPopupOpenAnimation();
    _tintImage->SetAlpha(GetTintAlpha(uncovered.type));
}

bool PopupController::AreThereOpenPopups() const {
    // With a buffer of 1, a last close in frame 100 still counts in frames 100 and 101, and no
    // longer in 102.
    return !_openPopups.empty() || Time::FrameCount() - _lastCloseFrame <= CloseFrameBuffer ||
           DebugPanel::IsVisible();
}

std::vector<PopupType> PopupController::OpenTypes() const {
    std::vector<PopupType> types;
    types.reserve(_openPopups.size());
    for (const OpenPopup& open : _openPopups) types.push_back(open.type);
    return types;
}

float PopupController::GetTintAlpha(PopupType type) {
    constexpr float Usual = 245 / 255.0f;
    // The distinctions between types apply in gameplay only; there, an alpha of 1 hides the level
    // completely.
    if (SceneHandler::GetCurrentScene() != SceneType::Gameplay) return Usual;
    switch (type) {
        case PopupType::Win: return 213 / 255.0f;
        case PopupType::Ego: return 223 / 255.0f;
        case PopupType::PurchaseSuccess:
        case PopupType::PurchaseFailed:
        case PopupType::PurchaseCancelled:
        case PopupType::MoreLives:
        case PopupType::Prelevel:
        case PopupType::PrelevelBoosterBuy: return 1;
        default: return Usual;
    }
}

BasePopup& PopupController::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Win: return *winPopup;
        case PopupType::Ego: return *egoPopup;
        case PopupType::PurchaseSuccess: return *purchaseSuccessPopup;
        case PopupType::PurchaseFailed: return *purchaseFailedPopup;
        case PopupType::MoreLives: return *moreLivesPopup;
        case PopupType::PurchaseCancelled: return *purchaseCancelledPopup;
        case PopupType::LevelExit: return *levelExitPopup;
        case PopupType::Shop: return *shopPopup;
        case PopupType::NoAds: return *noAdsPopup;
        case PopupType::Prelevel: return *prelevelPopup;
        case PopupType::PrelevelBoosterBuy: return *prelevelBoosterBuyPopup;
    }
    // Every enumerator returns above, so only a number cast to the type gets here.
    throw std::out_of_range(fmt::format("{} is not a popup type.", static_cast<int>(type)));
}

void PopupController::Hide(BasePopup& popup) {
    // A popup can be covered or closed before its opening animation has finished, so that is
    // stopped first.
    popup.KillPopupOpenAnimation();
    popup.Object().SetActive(false);
}

}  // namespace zb
