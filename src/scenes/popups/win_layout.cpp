/*
 * Builds the window for a completed level: light and trophy in the middle, stars and a ribbon
 * above, praise and a coin counter. The popup keeps references to the confetti and the counter,
 * while the rest is decoration that animates by itself.
 */
#include "meta/coins/coin_collect_target.h"
#include "meta/popups/win_popup.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

void BuildStars(kit::Node popup) {
    struct Star {
        kit::Place place;
        float size, tilt, delay;
    };
    // The delays make the stars land from left to right, at 0.25, 0.4 and 0.55. The big middle
    // star still comes last in the table, so it is built after its neighbours.
    constexpr Star Stars[] = {{kit::At(-250, 710), 220, 16, 0.25f},
                              {kit::At(250, 710), 220, -16, 0.55f},
                              {kit::At(0, 775), 290, 0, 0.4f}};
    for (const Star& star : Stars) {
        auto& icon = kit::Icon(popup, "star", star.size, star.place);
        icon.Object().Rotate(axis::Forward, star.tilt);
        kit::PopIn(icon, star.delay);
        kit::Pulse(icon, 0.06f, 1.1f);
    }
}

}  // namespace

BasePopup& BuildWinPopup(kit::Node layer) {
    constexpr kit::Place Centre = kit::At(0, 130);
    auto& popup = kit::Popup<WinPopup>(layer, "WinPopup");
    kit::PopIn(kit::Glow(popup, 2100, Centre, kit::ShadesOf(kit::Hue::Orange).mid));
    kit::PopIn(kit::Sunburst(popup, 1700, Centre));

    auto& trophy = kit::Icon(popup, "trophy", 560, Centre);
    kit::PopIn(trophy, 0.1f, &AnimationHaptics::PlaySuccess);
    kit::Sway(trophy, 4, 1.6f);
    kit::Twinkle(popup, {760, 640}, Centre);
    popup.winParticles = kit::Confetti(popup);

    BuildStars(popup);
    kit::PopIn(kit::Ribbon(popup, "Level Complete!", kit::Hue::Red, kit::At(0, 530), 1040));
    kit::PopIn(kit::Text(popup, "Well done!", kit::Golden(140), {940, 200}, kit::At(0, -740)), 0.35f);

    // The panel and the target come from the same counter, so both fields have to be set from
    // these parts.
    const auto coins = kit::CoinCounter(popup, PopupCoinsPlace);
    popup.coinPanel = coins.root;
    popup.coinTarget = AddCoinCollectTarget(coins);
    return popup;
}

}  // namespace zb
