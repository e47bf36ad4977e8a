/*
 * Holds what the looks of the pre-level popup have in common. PrepareShared remembers the owning
 * popup and sets up the texts, buttons and boosters; taps then go to that popup, which asks back
 * for the selected boosters. A derived content calls it from its own Prepare, and starts the
 * rocket tutorial afterwards if it wants one.
 */
#include "meta/prelevel/prelevel_popup_content_base.h"

#include <fmt/core.h>

#include "foundation/buttons/vusk_button.h"
#include "meta/prelevel/prelevel_booster_select_button.h"
#include "meta/prelevel/ui_tutorial_controller.h"
#include "platform/text/label.h"

namespace zb {

namespace {

const char* PlayCaption(PrelevelPopupType type) {
    switch (type) {
        case PrelevelPopupType::Menu: return "Play";
        case PrelevelPopupType::TryAgain: return "Try Again";
    }
    return "";
}

}  // namespace

std::vector<PrelevelBoosterType> PrelevelPopupContentBase::GetSelectedBoosters() const {
    std::vector<PrelevelBoosterType> selected;
    for (auto booster : boosterButtons)
        if (booster->GetSelected()) selected.push_back(booster->type);
    return selected;
}

void PrelevelPopupContentBase::PrepareShared(PrelevelPopup& popup, int level, PrelevelPopupType type) {
    // Set before the buttons are bound, since their handlers go straight through this handle.
    _masterPopup = popup;
    headerText->SetText(fmt::format("Level {}", level));
    closeButton->Bind(*this, &PrelevelPopupContentBase::CloseClicked);
    playButton->Bind(*this, &PrelevelPopupContentBase::PlayClicked);
    for (auto booster : boosterButtons) booster->Prepare();
    playButtonText->SetText(PlayCaption(type));
}

void PrelevelPopupContentBase::StartRocketTutorialIfDue(int level) {
    constexpr auto Rocket = PrelevelBoosterType::Rocket;
    // Each early return from here on leaves the tutorial unmarked, so a content without a usable
    // rocket button does not use it up.
    if (!PrelevelBoosterHelper::ShouldShowPrelevelTutorial(Rocket, level)) return;
    const auto found =
        std::ranges::find_if(boosterButtons, [](auto booster) { return booster->type == Rocket; });
    if (found == boosterButtons.end()) return;
    // The first star gives the handle in the list, the second the button it refers to.
    const PrelevelBoosterSelectButton& rocket = **found;
    auto* rect = rocket.Object().Find<AnchoredRect>();
    if (!rect || !rocket.button) return;

    ServiceLocator::Get<UITutorialController>().PlayPrelevelBoosterRocketTutorial(*rect, *rocket.button);
    PrelevelBoosterHelper::MarkPrelevelTutorialDone(Rocket);
}

}  // namespace zb
