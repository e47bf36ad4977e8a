#pragma once

#include <deque>
#include <optional>

#include "gameplay/bounding_plane.h"
#include "platform/scene/object_template.h"

namespace zb {

class Animator;
class Ball;
class Camera;
class ParticleSystem;

/// Turns the pointer into shots, and owns the level's balls. The level controller drives it.
class Cannon final : public Component {
public:
    static constexpr float BallSpeed = 180;
    static constexpr float BallMass = 1.5f;
    /// From the release to the ball leaving the muzzle.
    static constexpr float LaunchDelay = 1.0f / 30;

    Handle<Camera> mainCamera;
    /// Its root carries a Ball.
    ObjectTemplate ballTemplate;
    /// The pivot that aiming turns. The barrel looks along its z, raised by about 35 degrees while aiming.
    Handle<SceneObject> rootTransform;
    /// Where balls start.
    Handle<SceneObject> spawnTransform;
    /// Has the state "CannonRigPreshoot".
    Handle<Animator> animator;
    Handle<ParticleSystem> shootParticle;

    void InitializeBallPool(int ballPoolSize);
    /// Shows a ball for two frames, so that the first shot does not pay for its first display.
    void PrewarmBalls();
    void SetPlaneBounds(const std::vector<Handle<BaseObject>>& objects,
                        const std::vector<Handle<Table>>& tables);

    void LookAtTarget();
    /// Whether the shot was accepted; its ball follows after LaunchDelay.
    bool TryShoot();
    void OnBallDestroyed(Ball& ball);

    /// The spot that a finger at that point of the screen aims at.
    std::optional<Vec3> TryGetTarget(Vec2 screenPoint) const;
    /// The unit direction in which to throw from `a` to pass through `b`; nothing if `b` is out of reach, or
    /// straight above or below.
    static std::optional<Vec3> TryCalculateBallisticVelocity(const Vec3& a, const Vec3& b, float initialSpeed,
                                                             bool highArc = false);

private:
    std::optional<Vec3> TryRayCastToObject(const Ray& ray) const;
    std::optional<Vec3> TryRayCastToPlane(const Ray& ray) const { return _boundingPlane.TryCast(ray); }
    std::optional<Vec3> DirectionTo(const Vec3& target) const;
    void Launch(const Vec3& direction);

    Ball& CreateBall();
    Ball& GetBallFromPool();
    Routine PrewarmBallsRoutine();

    BoundingPlane _boundingPlane;
    LayerMask _targetLayerMask;
    std::deque<Handle<Ball>> _ballPool;
};

}  // namespace zb
