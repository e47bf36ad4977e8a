/*
 * Drives a value and nested timelines from a single time. Seek works out the pass and the time
 * within it, and Show applies the eased progress and passes the time on to the children. Passes
 * that a long step skips are first played to their end. Infinity as a time means the end.
 */
#include "platform/tween/timeline.h"

#include <limits>

namespace zb {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

}  // namespace

double Timeline::TotalLength() const {
    return loops == Tween::Forever ? Infinity : delay + static_cast<double>(duration) * loops;
}

void Timeline::Insert(float start, std::shared_ptr<Timeline> child) {
    // An endless child would make this duration infinite.
    if (child->loops == Tween::Forever) child->loops = 1;
    child->nested = true;
    duration = std::max(duration, start + static_cast<float>(child->TotalLength()));
    // Children with equal starts stay in the order of insertion.
    _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::start),
                     {start, std::move(child)});
}

void Timeline::Seek(double time) {
    if (!IsActive() || time < delay) return;
    const bool ends = time >= TotalLength() || time == Infinity || duration <= 0;
    // With delay 1 and duration 2, time 6 gives 5 / 2, so pass 2, and 1 is left within it.
    const int pass = ends ? std::max(loops - 1, _pass) : static_cast<int>((time - delay) / duration);
    while (_pass < pass) {
        // Must come before `_pass` changes, as Yoyo takes its direction from it.
        Show(Infinity);
        ++_pass;
        // Yoyo keeps the progress, so its way back takes off what was added.
        if (loopType == LoopType::Restart) _shownProgress = 0;
        for (const Child& child : _children) child.timeline->Rewind();
    }
    Show(ends ? Infinity : time - delay - static_cast<double>(duration) * pass);
    if (!ends || killed) return;
    // Set before the callback, which then finds the timeline inactive.
    _complete = true;
    if (onComplete) onComplete();
}

void Timeline::Show(double timeInPass) {
    if (apply && !killed) {
        const float forward = timeInPass >= duration ? 1 : static_cast<float>(timeInPass / duration);
        const bool backward = loopType == LoopType::Yoyo && _pass % 2 == 1;
        const float progress = ease(backward ? 1 - forward : forward);
        apply(additive ? progress - std::exchange(_shownProgress, progress) : progress);
    }
    for (std::size_t i = 0; i < _children.size() && !killed; ++i)  // By index: a callback may add more.
        _children[i].timeline->Seek(timeInPass - _children[i].start);
}

void Timeline::Rewind() {
    _pass = 0;
    _shownProgress = 0;
    _complete = false;
    for (const Child& child : _children) child.timeline->Rewind();
}

}  // namespace zb
