/*
 * Reads a JSON object that maps each transaction id to a purchase record length, and keeps the ids
 * whose length the present record has reached.
 */
#include "services/store/granted_orders.h"

#include "foundation/player_state/save_data.h"
#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

Path File() { return Folders::PersistentData() / "granted_orders.json"; }

/// A line for each order ever granted.
constexpr std::size_t MaxFileBytes = 4 * MiB;

std::int64_t RecordLength() { return std::ssize(SaveData::Purchases().purchases); }

}  // namespace

void GrantedOrders::Load() {
    try {
        const Json notes = ParseJson(Files::ReadText(File(), MaxFileBytes).value_or("{}"));
        ExpectJson(notes, Json::value_t::object);
        for (const auto& [transactionId, noted] : notes.items()) {
            std::int64_t length = 0;
            ReadJson(noted, length);
            // A note with length 5 counts if the record has 5 or more entries. With only 4, the
            // save is behind the note, so the id is left out and the order can be granted again.
            if (length <= RecordLength()) _transactionIds.insert(transactionId);
        }
    } catch (const std::exception& error) {
        Log::Warning("[IAP] Couldn't read the granted orders. {}", error.what());
    }
}

}  // namespace zb
