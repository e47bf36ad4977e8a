/*
 * Builds the popup that asks before a level is given up. Its two steps share one panel, one place
 * and one pair of buttons. popup.steps holds them in the order they are added, the plain question
 * at 0 and the streak warning at 1.
 */
#include "meta/popups/exit_popup.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

AnchoredRect& AddStep(ExitPopup& popup, kit::Node panel, std::string name) {
    // The centre is at 465 and the height 630, so a step runs from 150 to 780 under the panel's
    // top.
    auto& step = kit::Group(panel, std::move(name), {PanelInnerWidth, 630}, kit::Top(465));
    popup.steps.emplace_back(step.Object());
    return step;
}

void BuildConfirmation(kit::Node step) {
    auto& showcase = Showcase(step, 440, kit::Top(220));
    auto& heart = kit::Icon(showcase, "heart_broken", 400);
    kit::PopIn(heart);
    kit::Sway(heart);
    Message(step, "Are you sure?\nThis attempt will be lost!", kit::Below(showcase, 20));
}

}  // namespace

BasePopup& BuildExitPopup(kit::Node layer) {
    auto& popup = kit::Popup<ExitPopup>(layer, "ExitPopup");
    const auto panel = kit::Panel(popup, "Quit Level?", {PanelWidth, 1120}, kit::Hue::Blue, kit::At(0, 20));

    BuildConfirmation(AddStep(popup, panel, "Confirmation"));
    auto& warning = AddStep(popup, panel, "StreakWarning");
    kit::PopIn(warning);
    popup.streakGiftImage = StreakWarning(warning, "You will also lose\nyour win streak!");
    popup.streakGiftSprites = StreakGiftSprites();

    popup.quitButton = kit::Button(panel, "Quit", MainButtonPlace, kit::Hue::Red);
    popup.closeButton = kit::CloseButton(panel);
    return popup;
}

}  // namespace zb
