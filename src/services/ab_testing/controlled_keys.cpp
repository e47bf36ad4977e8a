/*
 * Looks up and checks controlled keys by name, for callers that hold a key only as text. Defaults
 * come from the active configuration, and validation reports the first problem found.
 */
#include "services/ab_testing/controlled_keys.h"

#include <algorithm>

#include "foundation/utils/text_utils.h"
#include "services/remote_config/remote_config_service.h"

namespace zb {

const std::set<std::string_view> ControlledKeys::AllKeyNames(AllKeyNamesOrdered.begin(),
                                                             AllKeyNamesOrdered.end());

bool ControlledKeys::IsKnownKey(std::string_view key) { return AllKeyNames.contains(key); }

std::optional<std::string> ControlledKeys::GetDefaultValue(std::string_view key) {
    return RemoteConfigService::GetDefaultValue(key);
}

ControlledKeys::Validation ControlledKeys::TryValidateValue(std::string_view key,
                                                            const std::optional<std::string>& value) {
    // A new bool key must be added here as well, or its values are only checked for being blank.
    constexpr std::array BoolKeys = {InterEnabled.Name, BundlesEnabled.Name, InterOnEveryTry.Name,
                                     RewardedMoreLivesEnabled.Name, BidfloorEnabled.Name};
    if (!value || IsBlank(*value)) return {"value is empty"};
    if (key == InterFrequency.Name && !ParseFloat(*value)) return {"expected float, got '" + *value + "'"};
    if (std::ranges::count(BoolKeys, key) > 0 && !ParseBool(*value))
        return {"expected bool, got '" + *value + "'"};
    // Other keys, such as level_collection and names that are not known, pass with any text that
    // is not blank.
    return {};
}

}  // namespace zb
