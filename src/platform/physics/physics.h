#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/layers.h"

namespace zb {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Ignore, Include };

/// The one physics world. Main thread only.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -20, 0};

    /// All layers collide, and set off each other's triggers, until told otherwise.
    static void SetLayersCollide(Layer a, Layer b, bool collide);

    /// The nearest hit. A collider that the ray starts inside is not one.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             LayerMask mask = LayerMask::All(),
                                             Triggers triggers = Triggers::Ignore);
    /// Fills `buffer` with what a moving sphere meets or starts inside, one hit to a collider, nearest first,
    /// and returns the part that was filled. Allocates nothing.
    static std::span<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                            Triggers triggers, std::span<RaycastHit> buffer);
    /// Every collider whose shape reaches into the sphere, in an order that repeats from run to run.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                LayerMask mask = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);

    // Called by the engine: the first two for every step, around the step handlers, the third once a frame.

    /// Puts the bodies' objects back at their true poses.
    static void BeginStep();
    /// Simulates one step, then delivers its contact notices.
    static void Simulate();
    /// Shows the bodies at `blend` of the way from their previous poses to their latest.
    static void Interpolate(float blend);
};

}  // namespace zb
