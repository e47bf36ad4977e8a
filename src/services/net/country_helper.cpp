#include "services/net/country_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "services/ab_testing/ab_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/net/geo_client.h"

namespace zb {

void CountryHelper::EnsureInstallCountry() {
    if (SaveData::Country().empty()) GeoClient::GetInstallCountry(OnCountryResolved, OnCountryError);
}

void CountryHelper::OnCountryResolved(const GetCountryResponseDto& response) {
    const std::string country = ToUpper(Trim(response.country));
    if (country.empty() || !SaveData::Country().empty()) return;
    SaveData::SetCountry(country);
    AnalyticsManager::LogEvent(AnalyticsEvents::CountryResolved, {{"country", country}});
    Log::Info("[Country] Country resolved and set as {}", country);
    ABHelper::EvaluateEligibleABs();
}

void CountryHelper::OnCountryError(const std::string& error) {
    Log::Warning("[Country] Failed to resolve install country: {}", error);
}

}  // namespace zb
