#pragma once

#include <array>
#include <vector>

#include "scenes/kit/kit.h"

// Pieces that several pages and popups share.
namespace zb {

class CoinCollectTarget;

/// Every popup's panel is this wide, and what stands on its cream this wide.
inline constexpr float PanelWidth = 940;
inline constexpr float PanelInnerWidth = 760;
/// Of a panel's main button.
inline constexpr kit::Place MainButtonPlace = kit::Bottom(205);
/// Of the coin counter over a popup that asks for coins or pays them.
inline constexpr kit::Place PopupCoinsPlace = kit::TopLeft(250, 140);

struct DifficultyLook {
    const char* name;
    const char* icon;
    kit::Hue hue;
};

/// In the order of LevelDifficulty.
inline constexpr std::array<DifficultyLook, 3> DifficultyLooks{{
    {"Normal", "star", kit::DifficultyHues[0]},
    {"Hard", "flame", kit::DifficultyHues[1]},
    {"Super Hard", "skull", kit::DifficultyHues[2]},
}};

/// The difficulty in words, between two of its icons.
Image& DifficultyTag(kit::Node parent, const DifficultyLook& look, kit::Place place);

/// A sunken area with turning rays, on which to show what is offered or at stake.
Image& Showcase(kit::Node parent, float height, kit::Place place);
/// A line or two of explanation on a panel.
Label& Message(kit::Node parent, std::string text, kit::Place place);

/// Indexed by the streak count.
std::vector<Sprite> StreakGiftSprites();
/// Fills a page with the gift that is about to be lost. Gives the gift, whose picture is a rule's to choose.
Image& StreakWarning(kit::Node page, std::string message);

/// Lets coins fly into the counter.
CoinCollectTarget& AddCoinCollectTarget(const kit::CoinCounterParts& counter);

}  // namespace zb
