/*
 * Slides the bar between two points and spins its rotating part, both scaled by frame time. Init
 * must run before the first frame, as it sets the start, the spin and a duration that OnFrame can
 * divide by.
 */
#include "gameplay/world/blocker.h"

#include "gameplay/world/blocker_parts.h"
#include "platform/core/frame_time.h"
#include "platform/physics/collider.h"

namespace zb {

void Blocker::Init() {
    rotatingPart->SetLocalRotation(AngleAxis(data.initRotEuler, axis::Forward));
    _positionT = data.startNormalized;
    Object().SetLocalPosition(GetPositionByT(_positionT));
    _rotationVector = {0, 0, data.rotInSecEuler};
    Object().Get<BlockerParts>().Resize(data.width);
    // Zero would divide by zero in OnFrame, and a negative duration would run the path backwards.
    if (data.posHalfCycleDuration <= 0) data.posHalfCycleDuration = 1;
    partCollider->SetEnabled(true);
    poleCollider->SetEnabled(true);
}

Vec3 Blocker::GetPositionByT(float t) const {
    return {Lerp(Vec2(data.minPos.x, data.minPos.y), Vec2(data.maxPos.x, data.maxPos.y), Clamp01(t)),
            data.initZ};
}

void Blocker::SetData(const LevelBlockerData& record) {
    data = record;
    const Vec3 start = GetPositionByT(data.startNormalized);
    Object().SetPosition({start.x, start.y, Object().Position().z});
    Object().Get<BlockerParts>().Resize(data.width);
}

void Blocker::OnFrame() {
    const float elapsed = Time::DeltaTime();
    if (_rotationVector.z != 0) rotatingPart->Rotate(axis::Forward, _rotationVector.z * elapsed);
    // With a half cycle of 2 seconds, a frame of 0.02 moves this by 0.01.
    _positionT += elapsed * static_cast<float>(_positionChangeDirection) / data.posHalfCycleDuration;
    Object().SetLocalPosition(GetPositionByT(_positionT));
    // Sets the direction instead of flipping it, so a bar still past the end after a short frame
    // keeps turning back.
    if (_positionT < 0) _positionChangeDirection = 1;
    if (_positionT > 1) _positionChangeDirection = -1;
}

}  // namespace zb
