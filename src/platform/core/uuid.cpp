/*
 * Fills two 64-bit halves from FreshSeed(), stamps the version and variant bits over them, and
 * prints them as hexadecimal text.
 */
#include "platform/core/uuid.h"

#include <fmt/core.h>

#include "platform/core/random.h"

namespace zb {

Uuid Uuid::New() {
    constexpr std::uint64_t VersionMask = 0xf000, Version4 = 0x4000, Variant = std::uint64_t{1} << 63;
    Uuid id;
    id._high = (FreshSeed() & ~VersionMask) | Version4;
    // The shift clears the top two bits and the mask sets the highest, leaving the pattern 10.
    id._low = (FreshSeed() >> 2) | Variant;
    return id;
}

std::string Uuid::Hyphenated() const {
    std::string text = Digits();
    // Each position counts the hyphens already inserted, so the order must ascend.
    for (const std::size_t position : {8u, 13u, 18u, 23u}) text.insert(position, 1, '-');
    return text;
}

std::string Uuid::Digits() const { return fmt::format("{:016x}{:016x}", _high, _low); }

}  // namespace zb
