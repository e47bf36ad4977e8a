#pragma once

#include <vector>

#include "foundation/registry/service_locator.h"
#include "gameplay/tutorials/tutorial_base.h"

namespace zb {

class TutorialStagedLevel;

/// Starts the level's tutorials, one at a time, when the level controller asks.
class TutorialManager final : public ServiceBehaviour {
public:
    /// In order of priority.
    std::vector<Handle<TutorialBase>> tutorials;
    /// Not among `tutorials`, and hidden by whoever builds it.
    Handle<TutorialStagedLevel> stagedLevelTutorial;

    /// Starts the first tutorial that is due, unless one is running.
    void CheckTutorial();
    /// The same for the staged-level tutorial; true if it started. It reports (1, 2) after its first step.
    bool CheckStagedLevelTutorial(TutorialBase::StepCallback onStageComplete);
    bool AnyActiveTutorial() const { return static_cast<bool>(_activeTutorial); }
    void OnTutorialEnd();

private:
    void OnCreate() override;
    bool StartIfDue(TutorialBase& tutorial, TutorialBase::StepCallback onStepComplete);

    Handle<TutorialBase> _activeTutorial;
};

}  // namespace zb
