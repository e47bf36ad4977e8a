/*
 * Runs the physics step on top of Bullet: it brings actors up to date, steps the simulation if
 * there is a reason to, and passes what touched on to Touches. Bullet calls back into it twice,
 * first to ask whether two proxies may pair up, then to examine each pair whose bounds meet.
 * Inserting, extracting and moving actors set a shared flag that makes the next step run.
 */
#include "platform/physics/world.h"

#include "platform/physics/actor.h"
#include "platform/physics/proximity.h"

namespace zb {

World& World::Get() {
    // Never destroyed, like the scene's objects, whose actors refer to it.
    static auto* const world = new World;
    return *world;
}

World::World() : _dynamics(ExaminePair) {
    _masks.fill(LayerMask::All());
    _dynamics.getPairCache()->setOverlapFilterCallback(this);
}

void World::SetLayersCollide(Layer a, Layer b, bool collide) {
    LayerMask &maskA = _masks[static_cast<std::size_t>(a)], &maskB = _masks[static_cast<std::size_t>(b)];
    // The masks are kept symmetric, so looking at one side is enough, and flipping the bits below
    // is sure to set the wanted state.
    if (maskA.Contains(b) == collide) return;
    maskA.bits ^= LayerMask::Of(b).bits;
    // For a layer with itself, a second flip would undo the first.
    if (a != b) maskB.bits ^= LayerMask::Of(a).bits;
    // Bullet keeps the group and mask given at insertion, so an actor has to leave and be inserted
    // again to get the new ones.
    for (Actor* actor : _actors) Extract(*actor);
}

void World::Enrol(Actor& actor) { _actors.push_back(&actor); }

void World::Dismiss(Actor& actor) {
    Extract(actor);
    // Resets the simulation when the last enrolled actor goes, but not when the actor was not
    // enrolled.
    if (std::erase(_actors, &actor) > 0 && _actors.empty()) _dynamics.Reset();
}

void World::Insert(Actor& actor, std::optional<Layer> layer) {
    const LayerMask group = layer ? LayerMask::Of(*layer) : LayerMask{};
    const LayerMask mask = layer ? _masks[static_cast<std::size_t>(*layer)] : LayerMask{};
    _dynamics.addRigidBody(&actor, static_cast<int>(group.bits), static_cast<int>(mask.bits));
    actor.forceActivationState(actor.IsKinematic() ? ISLAND_SLEEPING : ACTIVE_TAG);
    actor.Wake();
    _isDisturbed = true;
}

void World::Extract(Actor& actor) {
    if (!actor.isInWorld()) return;
    // Must come before the removal, which takes away the proxy whose bounds and mask the search
    // needs.
    WakeAround(actor);
    _dynamics.removeRigidBody(&actor);
    _isDisturbed = true;
}

void World::Moved(Actor& actor) {
    if (!actor.isInWorld()) return;
    // Refreshes the bounds first, so that the search below looks around the new place.
    _dynamics.updateSingleAabb(&actor);
    if (actor.IsKinematic()) WakeAround(actor);
    _isDisturbed = true;
}

void World::WakeAround(const Actor& actor) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            // The bounds test does not filter by layer, so that is done here.
            if (proxy->m_collisionFilterGroup & mask) Actor::Of(proxy).Wake();
            return true;
        }
        int mask = 0;
    };
    const btBroadphaseProxy* proxy = actor.getBroadphaseHandle();
    // Nothing rests on a trigger, so its coming and going wakes nobody.
    if (!proxy || actor.IsTrigger()) return;
    Waker waker;
    waker.mask = proxy->m_collisionFilterMask;
    _dynamics.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

bool World::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // One direction is enough as the masks are symmetric. An actor without a layer has zero for
    // both and fails here.
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
    const Actor &a = Actor::Of(first), &b = Actor::Of(second);
    if (a.Body() == b.Body()) return false;  // Parts of one body, or scenery both.
    // Two kinematic actors cannot push each other, so their pair matters only if one is a trigger.
    return a.IsTrigger() || b.IsTrigger() || !a.IsKinematic() || !b.IsKinematic();
}

void World::ExaminePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                        const btDispatcherInfo& info) {
    const Actor &a = Actor::Of(pair.m_pProxy0), &b = Actor::Of(pair.m_pProxy1);
    // Solid pairs get Bullet's usual contacts; pairs with a trigger are merely tested for overlap,
    // so nothing is pushed.
    if (!a.IsTrigger() && !b.IsTrigger())
        return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (Overlap(a, b)) Get()._touches.AddOverlap(a, b);
}

void World::Sync() {
    for (const Handle<Collider>& collider : _unattached)
        if (collider) collider->Attach();
    _unattached.clear();
    for (Actor* actor : _actors) actor->Sync();
}

void World::Simulate() {
    Sync();
    // Read after Sync, whose insertions and moves must count for this step. What is disturbed from
    // here on counts for the next.
    bool isLively = std::exchange(_isDisturbed, false);
    for (Actor* actor : _actors) isLively |= actor->BeforeStep();
    if (isLively) {
        _dynamics.Step();
        GatherContacts();
    }
    for (Actor* actor : _actors) actor->AfterStep();
    // Without a step nothing was gathered, and delivering the empty record would end every touch.
    if (isLively) _touches.Deliver();
}

void World::GatherContacts() {
    // Swept manifolds go first because Touches keeps the first report of a pair.
    for (const btPersistentManifold* manifold : _dynamics.SweptManifolds()) _touches.AddContact(*manifold);
    for (const btPersistentManifold* manifold : _dynamics.Manifolds()) _touches.AddContact(*manifold);
}

}  // namespace zb
