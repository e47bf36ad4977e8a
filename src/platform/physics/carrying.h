#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <span>
#include <vector>

namespace zb {

class Actor;

/// Helps a pile to stay on a moving kinematic body, which friction alone doesn't quite manage: a pile that
/// starts on one, or under which one starts to turn, takes its velocity, and a pile that turns with one is
/// bent onto its circle.
class Carrying {
public:
    void BeforeSolving(std::span<btPersistentManifold* const> manifolds);
    void AfterMoving();

private:
    struct Rider {
        Actor* actor;
        /// Towards the axis; zero for one that isn't turning with its carrier.
        btVector3 acceleration{0, 0, 0};
    };

    void FindRiders(std::span<btPersistentManifold* const> manifolds);
    void Board(Actor& actor, const Actor& support);

    std::vector<Rider> _riders;
};

}  // namespace zb
