#pragma once

#include <string_view>

namespace zb {

enum class PopupType {
    Win,
    /// The end-game offer, when the moves have run out.
    Ego,
    PurchaseSuccess,
    PurchaseFailed,
    MoreLives,
    PurchaseCancelled,
    LevelExit,
    Shop,
    NoAds,
    Prelevel,
    PrelevelBoosterBuy,
};

/// The member's name; empty for a value that is none.
std::string_view ToString(PopupType type);

}  // namespace zb
