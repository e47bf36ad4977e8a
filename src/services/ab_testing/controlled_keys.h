/*
 * Declares the settings that the configuration may change, each as a name paired with a typed
 * default. The name links a key to experiments, override rules and configured defaults, which deal
 * in text; the default built in here applies when that text is absent or unusable.
 */
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace zb {

/// A setting that the remote configuration may change. Read it with ControlledKeyHelper.
template <class T>
struct ControlledKey {
    std::string_view Name;
    // For text keys T is a string_view, which lets the key be constexpr; it must point to storage
    // that lasts, such as a literal.
    T DefaultValue;
};

class ControlledKeys {
public:
    static constexpr ControlledKey<bool> InterEnabled{"inter_enabled", true};
    static constexpr ControlledKey<bool> BundlesEnabled{"bundles_enabled", false};
    /// In seconds.
    static constexpr ControlledKey<float> InterFrequency{"inter_frequency", 120};
    static constexpr ControlledKey<bool> InterOnEveryTry{"inter_on_every_try", false};
    static constexpr ControlledKey<bool> RewardedMoreLivesEnabled{"rewarded_more_lives_enabled", true};
    static constexpr ControlledKey<std::string_view> LevelCollection{"level_collection", "prod-13"};
    static constexpr ControlledKey<bool> BidfloorEnabled{"bidfloor_enabled", false};

    // Kept by hand: a key left out here is also missing from AllKeyNames, so IsKnownKey denies it.
    static constexpr std::array AllKeyNamesOrdered = {
        InterEnabled.Name,    BundlesEnabled.Name,           InterFrequency.Name,
        InterOnEveryTry.Name, RewardedMoreLivesEnabled.Name, LevelCollection.Name,
        BidfloorEnabled.Name};
    static const std::set<std::string_view> AllKeyNames;

    static std::span<const std::string_view> GetAllKeyNamesOrdered() { return AllKeyNamesOrdered; }
    static bool IsKnownKey(std::string_view key);
    /// The active configuration's default, not the built-in one.
    static std::optional<std::string> GetDefaultValue(std::string_view key);

    struct Validation {
        std::optional<std::string> error;
        // True means that the value passed, so an unset error is the good case.
        explicit operator bool() const { return !error; }
    };
    /// Whether a configured value suits the key's type.
    static Validation TryValidateValue(std::string_view key, const std::optional<std::string>& value);
};

}  // namespace zb
