#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zb {

/// One of 32 groups of objects that queries and collisions can tell apart.
enum class Layer : std::uint8_t { Default };

/// A name stands for the same layer from its first use on. Look it up once, not in every step.
Layer LayerNamed(std::string_view name);

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<unsigned>(layer)}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
};

}  // namespace zb
