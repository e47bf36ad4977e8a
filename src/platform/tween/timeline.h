#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace zb {

/// The state behind a Tween: a stretch of time that drives one value, nested timelines, or both.
class Timeline {
public:
    Timeline(const Tracked& owner, float length) : target(owner), duration(length) {}

    bool IsActive() const { return !killed && !_complete && target; }
    /// With the delay and all loops; infinite for an endless one.
    double TotalLength() const;
    /// Nests `child`, keeping the children in order of their starts.
    void Insert(float start, std::shared_ptr<Timeline> child);
    /// Moves on to `time`, counted from before the delay, doing everything that lies on the way.
    void Seek(double time);

    Handle<const Tracked> target;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<float(float)> ease = [](float t) { return Eased(Tween::DefaultEase, t); };
    std::function<void(float)> apply;
    /// Whether `apply` adds to the value instead of setting it; it then gets the progress since its last
    /// call.
    bool additive = false;
    Action onComplete;

    double elapsed = 0;
    bool killed = false;
    bool nested = false;

private:
    struct Child {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double timeInPass);
    void Rewind();

    std::vector<Child> _children;
    int _pass = 0;
    float _shownProgress = 0;
    bool _complete = false;
};

}  // namespace zb
