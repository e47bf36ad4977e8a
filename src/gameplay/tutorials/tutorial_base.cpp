/*
 * Gives tutorials their shared steps: seen flags in the saved progress, showing the object,
 * cutting a hole in the tint and waiting for a tap.
 */
#include "gameplay/tutorials/tutorial_base.h"

#include "foundation/player_state/save_data.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/scene/scene_object.h"

namespace zb {

bool TutorialBase::IsSeen(SeenFlag flag) { return SaveData::TutorialProgress().*flag; }

void TutorialBase::MarkSeen(SeenFlag flag) {
    SaveData::TutorialProgress().*flag = true;
    SaveService::HandleChange(SaveBehaviour::SaveNow);
}

void TutorialBase::Show() {
    Object().SetActive(true);
    tint->BecomeTransparentInstant();
}

void TutorialBase::OpenHole(const Hole& hole) {
    constexpr float OpeningDuration = 0.25f;
    tint->Set(hole.x, hole.y, hole.innerWidth, hole.outerWidth, OpeningDuration);
}

Routine TutorialBase::WaitForTap(float delay) {
    co_await Seconds(delay);
    // An earlier wait leaves this true; without the reset the next one would end at once.
    _tapped = false;
    tint->SetOnClick([this] { _tapped = true; });
    co_await Until([this] { return _tapped; });
    tint->ClearOnClick();
}

}  // namespace zb
