/*
 * Owns one format of either kind and hands out references to them, which last as long as the
 * mediation does. The debugger reads the same formats and the adapter flag.
 */
#pragma once

#include "platform/ads/sandbox_ad_format.h"

namespace zb {

/// Stands in for the ad mediation, with one pretend ad and no network.
class SandboxAdMediation final : public AdMediation {
public:
    void Initialize(const AdMediationConfig& config) override;
    void InitializeNetworkAdapter() override { _isAdapterReady = true; }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        _extraParameters[key] = value;
    }

    // Returns the concrete type, which gives the debugger Name and Units.
    SandboxAdFormat& Interstitial() override { return _interstitial; }
    SandboxAdFormat& Rewarded() override { return _rewarded; }

    void ShowMediationDebugger() override;

    bool IsAdapterReady() const { return _isAdapterReady; }
    const std::map<std::string, std::string>& ExtraParameters() const { return _extraParameters; }

private:
    // The argument is `isRewarded`, which settles name, revenue and reward.
    SandboxAdFormat _interstitial{false};
    SandboxAdFormat _rewarded{true};
    std::map<std::string, std::string> _extraParameters;
    bool _isAdapterReady = false;
};

}  // namespace zb
