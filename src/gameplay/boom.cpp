/*
 * Gathers the objects connected to the hit one through contacts and works out a push for those
 * that have a rigid body; the caller gets the pushes as a list.
 */
#include "gameplay/boom.h"

#include "gameplay/world/base_object.h"
#include "gameplay/world/contact_graph.h"
#include "platform/physics/rigid_body.h"

namespace zb {

std::vector<BoomPush> BoomThroughPile(const BaseObject& hitObject, const Vec3& origin, float power) {
    ContactNode* hitNode = hitObject.GetContactNode();
    ContactCluster pile;
    ContactQueue queue;
    ContactGraph::CollectConnected(hitNode, pile, queue,
                                   ContactNodeTypeExtensions::ToMask(ContactNodeType::Object));

    std::vector<BoomPush> pushes;
    for (const auto& node : pile) {
        if (node.Get() == hitNode || !node->rb) continue;
        const Vec3 away = node->rb->Position() - origin;
        const float distance = glm::length(away);
        // The first division makes `away` a unit vector, the second weakens the push: with power
        // 12, a body 6 units off gets an impulse of length 2. A body at the origin has no
        // direction to go and is skipped.
        if (distance >= 0.00001f) pushes.push_back({*node, away / distance * (power / distance)});
    }
    return pushes;
}

}  // namespace zb
