#pragma once

#include "gameplay/tutorials/tutorial_base.h"

namespace zb {

/// The first level of several stages: points at the stage sign, then at the progress bar.
class TutorialStagedLevel final : public TutorialBase {
public:
    static constexpr Hole StageSignHole{0.5f, 0.82f, 0.11f, 0.13f};
    static constexpr Hole ProgressHole{0.36f, 0.9f, 0.065f, 0.095f};

    /// The messages of the first step and of the second.
    Handle<SceneObject> savePanel;
    Handle<SceneObject> checkPanel;

    void Play(TutorialManager& manager, StepCallback onStageComplete) override;
    bool ShouldPlay(const LevelData& levelData) override;

private:
    Routine Run(Handle<TutorialManager> manager, StepCallback onStageComplete);
};

}  // namespace zb
