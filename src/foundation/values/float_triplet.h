#pragma once

#include <cstdint>
#include <string>

namespace zb {

/// A position, size or scale as level files store it.
struct FloatTriplet {
    static constexpr float HashPrecision = 0.0001f;

    float x = 0, y = 0, z = 0;

    constexpr float GetVolume() const { return x * y * z; }
    /// Forgives about a millionth of each component.
    bool Equals(const FloatTriplet& other) const;
    bool operator==(const FloatTriplet& other) const { return Equals(other); }
    /// Equal triplets may hash differently next to a multiple of HashPrecision: don't key a table by one.
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace zb
