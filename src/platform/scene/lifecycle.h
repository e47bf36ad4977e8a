#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zb {

/// Owns the top objects and calls every component's handlers. For the engine layer only.
class Lifecycle {
public:
    static std::vector<std::unique_ptr<SceneObject>>& Roots();

    /// Takes in a component that was just added to its object.
    static void Adopt(Component& component);
    static void BeginBuild();
    static void EndBuild();
    /// Creates, enables or disables, to match the components' switches and their objects' activity.
    static void Refresh(std::span<Component* const> components);
    static void Refresh(Component& component);

    static void RunFirstFrameHandlers();
    static void RunStepHandlers();
    static void RunFrameHandlers();
    static void RunLateFrameHandlers();

    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void NotifyCollisionBegin(const SceneObject& object, const Collision& collision);
    static void NotifyCollisionStay(const SceneObject& object, const Collision& collision);
    static void NotifyCollisionEnd(const SceneObject& object, const Collision& collision);
    static void NotifyTriggerBegin(const SceneObject& object, Collider& other);
    static void NotifyTriggerEnd(const SceneObject& object, Collider& other);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    /// The one point of the frame at which objects, components and routines are freed.
    static void DestroyDoomed();

private:
    static void Create(Component& component);
    static void Switch(Component& component);
    /// Gives a component its first-frame call if that is still due; says whether it may be called now.
    static bool Ready(Component& component);
    static void RunHandlers(std::vector<Handle<Component>>& components, void (Component::*handler)());
    template <class Call>
    static void NotifyAll(Call call);
    template <class Call>
    static void NotifyObject(const SceneObject& object, std::uint8_t requiredHandlers, Call call);
    static void End(std::span<Component* const> components);
};

}  // namespace zb
