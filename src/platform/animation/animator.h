#pragma once

#include "platform/animation/clip_player.h"

namespace zb {

/// A state machine of clips, entered by name with Play. It starts in the first state that was added.
class Animator final : public ClipPlayer {
public:
    /// When its clip ends, the state gives way to `next`; without one it holds its last pose.
    void AddState(const std::string& name, AnimationClip clip, std::string next = {}) {
        AddClip(name, std::move(clip));
        _next[name] = std::move(next);
    }

private:
    void OnClipEnded() override { Play(_next[CurrentClip()]); }

    std::map<std::string, std::string> _next;
};

}  // namespace zb
