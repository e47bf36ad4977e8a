#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zb {

/// Something that happens at a moment of a clip, such as a sound when a wheel touches the ground.
struct AnimationEvent {
    /// Seconds from the clip's start; kept within its duration.
    float time = 0;
    /// Gets the player's object, on which the event finds what it calls.
    std::function<void(SceneObject& object)> fire;
};

/// An animation written as code: `sample` poses the object, or anything under it, for a moment of the clip.
struct AnimationClip {
    float duration = 0;
    /// `progress` runs from 0 to 1, and a clip that doesn't loop always ends on exactly 1.
    std::function<void(SceneObject& object, float progress)> sample;
    bool loops = false;
    /// Each fires once every time the clip's time passes it, after the frame's pose, also when one frame
    /// passes several; an event at the very end fires as the clip ends. None fires once the clip has been
    /// stopped or replaced, also by an earlier event of the same frame.
    std::vector<AnimationEvent> events;

    explicit operator bool() const { return static_cast<bool>(sample); }
};

/// Plays one named clip at a time, in game time. Tween::KillAll leaves it alone, so it suits idle motion.
/// Disabling it stops the clip where it is.
class ClipPlayer : public Component {
public:
    /// Whether the first clip that was added plays each time the player is enabled.
    bool playAutomatically = true;

    void AddClip(const std::string& name, AnimationClip clip);
    bool HasClip(const std::string& name) const { return _clips.contains(name); }
    /// Starts the clip from its beginning; false if there is none of that name.
    bool Play(const std::string& name);
    void Stop() {
        _playing = nullptr;
        ++_plays;
    }
    bool IsPlaying() const { return _playing != nullptr; }
    /// The clip that was started last, also after its end.
    const std::string& CurrentClip() const { return _current; }

    /// Called by the engine, once a frame.
    static void AdvanceAll();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    virtual void OnClipEnded() {}

private:
    void Advance(float seconds);
    /// Those from `from` up to `to`, which may lie laps ahead on a loop, while `plays` is still the count.
    void FireEvents(const AnimationClip& clip, float from, float to, bool ended, unsigned plays);

    std::map<std::string, AnimationClip> _clips;
    std::string _first;
    std::string _current;
    const AnimationClip* _playing = nullptr;
    float _time = 0;
    /// Counts every start and stop, so that an event can tell that its clip no longer plays.
    unsigned _plays = 0;
};

}  // namespace zb
