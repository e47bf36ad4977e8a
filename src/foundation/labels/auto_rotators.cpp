/*
 * Builds a looping tween for the clock when it is enabled, and turns the sun a little in each
 * frame.
 */
#include "foundation/labels/auto_rotators.h"

#include "platform/core/frame_time.h"
#include "platform/scene/scene_object.h"

namespace zb {

void ClockAutoRotator::OnEnable() {
    constexpr float TickDuration = 0.1f;
    Object().SetRotation(Quat());
    _rotateSequence.Kill();
    _rotateSequence = Sequence(*this);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // With the default of 1 second, it rests for 0.9 and turns for 0.1.
        _rotateSequence.AppendInterval(durationPerQuarter - TickDuration)
            .Append(Tween::RotateBy(Object(), axis::Forward, -90, TickDuration).SetEase(Ease::Linear));
    }
    // Four quarters close the circle, so the restart shows no jump.
    _rotateSequence.SetLoops(Tween::Forever, LoopType::Restart);
}

void JapaneseSunAutoRotator::OnFrame() {
    Object().Rotate(axis::Forward, degreesPerSecond * Time::DeltaTime());
}

}  // namespace zb
