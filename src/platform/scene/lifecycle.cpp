/*
 * Takes components through creation, enabling, their frame handlers and destruction, and keeps the
 * lists that say who is called when. Adding a component or flipping its switch ends in Refresh,
 * where Create comes first and Switch then brings the live flag in line with its conditions.
 * DestroyLater only queues a handle; DestroyDoomed runs the last handlers and frees the memory.
 * Handlers may add, switch or doom components while a list is being walked, and the loops allow
 * for that.
 */
#include "platform/scene/lifecycle.h"

#include "platform/core/errors.h"
#include "platform/scene/routine_scheduler.h"

namespace zb {
namespace {

using ComponentList = std::vector<Handle<Component>>;

int buildDepth = 0;
std::vector<Component*> beingBuilt;
// Handles rather than pointers, since a component may be freed while it is still listed.
ComponentList awaitingFirstFrame, stepped, framed, lateFramed, doomedComponents;
std::vector<Handle<SceneObject>> doomedObjects;

}  // namespace

std::vector<std::unique_ptr<SceneObject>>& Lifecycle::Roots() {
    // Emptied by the engine's shutdown and never destroyed: after a fatal error no handler should run.
    static auto* const roots = new std::vector<std::unique_ptr<SceneObject>>;
    return *roots;
}

void Lifecycle::Adopt(Component& component) {
    if (buildDepth > 0) return beingBuilt.push_back(&component);
    component._built = true;
    Refresh(component);
}

void Lifecycle::BeginBuild() { ++buildDepth; }

void Lifecycle::EndBuild() {
    if (--buildDepth > 0) return;
    // Taken out first, because the handlers that Refresh runs may open a build of their own.
    const auto built = std::exchange(beingBuilt, {});
    // Marked in a pass of their own: a handler may reach a component further down the list, and
    // Create passes over what isn't marked.
    for (Component* component : built) component->_built = true;
    // A build that is left by an exception runs no handlers on its half-made objects.
    if (std::uncaught_exceptions() == 0) Refresh(built);
}

void Lifecycle::Refresh(std::span<Component* const> components) {
    // Two passes, so that an OnEnable can count on the OnCreate of components later in the batch.
    for (Component* component : components) Create(*component);
    for (Component* component : components) Switch(*component);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    Switch(component);
}

void Lifecycle::Create(Component& component) {
    if (component._created || component._destroyed || !component._built) return;
    if (!component.Object().IsActiveInHierarchy()) return;
    // Set before the handler, which may come back here through SetEnabled and must not be run
    // twice.
    component._created = true;
    if (component._handlers & Component::Step) stepped.emplace_back(component);
    if (component._handlers & Component::Frame) framed.emplace_back(component);
    if (component._handlers & Component::LateFrame) lateFramed.emplace_back(component);
    Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Switch(Component& component) {
    const bool live = component._created && component._enabled && !component._destroyed &&
                      component.Object().IsActiveInHierarchy();
    if (live == component._live) return;
    // Set before the handler: if OnEnable disables its own component, the nested call finds it
    // live and runs OnDisable at once.
    component._live = live;
    // Switched off and on again before its first frame, a component is queued twice; _started
    // keeps OnFirstFrame to one call.
    if (live && !component._started) awaitingFirstFrame.emplace_back(component);
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

bool Lifecycle::Ready(Component& component) {
    if (component._live && !component._started) {
        component._started = true;
        Guarded([&] { component.OnFirstFrame(); });
    }
    return component._live;
}

void Lifecycle::RunFirstFrameHandlers() {
    // By index, here and below: handlers add to the lists.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i)
        if (Component* component = awaitingFirstFrame[i].Get()) Ready(*component);
    awaitingFirstFrame.clear();
}

void Lifecycle::RunHandlers(ComponentList& components, void (Component::*handler)()) {
    RunFirstFrameHandlers();
    std::erase_if(components, [](const auto& component) { return !component; });
    // The count is fixed up front: components that a handler creates join the end of the list and
    // wait for the next run.
    for (std::size_t i = 0, known = components.size(); i < known; ++i)
        if (Component& component = *components[i]; Ready(component)) Guarded([&] { (component.*handler)(); });
}

void Lifecycle::RunStepHandlers() { RunHandlers(stepped, &Component::OnStep); }
void Lifecycle::RunFrameHandlers() { RunHandlers(framed, &Component::OnFrame); }
void Lifecycle::RunLateFrameHandlers() { RunHandlers(lateFramed, &Component::OnLateFrame); }

template <class Call>
void Lifecycle::NotifyAll(Call call) {
    std::vector<Component*> all;
    for (const auto& root : Roots()) root->Collect(all);
    for (Component* component : all)
        if (component->_live) Guarded([&] { call(*component); });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    NotifyAll([=](Component& c) { c.OnFocus(hasFocus); });
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAll([=](Component& c) { c.OnPause(paused); });
}

void Lifecycle::NotifyQuit() {
    NotifyAll([](Component& c) { c.OnQuit(); });
}

template <class Call>
void Lifecycle::NotifyObject(const SceneObject& object, std::uint8_t requiredHandlers, Call call) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // With 0 required, everyone passes. CollisionStay is 8, so a component with handlers 10
        // passes and one with 2 is skipped.
        if ((component._handlers & requiredHandlers) == requiredHandlers && Ready(component))
            Guarded([&] { call(component); });
    }
}

void Lifecycle::NotifyCollisionBegin(const SceneObject& object, const Collision& collision) {
    NotifyObject(object, 0, [&](Component& c) { c.OnCollisionBegin(collision); });
}

void Lifecycle::NotifyCollisionStay(const SceneObject& object, const Collision& collision) {
    NotifyObject(object, Component::CollisionStay, [&](Component& c) { c.OnCollisionStay(collision); });
}

void Lifecycle::NotifyCollisionEnd(const SceneObject& object, const Collision& collision) {
    NotifyObject(object, 0, [&](Component& c) { c.OnCollisionEnd(collision); });
}

void Lifecycle::NotifyTriggerBegin(const SceneObject& object, Collider& other) {
    NotifyObject(object, 0, [&](Component& c) { c.OnTriggerBegin(other); });
}

void Lifecycle::NotifyTriggerEnd(const SceneObject& object, Collider& other) {
    NotifyObject(object, 0, [&](Component& c) { c.OnTriggerEnd(other); });
}

void Lifecycle::DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::End(std::span<Component* const> components) {
    for (Component* component : components) {
        component->_destroyed = true;
        component->StopAllRoutines();
        Switch(*component);
    }
    // A second loop, so that the whole batch is disabled before the first OnDestroy. Clearing the
    // flag keeps that call from coming twice.
    for (Component* component : components)
        if (std::exchange(component->_created, false)) Guarded([&] { component->OnDestroy(); });
}

void Lifecycle::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Swapped out, because handlers may doom more while this round runs; the outer loop takes
        // those up next.
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // A handler may add components to what is being destroyed; those end too, in the next round.
        std::vector<Component*> ending;
        do {
            ending.clear();
            for (const auto& component : components)
                if (component) ending.push_back(component.Get());
            for (const auto& object : objects)
                if (object) object->Collect(ending);
            // Drops what an earlier pass has ended, so the loop stops once a pass finds nothing
            // new. A component doomed both alone and with its object may still be listed twice,
            // which End tolerates.
            std::erase_if(ending, [](const Component* component) { return component->_destroyed; });
            End(ending);
        } while (!ending.empty());

        // Ended routines are freed while their hosts still exist, as the destructors of their
        // variables may use them.
        RoutineScheduler::Sweep();
        for (const auto& handle : components)
            if (const Component* component = handle.Get())
                std::erase_if(component->Object()._components, [=](auto& c) { return c.get() == component; });
        for (const auto& object : objects)
            if (object) object->Unlink();
    }
    // Needed even if nothing was doomed: routines also end by themselves.
    RoutineScheduler::Sweep();
}

}  // namespace zb
