#pragma once

#include <functional>

#include "platform/store/store_types.h"

namespace zb {

/// A product as the sandbox store lists it.
struct SandboxListing {
    Product product;
    std::string description;
    /// A picture under data/art/.
    std::string picture;
};

enum class SheetAnswer { Confirm, Cancel, Decline };

/// Covers the game with a payment sheet until one of its buttons is tapped.
void ShowSandboxPurchaseSheet(const SandboxListing& listing, std::function<void(SheetAnswer)> onAnswer);

}  // namespace zb
