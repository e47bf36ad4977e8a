#pragma once

#include <cstdint>
#include <string>

namespace zb {

/// Its arithmetic wraps at 32 bits.
struct IntTriplet {
    std::int32_t x = 0, y = 0, z = 0;

    bool operator==(const IntTriplet&) const = default;
    std::int32_t GetVolume() const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace zb
