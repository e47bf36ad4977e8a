#pragma once

#include <set>
#include <string>

namespace zb {

/// The orders that an earlier version of the game noted as granted in "granted_orders.json", beside the save
/// file. The purchase record now holds the order of everything granted, written in the same save as the
/// goods; this file is only read, so that such an order that never reached the store's confirmation is not
/// granted again.
///
/// Each note holds only if the save file had caught up with the record length noted with it. A file that
/// can't be read is logged, and then errs in the player's favour.
class GrantedOrders {
public:
    /// Call it before this launch has added to the purchase record.
    void Load();

    bool Contains(const std::string& transactionId) const { return _transactionIds.contains(transactionId); }

private:
    std::set<std::string> _transactionIds;
};

}  // namespace zb
