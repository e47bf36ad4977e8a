#pragma once

#include <concepts>
#include <cstdint>

#include "platform/core/handle.h"
#include "platform/scene/routine.h"

namespace zb {

class Collider;
class SceneObject;
struct Collision;

/// A piece of behaviour on a scene object, made with SceneObject::Add. Main thread only.
///
/// Its life: created, enabled, first frame, ..., disabled, destroyed. It is created when its object is
/// first active, and not before the builder that made it has finished (see BuildScope), so its references
/// are set by then. Object() is not available in the constructor. An exception ends only its handler.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its hierarchy: true from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. An inactive object can't host one: that logs an error.
    RoutineHandle StartRoutine(Routine routine);
    /// Leaves a routine of another host alone.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step, frame or contact call.
    virtual void OnFirstFrame() {}
    /// Before each physics step is simulated.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After the frame's routines and tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Everything that is destroyed along with this is still there.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Contacts go to the components on the body's object and, if that is another one, on the collider's.
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionEnd(const Collision&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    /// The handlers that come often enough to be worth skipping where a class does not override them.
    enum Handler : std::uint8_t { Step = 1, Frame = 2, LateFrame = 4, CollisionStay = 8 };

    template <class T>
    static constexpr std::uint8_t HandlersOf() {
        using Inherited = void (Component::*)();
        using InheritedContact = void (Component::*)(const Collision&);
        // An override has another class in its type, or can't be named from here at all.
        // clang-format off
        return (requires { { &T::OnStep } -> std::same_as<Inherited>; } ? 0 : Step) |
               (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0 : Frame) |
               (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0 : LateFrame) |
               (requires { { &T::OnCollisionStay } -> std::same_as<InheritedContact>; } ? 0 : CollisionStay);
        // clang-format on
    }

    SceneObject* _object = nullptr;
    std::uint8_t _handlers = 0;
    bool _enabled = true;
    bool _built = false;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hostsRoutines = false;
};

}  // namespace zb
