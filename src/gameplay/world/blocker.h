#pragma once

#include "gameplay/levels/level_data.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace zb {

/// A bar in the way of the shots, which slides to and fro and may spin. Needs a BlockerParts beside it.
class Blocker final : public Component {
public:
    Handle<SceneObject> rotatingPart;
    Handle<Collider> partCollider;
    Handle<Collider> poleCollider;
    LevelBlockerData data;

    /// Call it once `data` is set.
    void Init();
    /// The local position at `t` of the way along the path, which is clamped to 0..1.
    Vec3 GetPositionByT(float t) const;

    // For authoring levels.

    /// Also shows the bar at its starting place and width.
    void SetData(const LevelBlockerData& record);
    const LevelBlockerData& GetDataForLevel() const { return data; }

protected:
    void OnFrame() override;

private:
    float _positionT = 0;
    /// Degrees per second.
    Vec3 _rotationVector{0};
    int _positionChangeDirection = 1;
};

}  // namespace zb
