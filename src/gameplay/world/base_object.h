#pragma once

#include <optional>

#include "foundation/values/float_triplet.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/world/ball_object_collision.h"
#include "gameplay/world/contact_node.h"
#include "gameplay/world/object_type.h"
#include "gameplay/world/particle_type.h"
#include "platform/scene/layers.h"

namespace zb {

class MeshRenderer;
enum class AudioType;

/// Something to knock off a table.
///
/// One hit can be reported several times within a step, so an object that is leaving play reacts to nothing.
class BaseObject : public Component, public IContactNodeOwner {
public:
    static constexpr float AngularDrag = 0;
    static constexpr float Drag = 0;
    static constexpr float DynamicFriction = 0.6f;
    static constexpr float StaticFriction = 0.6f;
    static constexpr float Bounciness = 0;
    /// The share of a rocket's blast that the light kinds take. A debug option.
    static inline float CanRocketBoomMultiplier = 0.8f;

    ObjectType objectType = ObjectType::CanCylinder;
    FloatTriplet size;
    Handle<RigidBody> rb;
    Handle<MeshRenderer> meshRenderer;

    static float GetMass(ObjectType type, float volume);

    Table* TouchingTable() const override;
    void SetTouchingTable(Table* table) override;
    Vec3 ApplyRocketHitBoomMultiplier(const Vec3& impulse) const override;

    /// Call it once the object is placed, before its first frame.
    virtual void Initialize(const LevelObjectData& objectData);
    virtual Layer GetLayer() const = 0;
    /// What a ball plays when this is the first thing that it hits.
    virtual AudioType GetHitAudioType() const = 0;
    virtual void SetObjectMass();
    virtual BallObjectCollisionResult OnBallHit(const BallObjectCollision& collision) = 0;
    virtual void DestroyByTnt() = 0;
    virtual void DestroyByRocket() = 0;
    /// The record of the object as it stands now, for authoring. Throws unless it is under a table.
    virtual LevelObjectData GetDataForLevel() const;

    void OnCollision(const Collision& collision);
    void OnTrigger(const Collider& other);
    /// The one way out of play. The body stays readable until the end of the frame.
    void DestroyObject();
    bool BeingDestroyed() const { return _beingDestroyed; }
    /// Whether it moves by itself, apart from what its table does to it.
    bool HasSignificantMovement() const;

    const LevelObjectData& GetObjectData() const { return _objectData; }
    /// Both are null before the first frame.
    Collider* GetCollider() const { return _collider.Get(); }
    ContactNode* GetContactNode() const { return _contactNode.Get(); }
    /// Both are from before the latest step, and so from before whatever hit it in that step.
    const Vec3& GetLastVelocity() const { return _lastVelocity; }
    const Quat& GetRbDeltaRotation() const { return _lastRotation; }

protected:
    /// Puts what a blast leaves in front of the fireball.
    static constexpr float BlastShift = 1;

    /// The layer of every kind that a ball does not go through.
    static Layer SolidLayer();

    void OnFirstFrame() override;
    void OnStep() override;
    virtual void OnGroundHit(const Collision& collision) = 0;

    void MarkBeingDestroyed() { _beingDestroyed = true; }
    void SetFriction(float dynamicFriction, float staticFriction);
    int GetSizeIndex() const { return SizeIndex(size.GetVolume()); }
    /// Plays an effect that takes over the body's place and motion, `shift` units nearer to the player.
    void PlayAtBody(std::optional<ParticleType> effect, float shift = 0) const;
    static void PlayGroundPuff(const Collision& collision);
    static void PlaySound(AudioType sound);
    void PlayBreakHaptic() const;

private:
    Quat _lastRotation;
    Vec3 _lastVelocity{0};
    LevelObjectData _objectData;
    bool _dampened = false;
    Handle<Collider> _collider;
    bool _beingDestroyed = false;
    Handle<ContactNode> _contactNode;
    Handle<Table> _touchingTable;
};

/// A marker for authoring; it does nothing.
class BoundsPrinter final : public Component {};

}  // namespace zb
