#pragma once

#include <LinearMath/btVector3.h>

#include <optional>

namespace zb {

class Actor;

/// Where two things come nearest to each other.
struct Proximity {
    /// On the second of them.
    btVector3 point;
    /// Away from the second.
    btVector3 normal;
    /// Negative when they overlap.
    float distance;
};

/// Nothing if they are further apart than `reach`.
std::optional<Proximity> FindProximity(const Actor& a, const Actor& b, float reach);
/// Nothing if the point lies deep inside the actor.
std::optional<Proximity> FindProximity(const btVector3& point, const Actor& actor);
bool Overlap(const Actor& a, const Actor& b);

}  // namespace zb
