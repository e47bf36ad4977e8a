/*
 * Chooses the content that matches the level's difficulty and the streak setting, and lets it fill
 * itself. The content sends its Play and Close taps back here, where `type` decides what they do.
 * A change of scene goes through LeaveFor, after which further taps are ignored.
 */
#include "meta/prelevel/prelevel_popup.h"

#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/streak_helper.h"
#include "meta/popups/popup_controller.h"
#include "meta/prelevel/prelevel_popup_no_streak_content.h"
#include "meta/prelevel/prelevel_popup_streak_content.h"

namespace zb {

void PrelevelPopup::Prepare(const OpenParameters&) {
    const int level = SaveData::Level();
    const auto difficulty = static_cast<std::size_t>(LevelLoader::GetLevel(level).difficulty);
    if (StreakHelper::StreakEnabled())
        _activeStreakContent = streakContents.at(difficulty);
    else
        _activeStreakContent = noStreakContents.at(difficulty);

    // Both lists are walked, so that a content left active by an earlier level or streak setting
    // is switched off.
    for (auto content : streakContents) content->Object().SetActive(_activeStreakContent == content);
    for (auto content : noStreakContents) content->Object().SetActive(_activeStreakContent == content);
    _activeStreakContent->Prepare(*this, level, type, StreakHelper::GetStreakCount(),
                                  StreakHelper::MaxStreak);
}

void PrelevelPopup::PlayClicked() {
    if (_isLeaving) return;
    // Stored before lives are checked. If MoreLives opens instead, the next press of Play reads
    // the buttons again and overwrites it.
    PrelevelBoosterHelper::SetSelection(_activeStreakContent->GetSelectedBoosters());
    if (type == PrelevelPopupType::TryAgain && !ServiceLocator::Get<LifeHelper>().HasLife())
        ServiceLocator::Get<PopupController>().Open(PopupType::MoreLives);
    else
        LeaveFor(SceneType::Gameplay);
}

void PrelevelPopup::CloseClicked() {
    if (_isLeaving) return;
    if (type == PrelevelPopupType::TryAgain)
        LeaveFor(SceneType::Menu);
    else
        Close();
}

void PrelevelPopup::LeaveFor(SceneType scene) {
    // Nothing here resets this, so the popup stays deaf until the scene is replaced.
    _isLeaving = true;
    SceneHandler::LoadScene(scene);
}

}  // namespace zb
