/*
 * Looks up the install's country and saves the first valid answer. EnsureInstallCountry starts the
 * request, which ends in OnCountryResolved or OnCountryError; an answer that is no country code is
 * passed on from the first to the second. A saved country stops later lookups and leads to a new
 * evaluation of the A/B tests.
 */
#include "services/net/country_helper.h"

#include <algorithm>

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "services/ab_testing/ab_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/net/geo_client.h"
#include "services/net/service_address.h"

namespace zb {

void CountryHelper::EnsureInstallCountry() {
    if (SaveData::Country().empty()) GeoClient::GetInstallCountry(OnCountryResolved, OnCountryError);
}

namespace {

/// Two or three letters, as the codes of countries are.
bool IsCountryCode(std::string_view text) {
    return text.size() >= 2 && text.size() <= 3 &&
           std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

void CountryHelper::OnCountryResolved(const GetCountryResponseDto& response) {
    const std::string country = ToUpper(Trim(response.country));
    // The save is checked again because another lookup may have finished while this one waited. An
    // empty answer is dropped without a log line.
    if (country.empty() || !SaveData::Country().empty()) return;
    // It is saved for good, and sent with events, so anything else is a failed lookup.
    if (!IsCountryCode(country))
        return OnCountryError("The answer's country is not a country code: " +
                              Log::Excerpt(response.country));
    // Saved before the tests are evaluated, so they can already see the country.
    SaveData::SetCountry(country);
    AnalyticsManager::LogEvent(AnalyticsEvents::CountryResolved, {{"country", country}});
    Log::Info("[Country] Country resolved and set as {}", country);
    ABHelper::EvaluateEligibleABs();
}

// Nothing is saved here, so a later EnsureInstallCountry asks again.
void CountryHelper::OnCountryError(const std::string& error) {
    Log::Write(FailureLevel(GeoClient::GeoServiceBaseUrl()),
               "[Country] Failed to resolve install country: " + error);
}

}  // namespace zb
