/*
 * Turns collision events into links between nodes, which ContactGraph then walks. Links are made
 * and removed on both sides at once, so either body's event is enough.
 */
#include "gameplay/world/contact_node.h"

#include "platform/physics/collision.h"

namespace zb {
namespace {

ContactNode* NodeOf(const RigidBody* body) { return body ? body->Object().Find<ContactNode>() : nullptr; }

}  // namespace

void ContactNode::OnCreate() {
    constexpr std::size_t UsualNeighborCount = 16;
    _neighbors.reserve(UsualNeighborCount);
    if (!rb) rb = Object().FindInParents<RigidBody>();
}

void ContactNode::OnCollisionBegin(const Collision& collision) { TryAddNeighbor(collision.body); }
// Also catches a node that was added after the bodies met. For a known neighbour it ends at the
// first check.
void ContactNode::OnCollisionStay(const Collision& collision) { TryAddNeighbor(collision.body); }
void ContactNode::OnCollisionEnd(const Collision& collision) { TryRemoveNeighbor(collision.body); }

void ContactNode::TryAddNeighbor(const RigidBody* otherRb) {
    if (!otherRb || HasNeighborOn(otherRb->Object())) return;
    ContactNode* other = NodeOf(otherRb);
    if (!other || other == this) return;
    Link(*other);
    other->Link(*this);
}

void ContactNode::TryRemoveNeighbor(const RigidBody* otherRb) {
    ContactNode* other = NodeOf(otherRb);
    if (!other) return;
    // Erasing a link that is not there does nothing, so the second body's end event is harmless.
    std::erase(_neighbors, Handle(other));
    std::erase(other->_neighbors, Handle(this));
}

bool ContactNode::HasNeighborOn(const SceneObject& object) const {
    return std::ranges::any_of(_neighbors,
                               [&](const auto& node) { return node && &node->Object() == &object; });
}

void ContactNode::Link(ContactNode& other) {
    // A destroyed neighbour may leave an empty handle behind; clearing these here keeps the list
    // from growing with them.
    std::erase_if(_neighbors, [](const auto& node) { return !node; });
    _neighbors.emplace_back(other);
}

}  // namespace zb
