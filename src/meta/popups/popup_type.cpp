/*
 * Turns a popup type into text. The views point at string literals, so they stay valid for the
 * whole run and callers need not copy them.
 */
#include "meta/popups/popup_type.h"

namespace zb {

std::string_view ToString(PopupType type) {
    switch (type) {
        case PopupType::Win: return "Win";
        case PopupType::Ego: return "Ego";
        case PopupType::PurchaseSuccess: return "PurchaseSuccess";
        case PopupType::PurchaseFailed: return "PurchaseFailed";
        case PopupType::MoreLives: return "MoreLives";
        case PopupType::PurchaseCancelled: return "PurchaseCancelled";
        case PopupType::LevelExit: return "LevelExit";
        case PopupType::Shop: return "Shop";
        case PopupType::NoAds: return "NoAds";
        case PopupType::Prelevel: return "Prelevel";
        case PopupType::PrelevelBoosterBuy: return "PrelevelBoosterBuy";
    }
    // Reached only by a number outside the enumerators; the `data()` of this view is null.
    return {};
}

}  // namespace zb
