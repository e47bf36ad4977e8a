/*
 * Carries an object on a table from its first frame until it leaves play. The first frame equips
 * the body with a forwarder, which feeds contacts into OnCollision and OnTrigger, and with a
 * contact node. Subclasses say what a landing, a ball or a blast does, and leave through
 * DestroyObject, whose flag keeps repeated reports from breaking the object twice. Each step
 * stores the rotation and velocity that PlayAtBody later hands to the effects.
 */
#include "gameplay/world/base_object.h"

#include "foundation/haptics/haptic_manager.h"
#include "foundation/sound/audio_helper.h"
#include "foundation/values/custom_type_extensions.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/collision_forwarder.h"
#include "gameplay/world/field.h"
#include "gameplay/world/object_mass_maps.h"
#include "gameplay/world/particle_controller.h"
#include "gameplay/world/table.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collision.h"
#include "platform/render/renderer.h"
#include "platform/storage/resources.h"

namespace zb {
namespace {

/// The share of its speed away from the player that an object keeps in a dampening area.
constexpr float DampenedShare = 0.3f;
/// Squared, for both the linear and the angular speed.
constexpr float SignificantSpeed = 0.01f;

}  // namespace

float BaseObject::GetMass(ObjectType type, float volume) {
    return ObjectMassMaps::GetMass(type, SizeIndex(volume));
}

Layer BaseObject::SolidLayer() { return LayerNamed(layers::ObjectCollider); }

Table* BaseObject::TouchingTable() const { return _touchingTable.Get(); }

void BaseObject::SetTouchingTable(Table* table) { _touchingTable = table; }

Vec3 BaseObject::ApplyRocketHitBoomMultiplier(const Vec3& impulse) const {
    using enum ObjectCategory;
    const ObjectCategory category = ObjectCategoryMap::GetCategory(objectType);
    // With the multiplier at 0.8, an impulse of length 10 reaches a can as 8; the other categories
    // take it whole.
    const bool isLight = category == Can || category == JamJar || category == Wormhole;
    return isLight ? impulse * CanRocketBoomMultiplier : impulse;
}

void BaseObject::Initialize(const LevelObjectData& objectData) { _objectData = objectData; }

void BaseObject::SetObjectMass() { rb->SetMass(GetMass(objectType, size.GetVolume())); }

void BaseObject::OnFirstFrame() {
    SceneObject& body = rb->Object();
    body.Add<CollisionForwarder>().SetObjectInstance(*this);
    _contactNode = body.Add<ContactNode>(ContactNodeType::Object, this);
    body.SetLayer(GetLayer());
    rb->SetDrag(Drag);
    rb->SetAngularDrag(AngularDrag);

    // A jar adds its trigger's collider only after this method has run, so this search cannot pick
    // that one up.
    _collider = Object().FindInChildren<Collider>();
    PhysicsMaterial material = Resources::Load<PhysicsMaterial>("PhysicsMat");
    material.bounciness = Bounciness;
    _collider->SetMaterial(material);
    // Needs the collider found above and keeps the bounciness just set, since it changes only the
    // two friction values.
    SetFriction(DynamicFriction, StaticFriction);
}

void BaseObject::SetFriction(float dynamicFriction, float staticFriction) {
    PhysicsMaterial material = _collider->GetMaterial();
    material.dynamicFriction = dynamicFriction;
    material.staticFriction = staticFriction;
    _collider->SetMaterial(material);
}

void BaseObject::OnStep() {
    // Taken before a later collision can change the body's motion, so debris flies on as the
    // object did before the impact.
    _lastRotation = meshRenderer->Object().Rotation();
    _lastVelocity = rb->Velocity();
    // The flag matters here because the body outlives the call until the frame ends, and further
    // steps may still find it outside.
    if (!_beingDestroyed && !field::Contains(rb->Position())) DestroyObject();
}

void BaseObject::OnCollision(const Collision& collision) {
    if (!collision.Object().HasTag(tags::Ground)) return;
    if (!_beingDestroyed) OnGroundHit(collision);
    PlayBreakHaptic();
}

void BaseObject::OnTrigger(const Collider& other) {
    // The flag makes this happen once in the object's life, however many areas it enters.
    if (_dampened || !other.Object().HasTag(tags::DampenArea)) return;
    // Only z, the direction away from the player, is slowed: (2, 1, 10) becomes (2, 1, 3).
    rb->SetVelocity(rb->Velocity() * Vec3(1, 1, DampenedShare));
    _dampened = true;
}

void BaseObject::DestroyObject() {
    // Raised before the controller is called, so that a blast set off from there finds the object
    // already leaving.
    _beingDestroyed = true;
    // The body lasts until the end of the frame, and a ball must not bounce off the jar that it just broke.
    rb->SetDetectCollisions(false);
    ServiceLocator::Get<GameController>().DestroyObject(*this);
}

bool BaseObject::HasSignificantMovement() const {
    Vec3 velocity = rb->Velocity(), spin = rb->AngularVelocity();
    if (const Table* table = TouchingTable()) {
        // A resting object on a turning table moves with the point under it, so both the table's
        // slide and its speed at that point are taken off.
        velocity -= table->GetCurrentMovementVector() + table->GetTangentialVelocity(rb->Position());
        spin -= table->GetCurrentRotationVector();
    }
    // The limit is a square, so it stands for a speed of 0.1: a drift of 0.05 gives 0.0025 and
    // counts as rest.
    return LengthSquared(velocity) > SignificantSpeed || LengthSquared(spin) > SignificantSpeed;
}

LevelObjectData BaseObject::GetDataForLevel() const {
    const Handle<Table> table = Object().FindInParents<Table>();
    const SceneObject& frame = table->Object();
    return {.tableId = table->Id(),
            .type = objectType,
            .size = size,
            .pos = ToTriplet(frame.InverseTransformPoint(Object().Position())),
            .rot = ToQuartet(glm::conjugate(frame.Rotation()) * Object().Rotation())};
}

void BaseObject::PlayAtBody(std::optional<ParticleType> effect, float shift) const {
    // Callers pass the result of a map lookup straight in; no entry means no effect.
    if (!effect) return;
    ServiceLocator::Get<ParticleController>().PlayOnPosition(*effect, rb->Position() - axis::Forward * shift,
                                                             _lastRotation, _lastVelocity);
}

void BaseObject::PlayGroundPuff(const Collision& collision) {
    ServiceLocator::Get<ParticleController>().PlayOnPosition(ParticleType::ObjectGroundHit, collision.point);
}

void BaseObject::PlaySound(AudioType sound) { ServiceLocator::Get<AudioHelper>().PlaySfx(sound); }

void BaseObject::PlayBreakHaptic() const { HapticManager::PlayObjectBreak(objectType, size.GetVolume()); }

}  // namespace zb
