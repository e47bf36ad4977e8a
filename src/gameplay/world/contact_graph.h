#pragma once

#include <vector>

#include "gameplay/world/contact_node.h"

namespace zb {

/// Connected nodes, each once, nearest to the start first.
using ContactCluster = std::vector<Handle<ContactNode>>;
using ContactQueue = std::vector<ContactNode*>;

class ContactGraph {
public:
    /// Fills `result` with `start` and all that it touches, directly or not, through nodes whose type is in
    /// `allowedMask`. Allocates nothing once the caller's `result` and `queue` have grown.
    static void CollectConnected(ContactNode* start, ContactCluster& result, ContactQueue& queue,
                                 int allowedMask);
};

}  // namespace zb
