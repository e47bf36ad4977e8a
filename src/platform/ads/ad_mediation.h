#pragma once

#include <optional>
#include <string>

#include "platform/ads/ad_info.h"
#include "platform/core/back_end.h"
#include "platform/core/event.h"

namespace zb {

/// One format of full-screen ad. Its notices come in a later frame than the call that caused them.
class AdFormat {
public:
    using Unit = const std::string&;
    using Info = const std::optional<AdInfo>&;

    virtual ~AdFormat() = default;

    virtual void Load(Unit unit) = 0;
    virtual bool IsReady(Unit unit) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(Unit unit) = 0;
    virtual void SetExtraParameter(Unit unit, const std::string& key, const std::string& value) = 0;

    Event<Unit, Info> OnLoaded;
    Event<Unit, const AdError&> OnLoadFailed;
    Event<Unit, Info> OnHidden;
    Event<Unit, const AdError&, Info> OnDisplayFailed;
    /// Rewarded ads only.
    Event<Unit, const AdReward&, Info> OnRewardReceived;
    /// Called on any thread: set it before the first load.
    std::function<void(Unit, Info)> onRevenuePaid;
};

struct AdMediationConfig {
    std::string sdkKey;
    std::string userId;
    bool hasUserConsent = false;
    bool doNotSell = true;
};

/// The service that gets ads from the ad networks. Main thread only.
class AdMediation : public BackEnd<AdMediation> {
public:
    /// Answers with OnInitialized.
    virtual void Initialize(const AdMediationConfig& config) = 0;
    /// Starts the ad network that has to wait for the mediation.
    virtual void InitializeNetworkAdapter() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual AdFormat& Interstitial() = 0;
    virtual AdFormat& Rewarded() = 0;

    /// Opens the mediation's own diagnostic screen.
    virtual void ShowMediationDebugger() = 0;

    Event<> OnInitialized;
};

}  // namespace zb
