#pragma once

#include <vector>

#include "meta/menu/base_page.h"

namespace zb {

class Label;
class VuskButton;

/// Shows the next level on a Play button in the style of its difficulty, and the no-ads offer.
class HomePage final : public BasePage {
public:
    /// Indexed by LevelDifficulty.
    std::vector<Handle<VuskButton>> playButtons;
    std::vector<Handle<Label>> levelTexts;
    Handle<VuskButton> noAdsButton;

    void Prepare() override;

    void OnPlayClicked();
    void OnNoAdsClicked();
    void OnNoAdsUpdated();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The home page's coin counter, which leads to the shop.
class HomeCoinPanelController final : public Component {
public:
    Handle<VuskButton> button;

    void OnButtonClick();

private:
    void OnCreate() override;
};

}  // namespace zb
