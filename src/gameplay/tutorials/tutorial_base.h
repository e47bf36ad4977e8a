#pragma once

#include <functional>

#include "foundation/player_state/tutorial_progress_data.h"
#include "platform/scene/component.h"

namespace zb {

class TutorialManager;
class TutorialTint;
struct LevelData;

/// A lesson that is shown over the running level. It counts as seen from the moment it starts.
class TutorialBase : public Component {
public:
    using StepCallback = std::function<void(int step, int total)>;

    /// A hole in the tint, in the tint's own measures.
    struct Hole {
        float x, y, innerWidth, outerWidth;
    };

    Handle<TutorialTint> tint;

    /// The tutorial's last act is to call the manager's OnTutorialEnd. The callback may be empty.
    virtual void Play(TutorialManager& manager, StepCallback onStepComplete) = 0;
    virtual bool ShouldPlay(const LevelData& levelData) = 0;

protected:
    using SeenFlag = bool TutorialProgressData::*;

    static bool IsSeen(SeenFlag flag);
    /// Also writes the save file.
    static void MarkSeen(SeenFlag flag);

    /// Shows this tutorial's object, with a clear tint.
    void Show();
    void OpenHole(const Hole& hole);
    /// Ignores taps for `delay` seconds, so that a hasty finger skips nothing, and ends with the next one.
    Routine WaitForTap(float delay);

private:
    bool _tapped = false;
};

}  // namespace zb
