#pragma once

#include "gameplay/world/base_object.h"

namespace zb {

/// A flat plate as wide as its record says, which leaves play without debris or sound.
class DiscObject final : public BaseObject {
public:
    float Diameter() const { return _diameter; }
    /// From 0.1 to 10.
    void SetDiameter(float diameter);

    void Initialize(const LevelObjectData& objectData) override;
    Layer GetLayer() const override;
    AudioType GetHitAudioType() const override;
    void SetObjectMass() override;
    BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) override;
    void DestroyByTnt() override;
    void DestroyByRocket() override;
    LevelObjectData GetDataForLevel() const override;

protected:
    void OnGroundHit(const Collision& collision) override;

private:
    void Resize();

    float _diameter = 1;
};

}  // namespace zb
