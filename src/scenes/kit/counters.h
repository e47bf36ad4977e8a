#pragma once

#include "scenes/kit/buttons.h"

namespace zb::kit {

inline constexpr Vec2 CounterSize{380, 104};

struct CoinCounterParts {
    AnchoredRect& root;
    /// Where flying coins land. A child of `root`, anchored to its centre.
    Image& icon;
    Label& amount;
    /// The whole pill, on a counter that has a plus sign; empty otherwise.
    Handle<VuskButton> button;

    operator Node() const { return root; }
};

enum class Plus { No, Yes };

/// A pill, named "CoinCounter", that keeps itself showing the player's coins.
CoinCounterParts CoinCounter(Node parent, Place place, Plus plus = Plus::No);

/// A pill, named "LifeCounter", that keeps itself showing the lives and the time to the next one, or the
/// unlimited-life time. With Plus::Yes, tapping it while a life is missing opens the more-lives popup.
AnchoredRect& LifeCounter(Node parent, Place place, Plus plus = Plus::Yes);

}  // namespace zb::kit
