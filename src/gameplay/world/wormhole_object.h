#pragma once

#include <vector>

#include "gameplay/world/base_object.h"

namespace zb {

class BoxCollider;

/// A frame that swallows a ball which hits one of its faces, and vanishes with it.
class WormholeObject final : public BaseObject {
public:
    static constexpr float WormHoleDestroyWait = 0.05f;
    /// A hit is on an edge when it is beyond this share of the half extent on two axes.
    static constexpr float EdgeThreshold = 0.7f;

    enum class HitType { Edge, Face };

    Handle<BoxCollider> boxCollider;
    std::vector<Handle<SceneObject>> insideParts;

    HitType CalculateHitType(const Vec3& point) const;

    Layer GetLayer() const override;
    AudioType GetHitAudioType() const override;
    BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) override;
    void DestroyByTnt() override;
    void DestroyByRocket() override;

protected:
    void OnStep() override;
    void OnGroundHit(const Collision& collision) override;

private:
    void OnFaceHit();
    Routine HitDestroyRoutine();
    void Collapse(ParticleType effect, float shift = 0);

    Vec3 _angularVelocityBeforeHit{0};
    Vec3 _positionBeforeHit{0};
};

}  // namespace zb
