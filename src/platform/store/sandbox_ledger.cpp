#include "platform/store/sandbox_ledger.h"

#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

Path LedgerPath() { return Folders::StandInState() / "store.json"; }

/// Some hundred thousand orders.
constexpr std::size_t MaxLedgerBytes = 16 * MiB;

void SetAside() {
    Log::Warning("[SandboxStore] The orders are unreadable; they are kept as {}.",
                 Files::MoveAside(LedgerPath()).string());
}

std::vector<SandboxLedger::Entry> Parse(const std::string& text) {
    const Json ledger = ParseJson(text);
    std::vector<SandboxLedger::Entry> entries;
    for (const Json& saved : ledger.at("orders")) {
        SandboxLedger::Entry& entry = entries.emplace_back();
        saved.at("transactionId").get_to(entry.order.transactionId);
        saved.at("productIds").get_to(entry.order.productIds);
        saved.at("confirmed").get_to(entry.isConfirmed);
    }
    return entries;
}

void Write(const std::vector<SandboxLedger::Entry>& entries) {
    Json orders = Json::array();
    for (const auto& [order, isConfirmed] : entries)
        orders.push_back({{"transactionId", order.transactionId},
                          {"productIds", order.productIds},
                          {"confirmed", isConfirmed}});
    Files::Replace(LedgerPath(), WriteJson({{"orders", orders}}, 2) + "\n");
}

}  // namespace

std::vector<SandboxLedger::Entry> SandboxLedger::Read() {
    try {
        const auto text = Files::ReadText(LedgerPath(), MaxLedgerBytes);
        if (text) return Parse(*text);
    } catch (const std::system_error& error) {
        // Anything else keeps the store away, and the orders where they are, until it can be read.
        if (error.code() != FileError::TooLarge) throw;
        SetAside();
    } catch (const std::exception&) {
        SetAside();
    }
    return {};
}

void SandboxLedger::AddPaid(const Order& order) {
    auto entries = Read();
    entries.push_back({order});
    Write(entries);
}

void SandboxLedger::Confirm(const Order& order) {
    auto entries = Read();
    for (Entry& entry : entries)
        if (entry.order.transactionId == order.transactionId) entry.isConfirmed = true;
    Write(entries);
}

}  // namespace zb
