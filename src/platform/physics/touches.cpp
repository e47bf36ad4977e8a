/*
 * Turns the contacts and overlaps of a step into begin, stay and end notices for scene objects.
 * During the step, pairs pile up in `_now` under a key that is the same whichever collider comes
 * first. Deliver then sorts them, compares them with `_before`, sends the notices and makes the
 * present record the former one.
 */
#include "platform/physics/touches.h"

#include "platform/physics/actor.h"
#include "platform/scene/lifecycle.h"

namespace zb {
namespace {

// Bullet's manifolds also hold points that are still apart, so a manifold alone does not mean a
// touch.
constexpr float TouchingDistance = 0.02f;

const btManifoldPoint* FirstTouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < TouchingDistance || point.getAppliedImpulse() > 0) return &point;
    }
    return nullptr;
}

}  // namespace

Touches::Touch& Touches::Add(const Actor& a, const Actor& b) {
    // The lower number goes into the upper half, so colliders 7 and 3 give 3 << 32 | 7 in either
    // order, and sorting by key goes by the older collider first.
    const auto [older, younger] = std::minmax(a.colliderNumber, b.colliderNumber);
    const std::uint64_t key = std::uint64_t{older} << 32 | younger;
    _now.byKey.emplace_back(key, _now.touches.size());
    // The reference holds until the next Add, which may move the list; entries therefore store an
    // index.
    return _now.touches.emplace_back(Touch{{a.GetCollider(), a.Body()}, {b.GetCollider(), b.Body()}});
}

void Touches::AddOverlap(const Actor& a, const Actor& b) { Add(a, b).isOverlap = true; }

void Touches::AddContact(const btPersistentManifold& manifold) {
    const btManifoldPoint* point = FirstTouchingPoint(manifold);
    if (!point) return;
    const Actor &a = Actor::Of(manifold.getBody0()), &b = Actor::Of(manifold.getBody1());
    Touch& touch = Add(a, b);
    touch.point = FromBullet(point->m_positionWorldOnB);
    touch.normal = FromBullet(point->m_normalWorldOnB);
    // Contacts are gathered after the step, when the solver has already changed the bodies'
    // current velocities.
    touch.relativeVelocity = FromBullet(a.velocityBeforeStep - b.velocityBeforeStep);
    // Overlaps leave this false, which is why they get no Stay.
    touch.isAwake = a.isActive() || b.isActive();
}

// Walks both key lists once, side by side, so both must be sorted. With keys 2, 5 against 3, 5,
// the 2 stops at 3 and is not shared, then the 5 moves on to 5 and is.
template <class Visit>
void Touches::Compare(const Record& record, const Record& other, Visit visit) {
    auto match = other.byKey.begin();
    for (const auto& [key, place] : record.byKey) {
        while (match != other.byKey.end() && match->first < key) ++match;
        visit(record.touches[place], match != other.byKey.end() && match->first == key);
    }
}

void Touches::Deliver() {
    // Equal keys sort by place, so the first report leads its group and is the one that `unique`
    // keeps. The later touches stay in the list, but no entry leads to them.
    std::ranges::sort(_now.byKey);
    _now.byKey.erase(std::ranges::unique(_now.byKey, {}, &Entry::first).begin(), _now.byKey.end());

    Compare(_before, _now, [](const Touch& touch, bool goesOn) {
        if (!goesOn) Notify(touch, Phase::End);
    });
    Compare(_now, _before, [](const Touch& touch, bool isKnown) {
        if (!isKnown || touch.isAwake) Notify(touch, isKnown ? Phase::Stay : Phase::Begin);
    });

    std::swap(_now, _before);
    _now.touches.clear();
    _now.byKey.clear();
}

void Touches::Notify(const Touch& touch, Phase phase) {
    if (!touch.a.collider || !touch.b.collider) return;
    // The normal and velocity are stored as `a` sees them, so `b` gets both reversed.
    NotifySide(touch, phase, touch.a, touch.b, 1);
    NotifySide(touch, phase, touch.b, touch.a, -1);
}

void Touches::NotifySide(const Touch& touch, Phase phase, const Side& self, const Side& other, float sign) {
    const Collision collision{*other.collider, other.body.Get(), touch.point, touch.normal * sign,
                              touch.relativeVelocity * sign};
    const auto notify = [&](const SceneObject& object) {
        if (touch.isOverlap && phase == Phase::Begin)
            return Lifecycle::NotifyTriggerBegin(object, collision.collider);
        if (touch.isOverlap) return Lifecycle::NotifyTriggerEnd(object, collision.collider);
        switch (phase) {
            case Phase::Begin: return Lifecycle::NotifyCollisionBegin(object, collision);
            case Phase::Stay: return Lifecycle::NotifyCollisionStay(object, collision);
            case Phase::End: return Lifecycle::NotifyCollisionEnd(object, collision);
        }
    };
    const SceneObject& holder = self.collider->Object();
    // A collider may sit on another object than its body. Then both objects hear of it, the body's
    // first; if they are the same, it is told once.
    if (self.body && &self.body->Object() != &holder) notify(self.body->Object());
    notify(holder);
}

}  // namespace zb
