#pragma once

#include "gameplay/world/base_object.h"

namespace zb {

/// A can, stone, box or ice block: a ball only pushes it, and it breaks on the ground.
class BasicObject final : public BaseObject {
public:
    static constexpr float IceDynamicFriction = 0.05f;
    static constexpr float IceStaticFriction = 0.05f;

    Layer GetLayer() const override;
    AudioType GetHitAudioType() const override;
    BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) override;
    void DestroyByTnt() override;
    void DestroyByRocket() override;

    std::optional<ParticleType> GetParticleTypeToPlay() const;
    std::optional<ParticleType> GetParticleTypeToPlayOnTntExplode() const;

protected:
    void OnFirstFrame() override;
    void OnGroundHit(const Collision& collision) override;

private:
    void BreakAndLeave();
};

}  // namespace zb
