#pragma once

#include "platform/ads/ad_mediation.h"

namespace zb {

/// The units of one format for this launch.
struct AdUnits {
    /// The normal unit, or in bid-floor mode the one with the high floor.
    std::string primary;
    /// Only in bid-floor mode.
    std::optional<std::string> fallback;
    bool bidfloorEnabled = false;
};

/// Keeps an ad of one format loaded, and never gives up. Its retries refer to it: it must live as long as the
/// engine runs.
class AdLoader {
public:
    static constexpr const char* DisableAutoRetriesKey = "disable_auto_retries";
    static constexpr float BidfloorRetryDelaySeconds = 3;

    /// Loads the first ad.
    void Start(AdFormat& format, AdUnits units);
    void LoadPrimary() { _format->Load(_adUnitId); }

    void OnLoaded(AdFormat::Info info);
    /// In bid-floor mode the two units take turns; otherwise the delay doubles, from 2 s up to 64 s.
    void OnLoadFailed(AdFormat::Unit unit);

    std::optional<std::string> GetReadyAdUnitId() const;
    /// Of either unit.
    AdFormat::Info LastLoadedAdInfo() const { return _lastLoadedAdInfo; }

private:
    void LoadAfter(float seconds, std::string unit);

    AdFormat* _format = nullptr;
    std::string _adUnitId;
    std::optional<std::string> _fallbackAdUnitId;
    bool _bidfloorEnabled = false;
    int _retryAttempt = 0;
    std::optional<AdInfo> _lastLoadedAdInfo;
};

}  // namespace zb
