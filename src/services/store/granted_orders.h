#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zb {

/// The orders whose goods the player has, so that one that the store delivers again, because its confirmation
/// never arrived, is not granted twice. They are kept in "granted_orders.json", beside the save file.
///
/// Each is noted with the length of the purchase record, and holds only if the save file has caught up with
/// that. So an order that lengthens the record may be noted before its goods are saved; any other, only
/// after. A file that can't be read or written is logged, and then errs in the player's favour.
class GrantedOrders {
public:
    /// Call it before this launch has added to the purchase record.
    void Load();

    bool Contains(const std::string& transactionId) const { return _recordLengths.contains(transactionId); }
    void Add(const std::string& transactionId);

private:
    std::map<std::string, std::int64_t> _recordLengths;
};

}  // namespace zb
