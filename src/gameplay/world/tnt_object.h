#pragma once

#include "gameplay/world/base_object.h"

namespace zb {

/// A crate that blows up its neighbours, other crates included, at any hit.
class TntObject final : public BaseObject {
public:
    static constexpr float BlastRadius = 1.3f;

    Layer GetLayer() const override;
    AudioType GetHitAudioType() const override;
    BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) override;
    void DestroyByTnt() override;
    void DestroyByRocket() override;

protected:
    void OnGroundHit(const Collision& collision) override;

private:
    void Detonate(ParticleType effect, float shift = 0);
    void Explode();
};

}  // namespace zb
