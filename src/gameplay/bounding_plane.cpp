/*
 * Places an upright plane at the smallest z among the objects and intersects rays with it, limited
 * below by the lowest render bounds of the tables.
 */
#include "gameplay/bounding_plane.h"

#include "gameplay/world/base_object.h"
#include "gameplay/world/table.h"
#include "platform/render/renderer.h"

namespace zb {

BoundingPlane::BoundingPlane(const std::vector<Handle<BaseObject>>& objects,
                             const std::vector<Handle<Table>>& tables) {
    // Without objects `_bottom` keeps the largest float, so TryCast turns every point down. The
    // same happens when no table has a renderer.
    if (objects.empty()) return;
    _z = std::numeric_limits<float>::max();
    for (const auto& object : objects) _z = std::min(_z, object->Object().Position().z);
    for (const auto& table : tables)
        for (const auto& renderer : table->meshRenderers)
            _bottom = std::min(_bottom, renderer->WorldBounds().min.y);
}

std::optional<Vec3> BoundingPlane::TryCast(const Ray& ray) const {
    // A ray that runs along the plane would divide by almost zero below.
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    const float distance = (_z - ray.origin.z) / ray.direction.z;
    const Vec3 point = ray.PointAt(distance);
    // A distance of zero or less means that the plane lies behind the ray.
    if (distance <= 0 || std::abs(point.x) > Reach || point.y < _bottom || point.y > Reach)
        return std::nullopt;
    return point;
}

}  // namespace zb
