#pragma once

#include <functional>

namespace zb {

/// Covers the game with a pretend ad that counts down and then offers "Close ad". A rewarded one offers
/// "Skip ad" until then.
void ShowSandboxAdCard(bool isRewarded, std::function<void(bool watchedToTheEnd)> onClosed);

}  // namespace zb
