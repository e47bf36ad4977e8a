#include "playtest/eye.h"

#include <cmath>
#include <vector>

#include "gameplay/cannon.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/world_names.h"
#include "platform/core/random.h"
#include "platform/input/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "playtest/shot_planner.h"

namespace zb::playtest {
namespace {

/// The spacing of the points at which the screen is looked at, in Screen units.
constexpr float Spacing = 9;
constexpr float SightDistance = 200;
/// How much higher on the screen, in Screen units, an object is half as likely to be aimed at: about a can.
constexpr float LowerIsLikelier = 100;

struct Sight {
    /// Points at which the object is what shows.
    int points = 0;
    Vec2 sum{0};
};

/// Where on the screen the objects are, with a margin for the rounding of their outlines.
Rect Extent(const GameController& level, const Camera& camera) {
    Rect extent{Vec2(Screen::Width, Screen::Height), Vec2(0)};
    for (const auto& object : level.GetLiveObjects()) {
        const Collider* collider = object->GetCollider();
        if (!collider || object->BeingDestroyed()) continue;
        for (const Vec3& corner : CornersOf(collider->WorldBounds())) {
            const Vec2 onScreen = camera.WorldToScreenPoint(corner);
            extent.min = glm::min(extent.min, onScreen);
            extent.max = glm::max(extent.max, onScreen);
        }
    }
    return {glm::max(extent.min - Spacing, Vec2(0)), glm::min(extent.max + Spacing, Screen::Size)};
}

/// The object's place among the live ones, or -1.
int IndexOf(const GameController& level, const Collider& collider) {
    const auto& objects = level.GetLiveObjects();
    const BaseObject* owner = collider.Object().FindInParents<BaseObject>();
    for (int i = 0; i < std::ssize(objects); ++i)
        if (objects[i]->GetCollider() == &collider || objects[i].Get() == owner)
            return objects[i]->BeingDestroyed() ? -1 : i;
    return -1;
}

/// What shows of each live object: whatever a ray from the eye meets first, tables and bars included.
std::vector<Sight> LookAt(const GameController& level) {
    static const LayerMask seen = LayerMask::Named(
        {layers::ObjectCollider, layers::BreakableCollider, layers::Table, layers::Obstacle});
    const Camera& camera = *level.cannon->mainCamera;
    const Rect extent = Extent(level, camera);
    std::vector<Sight> sights(level.GetLiveObjects().size());
    for (float y = extent.min.y; y <= extent.max.y; y += Spacing) {
        for (float x = extent.min.x; x <= extent.max.x; x += Spacing) {
            const Vec2 point(x, y);
            const auto hit = Physics::Raycast(camera.ScreenPointToRay(point), SightDistance, seen);
            if (!hit) continue;
            const int object = IndexOf(level, *hit->collider);
            if (object < 0 || !CanTap(point)) continue;
            Sight& sight = sights[object];
            ++sight.points;
            sight.sum += point;
        }
    }
    return sights;
}

}  // namespace

std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                      i & 4 ? bounds.max.z : bounds.min.z};
    return corners;
}

Vec2 Miss(Vec2 point, RandomStream& whim) {
    // Box and Muller's two normal draws.
    const float radius = AimError * std::sqrt(-2 * std::log(std::max(whim.Value(), 1e-7f)));
    const float angle = 2 * Pi * whim.Value();
    return point + radius * Vec2(std::cos(angle), std::sin(angle));
}

std::optional<Vec2> AimByEye(const GameController& level, RandomStream& whim) {
    const auto sights = LookAt(level);
    float lowest = Screen::Height;
    for (const Sight& sight : sights)
        if (sight.points > 0) lowest = std::min(lowest, sight.sum.y / static_cast<float>(sight.points));
    // What is larger draws the eye, and what is lower looks as if it holds up more.
    std::vector<float> weights;
    float total = 0;
    for (const Sight& sight : sights) {
        const float height = sight.points > 0 ? sight.sum.y / static_cast<float>(sight.points) - lowest : 0;
        weights.push_back(static_cast<float>(sight.points) * std::exp2(-height / LowerIsLikelier));
        total += weights.back();
    }
    if (total <= 0) return std::nullopt;
    float pick = whim.Range(0, total);
    for (std::size_t i = 0; i < sights.size(); ++i) {
        if (weights[i] <= 0 || (pick -= weights[i]) > 0) continue;
        return Miss(sights[i].sum / static_cast<float>(sights[i].points), whim);
    }
    return std::nullopt;
}

}  // namespace zb::playtest
