/*
 * Computes volume and hash in unsigned arithmetic, because signed overflow is undefined in C++
 * while unsigned wraps.
 */
#include "foundation/values/int_triplet.h"

#include <fmt/core.h>

namespace zb {
namespace {

std::uint32_t Wrapping(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

std::int32_t IntTriplet::GetVolume() const {
    return static_cast<std::int32_t>(Wrapping(x) * Wrapping(y) * Wrapping(z));
}

// Order matters: {1, 2, 3} goes 17, 528, 16370, 507473, and {3, 2, 1} ends elsewhere.
std::int32_t IntTriplet::GetHashCode() const {
    std::uint32_t hash = 17;
    for (const std::int32_t part : {x, y, z}) hash = hash * 31 + Wrapping(part);
    return static_cast<std::int32_t>(hash);
}

std::string IntTriplet::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

}  // namespace zb
