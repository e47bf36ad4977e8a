#pragma once

#include "platform/store/store_types.h"

namespace zb {

/// The sandbox store's paid orders, in "store.json". Each call reads the file; one that is unreadable is set
/// aside. Other failures throw std::system_error.
struct SandboxLedger {
    struct Entry {
        Order order;
        bool isConfirmed = false;
    };

    static std::vector<Entry> Read();
    static void AddPaid(const Order& order);
    static void Confirm(const Order& order);
};

}  // namespace zb
