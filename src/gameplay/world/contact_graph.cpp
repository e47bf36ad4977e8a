#include "gameplay/world/contact_graph.h"

namespace zb {

void ContactGraph::CollectConnected(ContactNode* start, ContactCluster& result, ContactQueue& queue,
                                    int allowedMask) {
    // Stamping the nodes with the walk's number tells the collected ones without a lookup.
    static std::uint64_t walk = 0;
    ++walk;
    result.clear();
    queue.clear();
    const auto collect = [&](ContactNode* node) {
        if (!node || node->_lastWalk == walk ||
            !(ContactNodeTypeExtensions::ToMask(node->nodeType) & allowedMask))
            return;
        node->_lastWalk = walk;
        result.emplace_back(node);
        queue.push_back(node);
    };
    collect(start);
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const Handle<ContactNode>& neighbor : queue[next]->Neighbors()) collect(neighbor.Get());
}

}  // namespace zb
