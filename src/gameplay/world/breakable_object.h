#pragma once

#include "gameplay/world/base_object.h"

namespace zb {

/// A jam jar: a fast ball goes through it.
class BreakableObject final : public BaseObject {
public:
    /// A ball breaks the jar above this relative speed.
    static constexpr float BreakSpeedThreshold = 18;

    enum class BreakSource { Ground, Ball, Tnt };

    /// Nothing unless it is a jar of size 1 to 3.
    static std::optional<ParticleType> JamJarBreakParticles(ObjectType type, int sizeIndex,
                                                            BreakSource source);

    Layer GetLayer() const override;
    AudioType GetHitAudioType() const override;
    BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) override;
    void DestroyByTnt() override;
    void DestroyByRocket() override;

protected:
    void OnFirstFrame() override;
    void OnGroundHit(const Collision& collision) override;

private:
    void CreateTrigger();
    void Break(BreakSource source);
};

}  // namespace zb
