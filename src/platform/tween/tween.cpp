/*
 * Runs tweens as Timeline objects held in one list, running, while Tween values are weak handles
 * to them. Making a Tween from a timeline adds it to the list, the setters reach it through With,
 * and AdvanceAll moves the listed timelines on once a frame and drops the finished ones. A
 * Sequence is a tween whose timeline holds others at set times.
 */
#include "platform/tween/tween.h"

#include <limits>

#include "platform/core/errors.h"
#include "platform/core/frame_time.h"
#include "platform/tween/timeline.h"

namespace zb {
namespace {

// Holds the strong references. A Tween keeps a weak one, so a change goes on when its caller drops
// the handle.
std::vector<std::shared_ptr<Timeline>> running;

}  // namespace

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) { running.push_back(timeline); }

std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsActive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // Runs the change at once or not at all, which is why callers may capture by reference and
    // move out of their arguments. The returned copy refers to the same timeline.
    if (const auto timeline = Lock()) change(*timeline);
    return *this;
}

Tween Tween::Progress(const Tracked& target, float duration, std::function<void(float)> apply) {
    const auto timeline = std::make_shared<Timeline>(target, duration);
    timeline->apply = std::move(apply);
    return Tween(timeline);
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](Timeline& timeline) { timeline.ease = [=](float t) { return Eased(ease, t); }; });
}

Tween Tween::SetEase(Curve curve) const {
    return With(
        [&](Timeline& timeline) { timeline.ease = std::bind_front(&Curve::Evaluate, std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](Timeline& timeline) {
        timeline.loops = count;
        timeline.loopType = type;
    });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

bool Tween::IsActive() const { return Lock() != nullptr; }

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.killed = true; });
}

void Tween::Complete() const {
    With([](Timeline& timeline) { timeline.Seek(std::numeric_limits<double>::infinity()); });
}

Wait Tween::operator co_await() const {
    // The predicate's copy of the tween is weak too, so waiting keeps no timeline alive.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillOf(const Tracked& target) {
    for (const auto& timeline : running)
        if (!timeline->nested && timeline->target.Get() == &target) timeline->killed = true;
}

void Tween::KillAll() {
    for (const auto& timeline : running) timeline->killed = true;
}

void Tween::AdvanceAll() {
    // By index: callbacks start more tweens, which begin in the next frame.
    for (std::size_t i = 0, known = running.size(); i < known; ++i) {
        // Refers to the timeline, not to its slot: a callback that starts a tween can make the
        // vector reallocate.
        Timeline& timeline = *running[i];
        // A nested timeline gets no time here, and the erase below takes it off the list.
        if (timeline.nested) continue;
        timeline.elapsed += Time::DeltaTime();
        if (!Guarded([&] { timeline.Seek(timeline.elapsed); })) timeline.killed = true;
    }
    std::erase_if(running, [](const auto& timeline) { return timeline->nested || !timeline->IsActive(); });
}

Sequence::Sequence(const Tracked& owner) : Tween(std::make_shared<Timeline>(owner, 0.0f)) {}

float Sequence::Length() const {
    const auto timeline = Lock();
    return timeline ? timeline->duration : 0;
}

Sequence& Sequence::Append(const Tween& tween) { return Insert(Length(), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows; _lastStart stays. In a new sequence, Append(a), AppendInterval(1),
    // Join(b) starts b at 0 along with a.
    With([=](Timeline& timeline) { timeline.duration += seconds; });
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) { return InsertCallback(Length(), std::move(action)); }

Sequence& Sequence::Join(const Tween& tween) { return Insert(_lastStart, tween); }

Sequence& Sequence::Insert(float time, const Tween& tween) {
    // Set even if the tween turns out to be inactive, so a later Join still uses this time.
    _lastStart = time;
    if (const auto child = tween.Lock()) With([&](Timeline& timeline) { timeline.Insert(time, child); });
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Action action) {
    With([&](Timeline& timeline) {
        // A callback is a timeline of zero length that completes. Made without a Tween, it never
        // enters running.
        const auto moment = std::make_shared<Timeline>(*timeline.target, 0.0f);
        moment->onComplete = std::move(action);
        timeline.Insert(time, moment);
    });
    return *this;
}

}  // namespace zb
