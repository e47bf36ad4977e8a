#pragma once

#include <memory>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace zb {

class Material;
class MeshRenderer;
class ParticlePlayer;
class RigidBody;

/// The debris of one break: pieces that fly off, bounce on tables and the ground, and vanish together.
class ParticleObject final : public Component {
public:
    /// One of each for every piece.
    std::vector<Handle<MeshRenderer>> meshRenderers;
    std::vector<Handle<RigidBody>> rbs;

    float lifetime = 1;
    /// The range of a piece's starting velocity.
    Vec3 minMovement{0};
    Vec3 maxMovement{0};
    Curve sizeOverLifetimeX = Curve::Constant(1);
    Curve sizeOverLifetimeY = Curve::Constant(1);
    Curve sizeOverLifetimeZ = Curve::Constant(1);
    /// The range of its starting spin, in radians per second.
    Vec3 minRotation{0};
    Vec3 maxRotation{0};
    Gradient colorOverLifetime;
    float gravityScale = 1;
    /// The share of its falling speed with which a piece comes up again.
    float bounce = 0;
    /// The share of its level speed that it loses at its first landing.
    float dampen = 0;
    /// The share of the broken object's level velocity that it takes over.
    float velocityFromObjectMultiplier = 0;

    /// Takes as pieces all that has both a mesh renderer and a body, on this object and under it.
    void GatherAndSaveRefs();
    void SetPlayer(ParticlePlayer& player);
    void SetSpawnVelocity(const Vec3& velocity) { _spawnVelocity = velocity; }
    void Play();
    void OnCollision(const Collision& collision, std::size_t index);

    float GetPassedTime() const { return std::max(_fixedUpdateTimer, _updateTimer); }
    float GetNormalizedTime() const { return GetPassedTime() / lifetime; }

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    struct Piece {
        Vec3 pendingVelocityChange{0};
        float lastYVelocity = 0;
        bool collidedOnce = false;
        std::shared_ptr<Material> material;
        Color startingColor;
        Vec3 startingSize{1};
    };

    Piece Launch(std::size_t index);
    void Tint(const Color& tint);
    void Scale(const Vec3& scale);

    Handle<ParticlePlayer> _attachedPlayer;
    float _fixedUpdateTimer = 0;
    float _updateTimer = 0;
    std::vector<Piece> _pieces;
    Vec3 _spawnVelocity{0};
    /// What the pieces show now.
    Color _tint;
    Vec3 _scale{1};
};

/// Tells the debris when one of its pieces has hit something.
class ParticleObjectForwarder final : public Component {
public:
    void Init(ParticleObject& master, std::size_t index) {
        _master = master;
        _index = index;
    }

protected:
    void OnCollisionBegin(const Collision& collision) override {
        if (_master) _master->OnCollision(collision, _index);
    }

private:
    Handle<ParticleObject> _master;
    std::size_t _index = 0;
};

}  // namespace zb
