/*
 * Answers ray and sphere queries by testing every actor in the world, and passes stepping and
 * interpolation on to the world and its actors. The three queries share one filter,
 * ForEachCandidate, and one test, Cast, which moves a sphere along the ray until it touches; a ray
 * is a sphere of radius 0, and an overlap test is a cast that goes nowhere. They differ in what
 * they do with the hits: keep the nearest, sort them into a buffer or list the colliders.
 */
#include "platform/physics/physics.h"

#include "platform/physics/actor.h"
#include "platform/physics/proximity.h"
#include "platform/physics/world.h"

namespace zb {
namespace {

/// Calls `visit` with every actor that a query may find.
template <class Visit>
void ForEachCandidate(LayerMask mask, Triggers triggers, Visit visit) {
    World& world = World::Get();
    world.Sync();
    for (const Actor* actor : world.Actors()) {
        const auto layer = actor->CollidingLayer();
        if (layer && mask.Contains(*layer) && (triggers == Triggers::Include || !actor->IsTrigger()))
            visit(*actor);
    }
}

// A cheap test that spares most of the work: it compares bounding spheres at the point of the path
// closest to the actor's centre. That point is a distance along the ray only if the direction has
// unit length; a zero direction gives the start.
bool PassesNear(const Ray& ray, float radius, float maxDistance, const Actor& actor) {
    const Vec3 center = FromBullet(actor.getCenterOfMassPosition());
    const float along = std::min(std::max(glm::dot(center - ray.origin, ray.direction), 0.0f), maxDistance);
    const float reach = radius + actor.GetShape().OuterRadius();
    return LengthSquared(ray.PointAt(along) - center) <= reach * reach;
}

/// Moves the sphere up to the plane that touches the actor's nearest point, again and again. The actor is
/// convex, so that never overshoots. A sphere that starts inside hits at distance 0.
std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, const Actor& actor) {
    constexpr int MaxAdvances = 32;
    constexpr float Arrived = 1e-3f;
    if (!PassesNear(ray, radius, maxDistance, actor)) return std::nullopt;
    // Returned as it stands when the start is deep inside the actor, where there is no nearest
    // point to take a normal from.
    RaycastHit hit{actor.GetCollider(), ray.origin, -ray.direction, 0};
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        hit.point = ray.PointAt(hit.distance);
        const auto nearest = FindProximity(ToBullet(hit.point), actor);
        if (!nearest) return hit;
        const float gap = nearest->distance - radius;
        // So near, the direction to the nearest point is mostly rounding: the last one is better.
        if (advance == 0 || nearest->distance > Arrived || radius > 0)
            hit.normal = FromBullet(nearest->normal);
        hit.point = FromBullet(nearest->point);
        // Also true at the first advance if the sphere already overlaps the actor, which gives
        // distance 0.
        if (gap < Arrived) return hit;
        const float approach = -glm::dot(hit.normal, ray.direction);
        // The sphere moves along the plane or away from it, so it can't meet the actor any more.
        if (approach <= 0) break;
        // Only the part of the movement that goes against the normal closes the gap: a gap of 1 at
        // an approach of 0.5 takes 2 along the ray.
        hit.distance += gap / approach;
        if (hit.distance > maxDistance) break;
    }
    return std::nullopt;
}

}  // namespace

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    World::Get().SetLayersCollide(a, b, collide);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
    std::optional<RaycastHit> nearest;
    ForEachCandidate(mask, triggers, [&](const Actor& actor) {
        // The best distance so far becomes the limit for the actors that follow, so a later hit is
        // at least as near.
        const auto hit = Cast(ray, 0, nearest ? nearest->distance : maxDistance, actor);
        if (hit && hit->distance > 0) nearest = hit;
    });
    return nearest;
}

std::span<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                          Triggers triggers, std::span<RaycastHit> buffer) {
    std::size_t count = 0;
    ForEachCandidate(mask, triggers, [&](const Actor& actor) {
        const auto hit = Cast(ray, radius, maxDistance, actor);
        if (!hit) return;
        const auto place =
            std::ranges::upper_bound(buffer.first(count), hit->distance, {}, &RaycastHit::distance);
        // The buffer is full of hits that are no farther, or has no room at all.
        if (place == buffer.end()) return;
        count = std::min(count + 1, buffer.size());
        // Drops the farthest hit when the buffer is full: with room for two, distances 1 and 3
        // become 1 and 2 when a hit at 2 arrives.
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = *hit;
    });
    return buffer.first(count);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              Triggers triggers) {
    std::vector<Collider*> found;
    ForEachCandidate(mask, triggers, [&](const Actor& actor) {
        // With no direction and no length, Cast can only report a hit at its first look, when the
        // gap is below its tolerance of 0.001.
        if (Cast({center, Vec3(0)}, radius, 0, actor)) found.push_back(actor.GetCollider());
    });
    return found;
}

void Physics::BeginStep() { Interpolate(1); }

void Physics::Simulate() { World::Get().Simulate(); }

void Physics::Interpolate(float blend) {
    for (Actor* actor : World::Get().Actors()) actor->Show(blend);
}

}  // namespace zb
