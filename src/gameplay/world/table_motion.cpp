#include <algorithm>
#include <stdexcept>

#include "gameplay/game_controller.h"
#include "gameplay/world/table.h"
#include "platform/core/frame_time.h"
#include "platform/physics/rigid_body.h"

namespace zb {
namespace {

constexpr float StepTime = Time::FixedDeltaTime;
constexpr float StartDelay = 0.5f;

template <class Direction>
float SignOf(Direction direction, Direction positive, Direction negative) {
    if (direction != positive && direction != negative)
        throw std::out_of_range("A table's direction is unknown.");
    return direction == positive ? 1 : -1;
}

/// A run to and fro along one axis.
struct Shuttle {
    float position;
    float min;
    float max;
    float speed;
    /// 1 or -1.
    float heading;

    /// Goes one step on and gives that step's velocity. A step that would pass a limit ends on it, and turns.
    /// From a start beyond a limit it comes in at its usual speed: a jump would go through the load.
    float Advance() {
        if (position < min || position > max) heading = position > max ? -1 : 1;
        const float from = position, velocity = heading * speed, reached = from + velocity * StepTime;
        position = std::clamp(reached, std::min(min, from), std::max(max, from));
        if (position == reached) return velocity;
        heading = reached > position ? -1 : 1;
        return (position - from) / StepTime;
    }
};

}  // namespace

bool Table::IsFullSize() const { return !Object().Parent() || Object().Parent()->WorldScale() == Vec3(1); }

Vec3 Table::GetCurrentMovementVector() const {
    return {_currentHorizontalVelocity, _currentVerticalVelocity, 0};
}

Vec3 Table::GetCurrentRotationVector() const {
    return doesRotate ? axis::Up * (_currentRotationSpeed * DegreesToRadians) : Vec3(0);
}

Vec3 Table::GetTangentialVelocity(const Vec3& objectPosition) const {
    return glm::cross(GetCurrentRotationVector(), objectPosition - rb->Position());
}

void Table::OnStep() {
    _currentRotationSpeed = rotationSpeed;
    if (!doesRotate || !IsFullSize()) return;
    UpdateContactGraph();
    rb->MoveRotation(rb->Rotation() * AngleAxis(rotationSpeed * StepTime, axis::Up));
}

Routine Table::MovementRoutine() {
    co_await Until([this] { return IsFullSize(); });
    co_await Seconds(StartDelay);
    const Vec3 base = rb->Position();
    Shuttle slide{base.x, moveHorizontalMin, moveHorizontalMax, horizontalMoveSpeed};
    Shuttle lift{0, moveVerticalMin, moveVerticalMax, verticalMoveSpeed};
    if (movesHorizontal)
        slide.heading =
            SignOf(initialHorizontalDirection, HorizontalDirection::Right, HorizontalDirection::Left);
    if (movesVertical)
        lift.heading = SignOf(initialVerticalDirection, VerticalDirection::Up, VerticalDirection::Down);

    // The load is told of the short step onto a limit too, or it would hop at every turn.
    while (true) {
        if (IsFullSize()) {
            UpdateContactGraph();
            if (movesHorizontal) ChangeHorizontalVelocity(slide.Advance());
            if (movesVertical) ChangeVerticalVelocity(lift.Advance());
            rb->MovePosition({slide.position, base.y + lift.position, base.z});
        }
        co_await NextStep();
    }
}

void Table::ChangeHorizontalVelocity(float newVelocity) {
    const float old = std::exchange(_currentHorizontalVelocity, newVelocity);
    rb->SetVelocity(axis::Right * newVelocity);
    ApplyImpulseToTouchingOwners(axis::Right, newVelocity - old);
}

void Table::ChangeVerticalVelocity(float newVelocity) {
    const float old = std::exchange(_currentVerticalVelocity, newVelocity);
    rb->SetVelocity(axis::Up * newVelocity);
    ApplyImpulseToTouchingOwners(axis::Up, newVelocity - old);
}

void Table::ApplyImpulseToTouchingOwners(const Vec3& axis, float impulse) {
    if (impulse == 0) return;
    for (const IContactNodeOwner* owner : ServiceLocator::Get<GameController>().GetOwnersTouchingTable(this))
        if (auto* body = dynamic_cast<const Component&>(*owner).Object().FindInChildren<RigidBody>())
            body->AddForce(axis * (body->Mass() * impulse), ForceMode::Impulse);
}

void Table::OnFrame() {
    if (movesHorizontal && IsFullSize()) RollWheels();
    if (movesVertical) StretchPole();
}

void Table::RollWheels() {
    // By the frame, so that the cart keeps under the top, which is drawn between steps.
    const float x = rb->Object().Position().x;
    const float travel = x - std::exchange(_cartX, x).value_or(x);
    tableBottomWheels->SetPosition(tableBottomWheels->Position() + axis::Right * travel);
    for (const Handle<SceneObject>& wheel : wheelTransforms)
        wheel->Rotate(axis::Forward, travel * 360 / WheelPerimeter);
}

void Table::StretchPole() {
    const Vec3 top = tableTopBottomMarker->Position(), bottom = tableBottomNormalMarker->Position();
    poleNormalTransform->SetPosition((top + bottom) / 2.0f);
    poleNormalTransform->SetLocalScale({1, (top.y - bottom.y) / Object().WorldScale().y, 1});
}

}  // namespace zb
