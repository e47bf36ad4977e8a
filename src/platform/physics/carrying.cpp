/*
 * Lets bodies ride on moving kinematic actors without lagging or sliding outwards on a turn.
 * BeforeSolving finds the riders through their contacts and adjusts their velocities; AfterMoving
 * adds the curve of the path and forgets them all. The two belong together in each step, as a
 * `carrier` left set would keep its actor from boarding again.
 */
#include "platform/physics/carrying.h"

#include "platform/core/frame_time.h"
#include "platform/physics/actor.h"

namespace zb {
namespace {

constexpr float Step = Time::FixedDeltaTime;
/// A body whose velocity is further than this from its carrier's was hit, and is left to itself.
constexpr float LargestSlip = 0.3f;

}  // namespace

void Carrying::BeforeSolving(std::span<btPersistentManifold* const> manifolds) {
    FindRiders(manifolds);
    for (auto& [actor, acceleration] : _riders) {
        const Actor& carrier = *actor->carrier;
        const btVector3& spin = carrier.getAngularVelocity();
        const btVector3 carried = carrier.getVelocityInLocalPoint(actor->getCenterOfMassPosition() -
                                                                  carrier.getCenterOfMassPosition());
        const bool setsOff = actor->isFresh || carrier.startsTurning;
        if (setsOff) {
            actor->setLinearVelocity(carried);
            actor->setAngularVelocity(spin);
        }
        // The acceleration towards the axis, from the turning part of the velocity alone. With a
        // spin of 2 at a radius of 3, that part is 6 and this is 12.
        const btVector3 inward = spin.cross(carried - ToBullet(carrier.kinematicVelocity));
        // A body that sets off already has the right velocity; the others still have the last
        // step's, which must be bent round.
        const btVector3 velocity = actor->getLinearVelocity() + (setsOff ? 0 : Step) * inward;
        if (velocity.distance2(carried) > LargestSlip * LargestSlip) continue;
        actor->setLinearVelocity(velocity);
        acceleration = inward;
    }
}

void Carrying::AfterMoving() {
    for (const auto& [actor, acceleration] : _riders) {
        // The velocity alone moves it along the tangent; half the acceleration times the step
        // squared brings it back onto the circle.
        actor->translate(acceleration * (Step * Step / 2));
        actor->carrier = nullptr;
    }
    _riders.clear();
}

void Carrying::FindRiders(std::span<btPersistentManifold* const> manifolds) {
    // Repeated until nobody new boards, since the contact of an upper crate may be listed before
    // that of the crate beneath it.
    std::size_t known = 0;
    do {
        known = _riders.size();
        for (const btPersistentManifold* manifold : manifolds) {
            if (manifold->getNumContacts() == 0) continue;
            Actor &a = Actor::Of(manifold->getBody0()), &b = Actor::Of(manifold->getBody1());
            Board(a, b);
            Board(b, a);
        }
    } while (_riders.size() > known);
}

void Carrying::Board(Actor& actor, const Actor& support) {
    // A resting kinematic actor carries nobody. A support that rides itself passes on its own
    // carrier.
    const Actor* carrier = support.IsKinematic() && support.isActive() ? &support : support.carrier;
    if (!carrier || actor.carrier || actor.IsKinematic()) return;
    actor.carrier = carrier;
    _riders.push_back({&actor});
}

}  // namespace zb
