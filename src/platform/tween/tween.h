#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/curve.h"
#include "platform/animation/ease.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/routine.h"

namespace zb {

class Graphic;
class Image;
class Material;
class AnchoredRect;
class SceneObject;
class Timeline;

enum class LoopType { Restart, Yoyo };

/// Refers to a change over game time, which runs by itself from the moment it is made. Main thread only.
///
/// It reads its start value when it begins, after its delay. It goes on while its target is inactive and
/// dies with it. Every operation on an empty or finished tween does nothing. Awaiting one waits until it
/// has completed or been killed.
class Tween {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;
    static constexpr int Forever = -1;

    Tween() = default;

    /// The most general tween: `apply` gets the eased progress from 0 to 1.
    static Tween Progress(const Tracked& target, float duration, std::function<void(float)> apply);
    /// From what `get` gives at the beginning to `end`, written through `set`.
    template <class Get, class Set, class T>
    static Tween To(const Tracked& target, Get get, Set set, T end, float duration) {
        return Progress(target, duration, [=, start = std::optional<T>()](float t) mutable {
            if (!start) start = get();
            set(t == 1 ? end : Lerp(*start, end, t));
        });
    }

    static Tween Scale(SceneObject& object, const Vec3& end, float duration);
    static Tween Scale(SceneObject& object, float end, float duration);
    /// Adds to the scale bit by bit, so that several of these can overlap.
    static Tween ScaleBy(SceneObject& object, const Vec3& amount, float duration);
    static Tween Move(SceneObject& object, const Vec3& end, float duration);
    static Tween LocalMove(SceneObject& object, const Vec3& end, float duration);
    /// Turns on from whatever rotation the object has, about one of its own axes.
    static Tween RotateBy(SceneObject& object, const Vec3& localAxis, float degrees, float duration);
    static Tween AnchoredMove(AnchoredRect& rect, Vec2 end, float duration);
    static Tween AnchoredMoveX(AnchoredRect& rect, float end, float duration);
    static Tween AnchoredMoveY(AnchoredRect& rect, float end, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween Fill(Image& image, float amount, float duration);
    /// A material can't say when it is gone, so the tween keeps it alive and dies with `owner`.
    static Tween MaterialFloat(const Tracked& owner, const std::shared_ptr<Material>& material,
                               const std::string& property, float end, float duration);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;
    Wait operator co_await() const;

    /// Kills the tweens of one target, but not those inside a sequence.
    static void KillOf(const Tracked& target);
    static void KillAll();
    /// Called by the engine, once a frame.
    static void AdvanceAll();

protected:
    explicit Tween(const std::shared_ptr<Timeline>& timeline);
    /// Null once it is no longer active.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens and callbacks on one timeline. It takes over the tweens that it is given: set those up first.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Starts an empty sequence, which dies with `owner`. Fill it in the same frame.
    explicit Sequence(const Tracked& owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
    /// Starts together with the tween that was added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& InsertCallback(float time, Action action);

private:
    float Length() const;

    float _lastStart = 0;
};

}  // namespace zb
