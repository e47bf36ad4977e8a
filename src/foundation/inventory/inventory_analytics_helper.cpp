/*
 * Reports earned and spent items to analytics. The public methods turn a payload and its source
 * into texts through the TextOf overloads, and Send gives all the events the same three
 * parameters. A value that has no text is still reported, with an empty string in its place.
 */
#include "foundation/inventory/inventory_analytics_helper.h"

#include "services/analytics/analytics_manager.h"

namespace zb {
namespace {

// Rockets have always been reported without a name.
std::string_view TextOf(InventoryItemType type) { return type == InventoryItemType::Coin ? "coin" : ""; }

// Other timed types share the empty text, so a new one needs a case here to be told apart in the
// reports.
std::string_view TextOf(TimedInventoryItemType type) {
    return type == TimedInventoryItemType::UnlimitedLife ? "unlimited_life" : "";
}

std::string_view TextOf(InventoryEarnSource source) {
    switch (source) {
        case InventoryEarnSource::LevelWin: return "level_win";
        case InventoryEarnSource::Purchase: return "purchase";
        case InventoryEarnSource::PrelevelBoosterBuy: return "prelevel_booster_buy";
        default: return "";
    }
}

std::string_view TextOf(InventorySpendSource source) {
    switch (source) {
        case InventorySpendSource::EndGameOffer: return "end_game_offer";
        case InventorySpendSource::MoreLives: return "more_lives";
        case InventorySpendSource::Prelevel: return "prelevel";
        case InventorySpendSource::PrelevelBoosterBuy: return "prelevel_booster_buy";
        default: return "";
    }
}

// These keys are common to earning and spending; only the event's name tells the two apart.
void Send(std::string_view event, std::string_view item, int amount, std::string_view source) {
    AnalyticsManager::LogEvent(event, {{"item_type", item}, {"item_amount", amount}, {"source", source}});
}

}  // namespace

void InventoryAnalyticsHelper::SendEarnEvent(InventoryPayload payload, InventoryEarnSource source) {
    Send(AnalyticsEvents::InventoryEarned, TextOf(payload.type), payload.amount, TextOf(source));
}

// The time goes out under the same "item_amount" key as a count, so the item type tells which of
// the two a number is.
void InventoryAnalyticsHelper::SendEarnEvent(TimedInventoryPayload payload, InventoryEarnSource source) {
    Send(AnalyticsEvents::InventoryEarned, TextOf(payload.type), payload.timeAmount, TextOf(source));
}

void InventoryAnalyticsHelper::SendSpendEvent(InventoryPayload payload, InventorySpendSource source) {
    Send(AnalyticsEvents::InventorySpent, TextOf(payload.type), payload.amount, TextOf(source));
}

}  // namespace zb
