#pragma once

#include <vector>

namespace zb {

/// The cards that introduce a kind of object. Saved as numbers.
enum class GenericItemTutorialType { None, Stone, BoxSquare, BoxCylinder, Jar, Ice, Tnt };

/// Which tutorials have been seen. Changed in place, then reported with SaveBehaviour::SaveNow.
struct TutorialProgressData {
    bool tutorialIntroDone = false;
    bool tutorialBlockerDone = false;
    bool tutorialWormholeDone = false;
    std::vector<GenericItemTutorialType> genericItemTutorialsDone;
    bool tutorialStagedLevelDone = false;
    bool tutorialHorizontalTableDone = false;
    bool tutorialVerticalTableDone = false;
    bool tutorialRotatingTableDone = false;
    bool tutorialPrelevelStreakDone = false;
    bool tutorialPrelevelBoosterRocketDone = false;

    static TutorialProgressData GetDefault() { return {}; }
};

}  // namespace zb
