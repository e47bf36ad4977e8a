#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zb {

struct PersistedABEntry {
    /// The experiment's name.
    std::string key;
    /// From 0 to 1, fixed at enrolment.
    float participationDraw = 0;
    /// Nothing for a holdout.
    std::optional<int> variantId;
};

/// Every experiment that the player was ever enrolled in, oldest first. Replaced whole, never edited.
struct PersistedABEntries {
    std::vector<PersistedABEntry> data;

    static PersistedABEntries GetDefault() { return {}; }
};

}  // namespace zb
