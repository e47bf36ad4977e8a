#pragma once

#include <cstdint>
#include <string>

namespace zb {

/// A random (version 4) identifier. It does not depend on the game's seed, so any thread may make one.
class Uuid {
public:
    static Uuid New();

    /// 36 lower-case characters in groups of 8-4-4-4-12.
    std::string Hyphenated() const;
    /// 32 lower-case hexadecimal digits.
    std::string Digits() const;

private:
    std::uint64_t _high = 0;
    std::uint64_t _low = 0;
};

}  // namespace zb
