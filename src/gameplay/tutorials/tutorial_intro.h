#pragma once

#include "gameplay/tutorials/tutorial_base.h"
#include "platform/core/math.h"

namespace zb {

/// Level 1: leads the finger to its first shot, then points out the balls that are left.
class TutorialIntro final : public TutorialBase {
public:
    static constexpr Hole TapHole{0.5f, 0.542f, 0.065f, 0.1f};
    static constexpr Hole BallCountHole{0.36f, 0.91f, 0.06f, 0.08f};

    Handle<SceneObject> hand;
    Handle<SceneObject> tapPanel;
    Handle<SceneObject> ballCountPanel;

    void Play(TutorialManager& manager, StepCallback onStepComplete) override;
    bool ShouldPlay(const LevelData& levelData) override;

    /// (0, 0) if the tint is on no canvas or has no area.
    Vec2 GetNormalizedPointOnTint(Vec2 screenPos) const;

private:
    Routine Run(Handle<TutorialManager> manager);
    Routine WaitForShot();
    void ShowTapStep(bool shown);
    bool IsPointerInTapHole() const;

    bool _clickedDownInside = false;
    bool _step1Finish = false;
};

}  // namespace zb
