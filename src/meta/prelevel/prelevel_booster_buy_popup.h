#pragma once

#include <vector>

#include "gameplay/prelevel_booster_helper.h"
#include "meta/popups/base_popup.h"
#include "platform/render/sprite.h"

namespace zb {

class Image;
class Label;
class VuskButton;

/// Trades coins for a pack of one booster.
class PrelevelBoosterBuyPopup final : public BasePopup {
public:
    Handle<VuskButton> closeButton;
    Handle<VuskButton> buyButton;
    Handle<Image> boosterIcon;
    Handle<Label> boosterCountText;
    Handle<Label> priceText;
    Handle<Label> headerText;
    /// Indexed by PrelevelBoosterType.
    std::vector<Sprite> boosterIconSprites;

    /// Needs the booster type.
    void Prepare(const OpenParameters& openParameters) override;
    void OnBuyClicked();

private:
    PrelevelBoosterType _boosterToBuy = PrelevelBoosterType::Rocket;
};

}  // namespace zb
