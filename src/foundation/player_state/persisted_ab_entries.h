#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zb {

struct PersistedABEntry {
    /// The longest experiment name that the configuration may give, in bytes. It holds no control character,
    /// so the save writes each byte as at most two.
    static constexpr std::size_t MaxKeyBytes = 256;

    /// The experiment's name.
    std::string key;
    /// From 0 to 1, fixed at enrolment.
    float participationDraw = 0;
    /// Nothing for a holdout.
    std::optional<int> variantId;
};

/// Every experiment that the player was ever enrolled in, oldest first. Replaced whole, never edited.
struct PersistedABEntries {
    /// No experiment is entered once the list holds this many, so the list can't outgrow the save file: at
    /// most some 300 KB, even with every name at its longest.
    static constexpr std::size_t MaxEntries = 512;

    std::vector<PersistedABEntry> data;

    static PersistedABEntries GetDefault() { return {}; }
};

}  // namespace zb
