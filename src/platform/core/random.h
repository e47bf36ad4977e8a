#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace zb {

/// A small generator that gives the same numbers for the same seed on every platform.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Draws x, then y, then z.
    Vec3 Range(const Vec3& min, const Vec3& max);
    /// `end` itself is never drawn; an empty range gives `begin`.
    int Int(int begin, int end);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

    /// One element of a container that is not empty.
    template <class Container>
    decltype(auto) Pick(Container&& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(items))))];
    }

private:
    std::uint64_t _state;
};

/// The game's one source of chance: `Random().Range(1, 3)`. Main thread only.
/// Content that must look the same at every launch uses a RandomStream of its own.
RandomStream& Random();

/// A seed from the operating system. Any thread.
std::uint64_t FreshSeed();

}  // namespace zb
