#pragma once

#include <vector>

#include "meta/popups/base_popup.h"

namespace zb {

class Label;
class VuskButton;

/// Refills the lives for coins or, where the configuration allows it, gives one for a rewarded ad.
class MoreLivesPopup final : public BasePopup {
public:
    static constexpr int RefillPrice = 900;

    Handle<SceneObject> rewardedContent;
    Handle<SceneObject> noRewardedContent;
    std::vector<Handle<VuskButton>> coinRefillButtons;
    std::vector<Handle<VuskButton>> adRefillButtons;
    std::vector<Handle<VuskButton>> closeButtons;
    std::vector<Handle<Label>> refillPriceTexts;

    void Prepare(const OpenParameters& openParameters) override;

    void CoinRefillClicked();
    void AdRefillClicked();
    void CloseClicked();

private:
    void OnAdEnded(bool rewarded);

    bool _isWaitingForAd = false;
};

}  // namespace zb
