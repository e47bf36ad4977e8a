#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/physics/dynamics.h"
#include "platform/physics/touches.h"

namespace zb {

/// The actors, the simulation that they are in, and the order of a step. What Physics is a front for.
class World final : private btOverlapFilterCallback {
public:
    static World& Get();

    void SetLayersCollide(Layer a, Layer b, bool collide);

    /// In the order in which they came.
    const std::vector<Actor*>& Actors() const { return _actors; }
    void Enrol(Actor& actor);
    void Dismiss(Actor& actor);
    void AttachLater(Collider& collider) { _unattached.emplace_back(collider); }

    /// Catches up with all that was done to bodies, colliders and their objects.
    void Sync();
    void Simulate();

    // For actors. All but Insert do nothing to one that is not in the simulation.

    /// Without a layer it meets nothing.
    void Insert(Actor& actor, std::optional<Layer> layer);
    void Extract(Actor& actor);
    void Moved(Actor& actor);
    /// Wakes whatever may be resting on it.
    void WakeAround(const Actor& actor);

private:
    World();

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    static void ExaminePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info);
    void GatherContacts();

    Dynamics _dynamics;
    Touches _touches;
    std::vector<Actor*> _actors;
    std::vector<Handle<Collider>> _unattached;
    /// For each layer, those that it meets.
    std::array<LayerMask, 32> _masks;
    /// Whether anything came, went or was moved since the last step.
    bool _isDisturbed = false;
};

}  // namespace zb
