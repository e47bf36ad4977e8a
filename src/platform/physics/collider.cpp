/*
 * Ties a collider to the physics actor that stands for it, either its body's or one of its own.
 * Switching between solid and trigger drops the actor at once and queues the collider with the
 * world, and Attach picks the next one. A new center or size only refits the present actor;
 * without one, the value is just stored.
 */
#include "platform/physics/collider.h"

#include "platform/core/log.h"
#include "platform/physics/actor.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/world.h"

namespace zb {

Collider::Collider(Geometry geometry) : _geometry(std::move(geometry)) {}

Collider::~Collider() = default;

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    if (_actor) _actor->Refit();
}

void Collider::SetExtents(const Vec3& size) {
    _geometry.size = size;
    if (_actor) _actor->Refit();
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reattach();
}

RigidBody* Collider::Body() const { return Object().FindInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    Shape shape;
    shape.Set(_geometry, Object().WorldScale());
    btVector3 min, max;
    shape.Get().getAabb(ToBullet(Pose{Object().TransformPoint(_center), Object().Rotation()}), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Collider::Reattach() {
    // This must come before the reset: `_actor` may point at `_ownActor`, which the next line
    // destroys.
    if (Actor* actor = std::exchange(_actor, nullptr)) actor->SetCollider(nullptr);
    _ownActor.reset();
    if (IsActiveAndEnabled()) World::Get().AttachLater(*this);
}

void Collider::Attach() {
    if (_actor || !IsActiveAndEnabled()) return;
    RigidBody* body = Body();
    if (body && !body->IsActiveAndEnabled()) body = nullptr;
    if (body && !_isTrigger) {
        if (Actor& actor = body->GetActor(); !actor.GetCollider()) {
            _actor = &actor;
            return actor.SetCollider(this);
        }
        // On a kinematic body, a further solid collider goes on to get its own actor, as a trigger
        // does.
        if (!body->IsKinematic())
            return Log::Error("The simulated body \"{}\" has more than one solid collider.",
                              body->Object().Name());
    }
    _ownActor = std::make_unique<Actor>(*this, body);
    _actor = _ownActor.get();
    _actor->Enter();
}

}  // namespace zb
