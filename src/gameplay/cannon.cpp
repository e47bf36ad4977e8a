/*
 * Turns the pointer position into a target, the target into a launch direction, and that into a
 * ball fired after a short delay. Targeting tries the object layers first and the bounding plane
 * second; SetPlaneBounds supplies both, and has to run again when the objects change to another
 * stage's. Balls go round in a circle: taken from the front of the pool, launched and listed with
 * the level controller, then recycled to the back of the pool through OnBallDestroyed.
 */
#include "gameplay/cannon.h"

#include "foundation/haptics/haptic_manager.h"
#include "foundation/routines/delayed_worker.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/ball.h"
#include "gameplay/display/sliding_text_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/world_names.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace zb {
namespace {

constexpr float MaxTargetDistance = 100;
// Seen from behind, the true direction would hardly move the barrel.
constexpr float SwingExaggeration = 5;
constexpr float BarrelLift = 0.7f;

GameController& Level() { return ServiceLocator::Get<GameController>(); }

}  // namespace

void Cannon::SetPlaneBounds(const std::vector<Handle<BaseObject>>& objects,
                            const std::vector<Handle<Table>>& tables) {
    _boundingPlane = BoundingPlane(objects, tables);
    _targetLayerMask = LayerMask::Named({layers::BreakableCollider, layers::ObjectCollider});
}

std::optional<Vec3> Cannon::TryGetTarget(Vec2 screenPoint) const {
    const Ray ray = mainCamera->ScreenPointToRay(screenPoint);
    const auto onObject = TryRayCastToObject(ray);
    return onObject ? onObject : TryRayCastToPlane(ray);
}

std::optional<Vec3> Cannon::TryRayCastToObject(const Ray& ray) const {
    const auto hit = Physics::Raycast(ray, MaxTargetDistance, _targetLayerMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Solves the flight equation for the elevation, with x the level distance and y the height
// difference. For speed 20, gravity 10, x 20 and y 0, the discriminant is 160000 - 40000 = 120000
// and its root about 346. The low arc is then atan2(54, 200), about 15 degrees, and the high arc
// atan2(746, 200), about 75.
std::optional<Vec3> Cannon::TryCalculateBallisticVelocity(const Vec3& a, const Vec3& b, float initialSpeed,
                                                          bool highArc) {
    constexpr float Tolerance = 0.00001f;
    const Vec3 across{b.x - a.x, 0, b.z - a.z};
    const float x = glm::length(across);
    const float y = b.y - a.y;
    const float g = std::abs(Physics::Gravity.y);
    const float v2 = initialSpeed * initialSpeed;
    const float discriminant = v2 * v2 - g * (g * x * x + 2 * y * v2);
    // `across` is divided by x below, so x must not be zero. A negative discriminant means that
    // this speed can't reach the target.
    if (x <= Tolerance || discriminant <= -Tolerance) return std::nullopt;

    // The check above lets a slightly negative value through, whose square root would be NaN. At
    // zero the two arcs are one.
    const float root = std::sqrt(std::max(discriminant, 0.0f));
    const float elevation = std::atan2(highArc ? v2 + root : v2 - root, g * x);
    return across / x * std::cos(elevation) + axis::Up * std::sin(elevation);
}

std::optional<Vec3> Cannon::DirectionTo(const Vec3& target) const {
    return TryCalculateBallisticVelocity(spawnTransform->Position(), target, BallSpeed);
}

void Cannon::LookAtTarget() {
    const auto target = TryGetTarget(Input::PointerPosition());
    // With no target, or one out of reach, the barrel keeps its last rotation.
    if (const auto d = target ? DirectionTo(*target) : std::nullopt)
        rootTransform->SetRotation(LookRotation({d->x * SwingExaggeration, d->y + BarrelLift, d->z}));
}

bool Cannon::TryShoot() {
    const auto target = TryGetTarget(Input::PointerPosition());
    if (!target) {
        const float height = mainCamera->ScreenToViewportPoint(Input::PointerPosition()).y;
        ServiceLocator::Get<SlidingTextController>().Play(height, SlidingTextContentType::TapOnTable);
        return false;
    }
    const auto direction = DirectionTo(*target);
    // Here something was aimed at but is out of reach, so the shot is refused without the hint.
    if (!direction) return false;

    // During the delay the ball is not yet among the live balls, so the blocker keeps the level
    // from being decided. Launch lets go of it only after listing the ball, which leaves no gap
    // between the two.
    Level().IncreaseEndBlocker();
    // The direction is copied, so the ball flies to where the pointer was at the release, even if
    // the pointer moves during the delay.
    const auto launch = [this, direction] { Launch(*direction); };
    DelayedWorker::CallAfter(LaunchDelay, launch, LifeType::Scene);
    animator->Play("CannonRigPreshoot");
    return true;
}

void Cannon::Launch(const Vec3& direction) {
    HapticManager::PlayEmphasis(1, 1);
    shootParticle->Play();
    ServiceLocator::Get<AudioHelper>().PlaySfx(AudioType::CannonShoot);

    Ball& ball = GetBallFromPool();
    ball.Object().SetPosition(spawnTransform->Position());
    ball.Object().SetActive(true);
    ball.SetMass(BallMass);
    ball.Shoot(direction, BallSpeed);
    Level().AddToLiveBalls(ball);
    Level().DecreaseEndBlocker();
}

void Cannon::InitializeBallPool(int ballPoolSize) {
    _ballPool.clear();
    for (int i = 0; i < ballPoolSize; ++i) _ballPool.push_back(CreateBall());
}

Ball& Cannon::CreateBall() {
    auto& ball = ballTemplate.Instantiate().Get<Ball>();
    ball.Object().SetPosition(spawnTransform->Position());
    ball.Initialize(*this);
    ball.Recycle();
    return ball;
}

// The pool size is no limit on the balls in flight: an empty pool yields a new ball, which joins
// the pool once it comes back through OnBallDestroyed.
Ball& Cannon::GetBallFromPool() {
    if (_ballPool.empty()) return CreateBall();
    Ball& ball = *_ballPool.front();
    _ballPool.pop_front();
    return ball;
}

void Cannon::OnBallDestroyed(Ball& ball) {
    ball.Recycle();
    _ballPool.push_back(ball);
    Level().RemoveFromLiveBalls(ball);
}

void Cannon::PrewarmBalls() { StartRoutine(PrewarmBallsRoutine()); }

Routine Cannon::PrewarmBallsRoutine() {
    // The ball is out of the pool while it is shown, so a shot fired in these two frames gets a
    // different one.
    const Handle<Ball> ball = GetBallFromPool();
    ball->Object().SetActive(true);
    co_await NextFrame();
    co_await NextFrame();
    ball->Object().SetActive(false);
    _ballPool.push_back(ball);
}

}  // namespace zb
