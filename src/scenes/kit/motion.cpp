/*
 * Poses pieces from the time since they were shown. PopIn, Pulse, Bob and Sway only store settings
 * in the piece's one Motion, which works out scale, rotation and offset afresh in every frame.
 * FeelAt stands apart: it adds a clip whose event plays a haptic preset.
 */
#include "scenes/kit/motion.h"

#include <optional>

#include "platform/animation/clip_player.h"
#include "platform/core/frame_time.h"

namespace zb::kit {
namespace {

constexpr float PopDuration = 0.3f;
/// Where PopCurve is at its largest.
constexpr float PopPeak = 0.6f * PopDuration;

struct Wave {
    float period = 1;
    float delay = 0;

    // Stays 0 until the delay is over. With period 0.5 and delay 0.1, time 0.35 gives half a turn,
    // where Swell reaches 1.
    float Angle(float time) const { return 2 * Pi * std::max(time - delay, 0.0f) / period; }
    /// From 0 to 1 and back.
    float Swell(float time) const { return (1 - std::cos(Angle(time))) / 2; }
};

/// All of one piece's motions, so that those that share its scale multiply instead of fighting.
class Motion final : public Component {
public:
    // Optional because a delay of 0 is a real pop, while no value means the piece doesn't pop.
    std::optional<float> popDelay;
    float pulseAmount = 0;
    Vec2 bobOffset{0};
    float swayDegrees = 0;
    Wave pulse, bob, sway;

    static Motion& Of(Node piece) {
        Motion* motion = piece.object.Find<Motion>();
        return motion ? *motion : piece.object.Add<Motion>();
    }

private:
    void OnEnable() override {
        _shownAt = Time::Now();
        // Sets the starting pose at once, without waiting for a frame. Swell is 0 here, so this
        // also takes back any bob offset left from the last showing.
        Pose(0);
    }
    void OnFrame() override { Pose(static_cast<float>(Time::Now() - _shownAt)); }

    void Pose(float time) {
        // A motion that isn't set writes nothing, which leaves that property free for others.
        if (popDelay || pulseAmount != 0)
            Object().SetLocalScale(PopScale(time) * (1 + pulseAmount * pulse.Swell(time)));
        if (swayDegrees != 0)
            Object().SetLocalRotation(Euler(0, 0, swayDegrees * std::sin(sway.Angle(time))));
        if (bobOffset != Vec2(0)) Shift(bobOffset * bob.Swell(time));
    }

    float PopScale(float time) const {
        static const Curve curve = PopCurve();
        // Before the delay the argument is negative and after the pop it is above 1, so this
        // counts on the curve holding its end values there.
        return popDelay ? curve.Evaluate((time - *popDelay) / PopDuration) : 1;
    }

    /// Relative, so that a rule may still move the piece.
    void Shift(Vec2 shift) {
        auto& rect = Object().Get<AnchoredRect>();
        // Swaps the last shift for the new one: going from 5 to 8 moves the piece by 3.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + shift - _shift);
        _shift = shift;
    }

    double _shownAt = 0;
    Vec2 _shift{0};
};

}  // namespace

Curve PopCurve() { return {{0, 0, 3}, {0.6f, 1.12f}, {1, 1}}; }

void PopIn(Node piece, float delay) { Motion::Of(piece).popDelay = delay; }

void PopIn(Node piece, float delay, Feel landing) {
    PopIn(piece, delay);
    // The peak comes 0.6 * 0.3 = 0.18 seconds into the pop, so a delay of 0.1 is felt at 0.28.
    FeelAt(piece, landing, delay + PopPeak);
}

void FeelAt(Node piece, Feel preset, float at) {
    piece.object.Add<AnimationHaptics>();
    const AnimationEvent feel{at,
                              [preset](SceneObject& object) { (object.Get<AnimationHaptics>().*preset)(); }};
    piece.object.Add<ClipPlayer>().AddClip("Feel", {at, {}, false, {feel}});
}

void Pulse(Node piece, float amount, float period) {
    auto& motion = Motion::Of(piece);
    motion.pulseAmount = amount;
    motion.pulse = {period};
}

void Bob(Node piece, Vec2 offset, float period, float delay) {
    auto& motion = Motion::Of(piece);
    motion.bobOffset = offset;
    motion.bob = {period, delay};
}

void Sway(Node piece, float degrees, float period) {
    auto& motion = Motion::Of(piece);
    motion.swayDegrees = degrees;
    motion.sway = {period};
}

}  // namespace zb::kit
