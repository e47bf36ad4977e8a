#include "playtest/shot_planner.h"

#include <array>

#include "foundation/utils/screen_utils.h"
#include "gameplay/ball.h"
#include "gameplay/cannon.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/blocker.h"
#include "gameplay/world/world_names.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer_router.h"
#include "playtest/pile.h"

namespace zb::playtest {
namespace {

/// From the decision to tap until the ball is among the tables.
constexpr float ArrivalSeconds = 0.19f;
/// Whatever the ball reaches within this distance of its first contact shares the hit.
constexpr float SharedHitDepth = 0.3f;
constexpr float BlockerClearance = 0.15f;
constexpr float Whim = 0.08f;

/// Where to try an object, from -1 to 1 across its front. Beyond its edges the ball grazes it, or meets it
/// together with its neighbour; a low object can only be reached high up, over the table's edge.
constexpr std::array AimColumns{0.0f, -0.5f, 0.5f, -1.0f, 1.0f};
constexpr std::array AimRows{0.1f, 0.6f, 1.0f};

/// The last stretch of a ball's flight, which is all but straight.
struct Flight {
    static constexpr float Before = 8;
    static constexpr float Length = 20;
    Ray ray;

    /// The same flight as seen by something that will have moved by then.
    Flight RelativeTo(const Vec3& velocity) const {
        return {{ray.origin - velocity * ArrivalSeconds, ray.direction}};
    }
    std::span<RaycastHit> Cast(float radius, LayerMask mask, std::span<RaycastHit> buffer) const {
        return Physics::SphereCast(ray, radius, Length, mask, Triggers::Ignore, buffer);
    }
};

class Planner {
public:
    Planner(const GameController& level, RandomStream& whim)
        : _level(level), _cannon(*level.cannon), _pile(level.GetLiveObjects()), _whim(whim) {}

    ShotPlan Plan() {
        for (const Pile::Piece& piece : _pile.Pieces()) {
            const Vec3 centre = piece.bounds.Center() + piece.velocity * ArrivalSeconds;
            const Vec3 half = piece.bounds.Size() * 0.5f;
            for (const float column : AimColumns) {
                for (const float row : AimRows)
                    Consider(centre + half * Vec3(column, row, -0.8f), piece.velocity);
                // Something flat is met by the ball's underside.
                if (half.y < _ballRadius * 0.8f)
                    Consider(centre + Vec3(half.x * column, _ballRadius - half.y + 0.1f, -half.z),
                             piece.velocity);
            }
        }
        return _plan;
    }

private:
    void Consider(const Vec3& spot, const Vec3& targetVelocity) {
        const Vec2 tap = _cannon.mainCamera->WorldToScreenPoint(spot);
        const auto flight = FlightFor(tap);
        if (!flight) return;
        const float value = ValueOf(flight->RelativeTo(targetVelocity)) * _whim.Range(1 - Whim, 1);
        if (value <= (_plan.shot ? _plan.shot->value : 0) || !CanTap(tap)) return;
        _plan.unblockedValue = std::max(_plan.unblockedValue, value);
        if (!IsBlocked(*flight)) _plan.shot = PlannedShot{tap, value};
    }

    std::optional<Flight> FlightFor(Vec2 tap) const {
        const auto target = _cannon.TryGetTarget(tap);
        if (!target) return std::nullopt;
        const Vec3 direction = Normalized(*target - _cannon.spawnTransform->Position());
        return Flight{{*target - direction * Flight::Before, direction}};
    }

    float ValueOf(const Flight& flight) const {
        static const LayerMask solids =
            LayerMask::Named({layers::ObjectCollider, layers::BreakableCollider, layers::Table});
        std::array<RaycastHit, 8> buffer;
        const auto hits = flight.Cast(_ballRadius, solids, buffer);

        std::vector<Pile::Contact> contacts;
        for (const RaycastHit& hit : hits) {
            if (hit.distance > hits.front().distance + SharedHitDepth) break;
            const int piece = _pile.IndexOf(*hit.collider);
            const float squareness = -glm::dot(hit.normal, flight.ray.direction);
            if (piece >= 0)
                contacts.push_back({piece, -hit.normal, squareness});
            else if (squareness > 0.2f)
                return 0;
        }
        return contacts.empty() ? 0 : _pile.ValueOf(contacts);
    }

    bool IsBlocked(const Flight& flight) const {
        return std::ranges::any_of(_level.GetBlockers(),
                                   [&](const auto& bar) { return Blocks(*bar, flight); });
    }

    /// A bar may turn round at any moment, so both ways that it could go have to be clear.
    bool Blocks(const Blocker& blocker, const Flight& flight) const {
        const LevelBlockerData& data = blocker.data;
        const Vec3 velocity =
            (blocker.GetPositionByT(1) - blocker.GetPositionByT(0)) / data.posHalfCycleDuration;
        const float halfLength = data.width * 2.25f;
        const float swing = std::abs(data.rotInSecEuler) * DegreesToRadians * ArrivalSeconds * halfLength;

        std::array<RaycastHit, 8> buffer;
        for (const Vec3& way : {velocity, -velocity})
            for (const RaycastHit& hit : flight.RelativeTo(way).Cast(
                     _ballRadius + BlockerClearance + swing, LayerMask::Named({layers::Obstacle}), buffer))
                if (hit.collider->Object().FindInParents<Blocker>() == &blocker &&
                    hit.distance < Flight::Before + _ballRadius)
                    return true;
        return false;
    }

    const GameController& _level;
    const Cannon& _cannon;
    const Pile _pile;
    const float _ballRadius = Scenes::FindAll<Ball>().at(0)->ballCollider->Radius();
    RandomStream& _whim;
    ShotPlan _plan;
};

}  // namespace

bool CanTap(Vec2 tap) {
    return Rect{Vec2(0), Screen::Size}.Contains(tap) && !ScreenUtils::IsInTopUnsafeArea(tap) &&
           PointerRouter::Raycast(tap).empty();
}

ShotPlan PlanShot(const GameController& level, RandomStream& whim) { return Planner(level, whim).Plan(); }

}  // namespace zb::playtest
