#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace zb {

class RigidBody;
class Table;

/// Flags: a mask is the OR of several.
enum class ContactNodeType { None = 0, Table = 1, Object = 2, Ball = 4 };

class ContactNodeTypeExtensions {
public:
    /// The mask that lets all the given types through.
    static constexpr int ToMask(std::same_as<ContactNodeType> auto... types) {
        return (static_cast<int>(types) | ...);
    }
};

/// An object or a ball, as its contact node sees it.
class IContactNodeOwner {
public:
    /// The table that it rests on, directly or through others; null if there is none.
    virtual Table* TouchingTable() const = 0;
    virtual void SetTouchingTable(Table* table) = 0;
    /// The share of a rocket's blast that it takes.
    virtual Vec3 ApplyRocketHitBoomMultiplier(const Vec3& impulse) const = 0;

protected:
    ~IContactNodeOwner() = default;
};

/// Knows which other nodes its body touches. One to an object at most, beside a collider.
class ContactNode final : public Component {
public:
    /// `owner` must live as long as the node; a table's node has none.
    explicit ContactNode(ContactNodeType type = ContactNodeType::None, IContactNodeOwner* owner = nullptr)
        : nodeType(type), _masterObject(owner) {}

    /// Unless it is given, the nearest body on or above the node's object.
    Handle<RigidBody> rb;
    ContactNodeType nodeType;

    void SetType(ContactNodeType type) { nodeType = type; }
    IContactNodeOwner* MasterObject() const { return _masterObject; }
    void SetMasterObject(IContactNodeOwner* owner) { _masterObject = owner; }

    /// Each once, in the order in which they were met. Some may be gone.
    std::span<const Handle<ContactNode>> Neighbors() const { return _neighbors; }
    /// Both change the other node too, and do nothing for null or a body without a node.
    void TryAddNeighbor(const RigidBody* otherRb);
    void TryRemoveNeighbor(const RigidBody* otherRb);

protected:
    void OnCreate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionEnd(const Collision& collision) override;

private:
    friend class ContactGraph;

    bool HasNeighborOn(const SceneObject& object) const;
    void Link(ContactNode& other);

    IContactNodeOwner* _masterObject;
    std::vector<Handle<ContactNode>> _neighbors;
    /// The number of the last walk that collected this node.
    std::uint64_t _lastWalk = 0;
};

}  // namespace zb
