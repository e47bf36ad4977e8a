/*
 * Numbers layers by their place in a list of names that only grows, so a number stays valid:
 * "Default" is 0, the first new name gets 1, and a 33rd name throws.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zb {

Layer LayerNamed(std::string_view name) {
    constexpr std::size_t MaxLayers = 32;
    static std::vector<std::string> names{"Default"};
    auto known = std::ranges::find(names, name);
    if (known == names.end()) {
        if (names.size() == MaxLayers) throw std::length_error("No layer is left for " + std::string(name));
        known = names.emplace(known, name);
    }
    return static_cast<Layer>(known - names.begin());
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 2 give the bits 1 and 4, so the mask is 5.
    for (const std::string_view name : names) mask.bits |= Of(LayerNamed(name)).bits;
    return mask;
}

}  // namespace zb
