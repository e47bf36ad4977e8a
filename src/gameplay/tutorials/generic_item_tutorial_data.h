#pragma once

#include <string>
#include <vector>

#include "foundation/player_state/tutorial_progress_data.h"
#include "platform/render/sprite.h"

namespace zb {

struct GenericItemTutorialDataItem {
    GenericItemTutorialType type = GenericItemTutorialType::None;
    std::string title;
    Sprite itemSprite;
    /// A backslash followed by an n stands for a line break.
    std::string description;
};

/// What the card of each family of objects shows.
struct GenericItemTutorialData {
    static constexpr const char* ResourceName = "GenericItemTutorialData";

    std::vector<GenericItemTutorialDataItem> items;
};

}  // namespace zb
