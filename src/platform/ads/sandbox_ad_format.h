#pragma once

#include <map>

#include "platform/ads/ad_mediation.h"

namespace zb {

/// A format of the sandbox mediation. The setting "standIns.adFill" decides whether its loads succeed.
class SandboxAdFormat final : public AdFormat {
public:
    enum class LoadState { Idle, Loading, Ready, NoFill, Showing };

    struct UnitStatus {
        LoadState state = LoadState::Idle;
        int loadCount = 0;
        std::map<std::string, std::string> extraParameters;
    };

    explicit SandboxAdFormat(bool isRewarded) : _isRewarded(isRewarded) {}

    void Load(Unit unit) override;
    bool IsReady(Unit unit) const override;
    void Show(Unit unit) override;
    void SetExtraParameter(Unit unit, const std::string& key, const std::string& value) override;

    std::string Name() const { return _isRewarded ? "Rewarded" : "Interstitial"; }
    /// Every unit that the game has named so far.
    const std::map<std::string, UnitStatus>& Units() const { return _units; }

private:
    AdInfo Describe(Unit unit) const;
    void FinishLoad(Unit unit);
    void FinishShow(const AdInfo& ad, bool watchedToTheEnd);

    bool _isRewarded;
    std::map<std::string, UnitStatus> _units;
};

}  // namespace zb
