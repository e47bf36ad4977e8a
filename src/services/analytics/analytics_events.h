/*
 * Holds the event names as compile-time constants, so that callers pass a constant to
 * AnalyticsManager::LogEvent instead of spelling out a text. An event that has to wait is stored
 * with its text, not with the constant. After a name is changed here, events already in the file
 * therefore still go out under the old one.
 */
#pragma once

#include <string_view>

namespace zb {

/// The name of every event that the game reports.
struct AnalyticsEvents {
    static constexpr std::string_view AppFirstOpen = "app_first_open";
    static constexpr std::string_view UserInfo = "user_info";
    static constexpr std::string_view SessionStart = "vusk_session_start";
    static constexpr std::string_view SessionEnd = "vusk_session_end";
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view LevelComplete = "level_complete";
    static constexpr std::string_view LevelEgoShow = "level_ego_show";
    static constexpr std::string_view LevelFail = "level_fail";
    static constexpr std::string_view InventoryEarned = "inventory_earned";
    static constexpr std::string_view InventorySpent = "inventory_spent";
    static constexpr std::string_view PurchaseStart = "purchase_start";
    static constexpr std::string_view PurchaseSuccess = "purchase_success";
    static constexpr std::string_view PurchaseFail = "purchase_fail";
    static constexpr std::string_view AdLoad = "ad_load";
    static constexpr std::string_view AdLoadFail = "ad_load_fail";
    // A show opens with AdStart and ends with AdComplete or AdFail. These share one ad_show_id.
    static constexpr std::string_view AdStart = "ad_start";
    static constexpr std::string_view AdComplete = "ad_complete";
    static constexpr std::string_view AdFail = "ad_fail";
    static constexpr std::string_view AdRevenue = "ad_revenue";
    // Sent when a rule forbids an interstitial, and also when none was ready.
    static constexpr std::string_view AdSkip = "ad_skip";
    // Follows the AdComplete of a rewarded ad whose reward was earned.
    static constexpr std::string_view AdRewardGranted = "ad_reward_granted";
    static constexpr std::string_view VuskRetention = "vusk_retention";
    static constexpr std::string_view AttributionUpdated = "attribution_updated";
    static constexpr std::string_view ABEnter = "ab_enter";
    static constexpr std::string_view SegmentDecided = "segment_decided";
    static constexpr std::string_view CountryResolved = "country_resolved";
    static constexpr std::string_view RemoteConfigUpdated = "remote_config_updated";
};

}  // namespace zb
