#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <vector>

#include "platform/physics/collision.h"

namespace zb {

/// Which colliders touch, from one step to the next, and the notices that follow from that.
class Touches {
public:
    // During a step. Of several reports about one pair, the first counts.

    void AddOverlap(const Actor& a, const Actor& b);
    void AddContact(const btPersistentManifold& manifold);

    /// After the step: all that ended, then all that began or goes on, each in the order of the colliders'
    /// ages. A pair that sleeps stays touching but gets no notice; one whose collider is gone ends without
    /// one.
    void Deliver();

private:
    struct Side {
        Handle<Collider> collider;
        Handle<RigidBody> body;
    };

    struct Touch {
        Side a, b;
        Vec3 point{0};
        /// Both are as `a` sees them.
        Vec3 normal{0};
        Vec3 relativeVelocity{0};
        bool isOverlap = false;
        bool isAwake = false;
    };

    /// A key, and the place of its touch in the list.
    using Entry = std::pair<std::uint64_t, std::size_t>;

    struct Record {
        std::vector<Touch> touches;
        std::vector<Entry> byKey;
    };

    enum class Phase { Begin, Stay, End };

    Touch& Add(const Actor& a, const Actor& b);
    /// Calls `visit` with each touch of `record` and whether `other` has it too.
    template <class Visit>
    static void Compare(const Record& record, const Record& other, Visit visit);
    static void Notify(const Touch& touch, Phase phase);
    static void NotifySide(const Touch& touch, Phase phase, const Side& self, const Side& other, float sign);

    Record _now;
    Record _before;
};

}  // namespace zb
