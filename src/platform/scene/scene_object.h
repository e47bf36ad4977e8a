#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace zb {

/// A named place in the scene's tree, with a transform and components. Main thread only.
///
/// An object owns its children and components. Nothing is freed before the end of the frame, so a plain
/// reference is good for the rest of the frame; keep a Handle for anything longer.
class SceneObject final : public Tracked {
public:
    /// A new, active object at the top of the current scene.
    static SceneObject& Create(std::string name);
    /// A new, active last child, on this object's layer.
    SceneObject& CreateChild(std::string name);
    ~SceneObject();

    /// Destroys this and everything under it at the end of the frame.
    void Destroy();
    /// Lets an object without a parent survive every scene change.
    void KeepAcrossScenes() { _kept = true; }
    bool IsKept() const { return _kept; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// This object's own switch, whatever its parents say.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Components. Outside a BuildScope, one added to an active object is created and enabled at once.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HandlersOf<T>());
        return added;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Like Find, for a component that must be there; throws otherwise.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// Looks on this object, then up through its parents.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    /// Looks on this object, then depth first through its descendants, inactive ones too.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->FindInChildren<T>();
        return found;
    }
    /// All that FindInChildren would look at, in its order.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindChild(std::string_view name) const;
    /// Becomes the last child of `parent`, or a top object of the scene for null.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Transform

    Vec3 LocalPosition() const;
    void SetLocalPosition(const Vec3& position);
    Quat LocalRotation() const;
    void SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(World().matrix[3]); }
    void SetPosition(const Vec3& position);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(const Quat& rotation);
    /// The product of the scales up the tree; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Follows the local rotation with a turn about one of the object's own axes.
    void Rotate(const Vec3& localAxis, float degrees);
    void RotateAround(const Vec3& point, const Vec3& worldAxis, float degrees);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    /// While set, the parent's movement does not move this object; its scale still applies.
    /// This is how a simulated body owns its place in the world.
    void SetOwnsWorldPose(bool owns);
    /// Changes whenever the world transform may have changed since it was last read.
    unsigned PoseVersion() const { return _poseVersion; }

private:
    friend class Lifecycle;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    static SceneObject& CreateUnder(SceneObject* parent, std::string name);
    SceneObject(SceneObject* parent, std::string name);

    void Attach(std::unique_ptr<Component> component, std::uint8_t handlers);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const auto& child : _children) child->Collect(all);
    }

    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    const WorldPose& World() const {
        if (_worldIsStale) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void InvalidateWorld();
    /// The object that `_position` and `_rotation` are relative to; null for the world.
    const SceneObject* PoseFrame() const { return _ownsWorldPose ? nullptr : _parent; }

    std::string _name;
    std::string _tag;
    SceneObject* _parent;
    Siblings _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    mutable WorldPose _world;
    mutable bool _worldIsStale = true;
    unsigned _poseVersion = 0;

    Layer _layer;
    bool _active = true;
    bool _activeInHierarchy;
    bool _ownsWorldPose = false;
    bool _kept = false;
};

}  // namespace zb
