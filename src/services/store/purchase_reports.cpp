/*
 * Reports the start, success and failure of a purchase to analytics, and a success in production
 * to attribution as well. The events of one purchase carry the track's Guid as purchase_id, which
 * is what joins them. Start and success go through one helper and so have the same fields, while a
 * failure has a reason in place of the price.
 */
#include "services/store/purchase_reports.h"

#include "foundation/utils/common_utils.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_helper.h"

namespace zb {
namespace {

void SendWithPrice(std::string_view event, const IAPTrack& track, const Price& price) {
    AnalyticsManager::LogEvent(event, {{"product_id", track.ProductId},
                                       {"purchase_id", track.Guid},
                                       {"price_micros", price.RoundedTo(1'000'000)},
                                       {"currency", price.currency},
                                       {"source", IAPSourceExtensions::ToSourceString(track.Source)}});
}

}  // namespace

void PurchaseReports::SendStart(const IAPTrack& track, const Price& price) {
    SendWithPrice(AnalyticsEvents::PurchaseStart, track, price);
}

void PurchaseReports::SendSuccess(const IAPTrack& track, const Price& price) {
    SendWithPrice(AnalyticsEvents::PurchaseSuccess, track, price);
    // Other builds stop here: their purchases show in analytics but add no revenue to attribution.
    if (!CommonUtils::IsProd()) return;
    AttributionService::Current().TrackEvent({.token = AttributionEventKeys::InAppPurchase(),
                                              .revenue = price.Amount(),
                                              .currency = price.currency});
}

// Needs no price, so it can be called where none is at hand.
void PurchaseReports::SendFail(const IAPTrack& track, PurchaseFailureReason reason) {
    AnalyticsManager::LogEvent(AnalyticsEvents::PurchaseFail,
                               {{"product_id", track.ProductId},
                                {"purchase_id", track.Guid},
                                {"source", IAPSourceExtensions::ToSourceString(track.Source)},
                                {"reason", ToString(reason)}});
}

}  // namespace zb
