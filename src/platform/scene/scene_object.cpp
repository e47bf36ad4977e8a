/*
 * Keeps a tree in which each object is owned by its parent's child list, or by Lifecycle's root
 * list if it has no parent. Position and rotation are stored relative to PoseFrame(); the world
 * pose is computed from them when read, and cached until a change marks it and the subtree as
 * stale. A change of activity first spreads through the subtree, then the affected components go
 * to Lifecycle. Reparenting has a fixed order: read the old pose, Unlink, change the parent, write
 * the pose back.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/type_name.h"
#include "platform/scene/lifecycle.h"

namespace zb {
namespace {

// An axis with a divisor of 0 gives 0 rather than infinity or NaN: (6, 4, 5) by (2, 0, 5) is (3,
// 0, 1).
Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor) {
    Vec3 result(0);
    for (int i = 0; i < 3; ++i)
        if (divisor[i] != 0) result[i] = value[i] / divisor[i];
    return result;
}

/// How much a parent's scale stretches each axis of a child that is turned by `rotation`.
Vec3 AlongAxesOf(const Quat& rotation, const Vec3& scale) {
    if (scale == Vec3(scale.x) || rotation == Quat()) return scale;
    // Turns each axis into the parent's space, scales it there and measures it. Under a scale of
    // (2, 1, 1), a child turned a quarter about the up axis gets (1, 1, 2).
    const auto stretch = [&](const Vec3& direction) { return glm::length(rotation * direction * scale); };
    return {stretch(axis::Right), stretch(axis::Up), stretch(axis::Forward)};
}

}  // namespace

SceneObject::SceneObject(SceneObject* parent, std::string name)
    : _name(std::move(name)),
      _parent(parent),
      _layer(parent ? parent->_layer : Layer::Default),
      _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateUnder(SceneObject* parent, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(parent, std::move(name)));
    Siblings& siblings = object->GetSiblings();
    return *siblings.emplace_back(std::move(object));
}

SceneObject& SceneObject::Create(std::string name) { return CreateUnder(nullptr, std::move(name)); }

SceneObject& SceneObject::CreateChild(std::string name) { return CreateUnder(this, std::move(name)); }

void SceneObject::Destroy() { Lifecycle::DestroyLater(*this); }

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t handlers) {
    // Set before Adopt, which may run the component's handlers at once, and those may ask for
    // their object.
    component->_object = this;
    component->_handlers = handlers;
    Lifecycle::Adopt(*_components.emplace_back(std::move(component)));
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("The object \"{}\" has no {}.", _name, TypeName(type)));
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes state before any handler runs, since handlers may rearrange it.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Lifecycle::Refresh(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // The states below build on this one, so an unchanged state ends the walk. A child that is
    // itself switched off thus stays untouched, with its subtree, when its parent wakes.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
    return _parent ? _parent->_children : Lifecycle::Roots();
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Unlink();
    Siblings& siblings = GetSiblings();
    // The index counts without this object, which is unlinked by now: moving A to 2 in A, B, C, D
    // gives B, C, A, D. Anything past the end means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

// The caller receives ownership and has to put the object into a list again; dropping the result
// destroys it with its subtree.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    for (const SceneObject* above = parent; above; above = above->_parent)
        if (above == this) throw std::logic_error(fmt::format("\"{}\" can't be its own ancestor.", _name));

    const WorldPose world = World();
    const Vec3 localPosition = LocalPosition();
    const Quat localRotation = LocalRotation();
    auto self = Unlink();
    _parent = parent;
    GetSiblings().push_back(std::move(self));

    if (keepWorldPose) {
        SetPosition(Vec3(world.matrix[3]));
        SetRotation(world.rotation);
        SetLocalScale(parent ? DivideOrZero(world.scale, parent->WorldScale()) : world.scale);
    } else {
        SetLocalPosition(localPosition);
        SetLocalRotation(localRotation);
    }
    InvalidateWorld();
    // Comes last, so that handlers find the object's place and pose final.
    RefreshActivity();
}

Vec3 SceneObject::LocalPosition() const {
    return _ownsWorldPose && _parent ? _parent->InverseTransformPoint(_position) : _position;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _position = _ownsWorldPose && _parent ? _parent->TransformPoint(position) : position;
    InvalidateWorld();
}

Quat SceneObject::LocalRotation() const {
    return _ownsWorldPose && _parent ? glm::conjugate(_parent->Rotation()) * _rotation : _rotation;
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _rotation = _ownsWorldPose && _parent ? _parent->Rotation() * rotation : rotation;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _scale = scale;
    InvalidateWorld();
}

void SceneObject::SetPosition(const Vec3& position) {
    _position = PoseFrame() ? PoseFrame()->InverseTransformPoint(position) : position;
    InvalidateWorld();
}

void SceneObject::SetRotation(const Quat& rotation) {
    _rotation = PoseFrame() ? glm::conjugate(PoseFrame()->Rotation()) * rotation : rotation;
    InvalidateWorld();
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Climbs to the top first, then undoes position, rotation and scale one object at a time on
    // the way back. With position (1, 0, 0), scale 2 and no turn, (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inFrame = PoseFrame() ? PoseFrame()->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_rotation) * (inFrame - _position),
                        PoseFrame() ? _scale : WorldScale());
}

void SceneObject::Rotate(const Vec3& localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from adding up, since the conjugates used as inverses need unit length.
    _rotation = glm::normalize(_rotation * AngleAxis(degrees, localAxis));
    InvalidateWorld();
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(glm::normalize(turn * Rotation()));
}

void SceneObject::SetOwnsWorldPose(bool owns) {
    if (owns == _ownsWorldPose) return;
    const WorldPose world = World();
    _ownsWorldPose = owns;
    SetPosition(Vec3(world.matrix[3]));
    SetRotation(world.rotation);
    // The two modes combine scales differently: UpdateWorld measures the parent's scale along the
    // turned axes, or multiplies axis by axis if the pose is owned. For a child of scale 1 whose
    // world scale was (1, 1, 2) and now reads (2, 1, 1), the new local scale is (0.5, 1, 2).
    if (WorldScale() != world.scale) SetLocalScale(DivideOrZero(_scale * world.scale, WorldScale()));
}

void SceneObject::UpdateWorld() const {
    // Reading from the parent refreshes it first, so a fresh object has no stale one above it;
    // InvalidateWorld's early return rests on that.
    if (const SceneObject* frame = PoseFrame()) {
        _world.scale = AlongAxesOf(_rotation, frame->WorldScale()) * _scale;
        _world.rotation = frame->Rotation() * _rotation;
        _world.matrix = frame->WorldMatrix() * ComposeMatrix(_position, _rotation, _scale);
    } else {
        _world.scale = _parent ? _parent->WorldScale() * _scale : _scale;
        _world.rotation = _rotation;
        _world.matrix = ComposeMatrix(_position, _rotation, _world.scale);
    }
    _worldIsStale = false;
}

void SceneObject::InvalidateWorld() {
    if (_worldIsStale) return;  // Then so is everything below.
    _worldIsStale = true;
    // Goes up once per stale spell: two moves without a read between them count as one, so a
    // watcher has to read the world pose to be told of the next change.
    ++_poseVersion;
    for (const auto& child : _children) child->InvalidateWorld();
}

}  // namespace zb
