#pragma once

#include "services/ads/ad_loader.h"
#include "services/ads/ad_reporter.h"
#include "services/ads/interstitial_timer.h"

namespace zb {

/// Decides whether an interstitial may be shown, and shows it. Once initialised it must live as long as the
/// engine runs.
class InterstitialHelper {
public:
    static bool IsInterEnabled();
    static bool IsUserLevelEnoughForInter();
    static std::string_view GetSourceString(InterShowSource source);

    void Initialize(AdUnits units);
    void Show(AdCallback onComplete, InterShowSource source);

private:
    using Unit = AdFormat::Unit;
    using Info = AdFormat::Info;

    /// The first rule that forbids an interstitial now.
    std::optional<std::string_view> FindSkipReason() const;
    bool IsInterTimerAllowing() const { return _interTimer.IsInterAllowed(); }
    void SendAdSkipEvent(InterShowSource source, std::string_view reason) const;
    void LoadInterstitial() { _loader.LoadPrimary(); }
    void OnAdEnd(AdShowResult result);

    void OnInterstitialLoaded(Unit unit, Info info);
    void OnInterstitialLoadFailed(Unit unit, const AdError& error);
    void OnInterstitialHidden(Unit unit, Info info);
    void OnInterstitialAdFailedToDisplay(Unit unit, const AdError& error, Info info);
    /// Any thread.
    void OnInterstitialAdRevenuePaid(Unit unit, Info info) const;

    AdLoader _loader;
    AdReporter _reporter{"inter"};
    InterstitialTimer _interTimer;
    AdCallback _onComplete;
};

}  // namespace zb
