#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zb {

/// The nearest 32-bit value. Sums of saved numbers are taken in 64 bits and come back through here.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }

}  // namespace zb
