#pragma once

#include <vector>

#include "meta/popups/base_popup.h"
#include "platform/render/sprite.h"

namespace zb {

class Image;
class Label;
class AnchoredRect;
class ShopItemBase;
class VuskButton;

/// The end-game offer: more moves for a player who has run out. Declining it ends the attempt.
class EgoPopup final : public BasePopup {
public:
    static constexpr int EgoPrice = 900;
    static constexpr int EgoMoveRewardCount = 5;
    static constexpr int RewardedEgoMoveRewardCount = 3;
    static inline bool FailOfferEnabled = true;

    Handle<AnchoredRect> contentTransform;
    Handle<VuskButton> closeButton;
    std::vector<Handle<VuskButton>> egoButtons;
    Handle<VuskButton> rewardedEgoButton;
    Handle<AnchoredRect> coinPanelTransform;
    std::vector<Handle<Label>> egoPriceTexts;
    /// The pages in order, each with an EgoContentItem.
    std::vector<Handle<AnchoredRect>> contents;
    /// Indexed by the streak count.
    std::vector<Sprite> streakGiftSprites;
    Handle<Image> streakGiftImage;
    Handle<ShopItemBase> failOffer;
    Handle<SceneObject> noRewardedParent;
    Handle<SceneObject> rewardedParent;

    /// Needs the streak count.
    void Prepare(const OpenParameters& openParameters) override;
    void PlayPopupOpenAnimation() override {}

    void OnEgoClicked();
    void OnRewardedEgoClicked();
    void OnCloseClicked();

    bool ShouldShowFailOffer() const;
    bool ShouldShowRewardedEgo() const { return false; }
    /// Centres the current page and puts the others whole widths to its sides; at once for a duration of 0.
    void SetContentItemAnchors(float duration);

private:
    void PrepareFailOffer();
    /// `page` is between two pages during a slide.
    void CenterOn(float page);
    void ContinueLevel(int moves);

    int _currentContentIndex = 0;
    bool _isSlidingContent = false;
    /// Set once the player has chosen, and while an ad that they chose runs: further taps count for nothing.
    bool _isAnswered = false;
    float _centeredPage = 0;
    Tween _slide;
    Tween _coinPanelDrop;
};

}  // namespace zb
