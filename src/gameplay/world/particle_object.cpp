/*
 * Moves and fades the pieces of broken objects. Play launches each piece, physics steps apply
 * gravity and the pending velocity changes, and frames apply the colour and size curves until the
 * lifetime is over. Collisions don't alter a body directly; they add to the pending change, which
 * the next step hands over. The same index stands for one piece in rbs, meshRenderers and _pieces,
 * so these must stay in step.
 */
#include "gameplay/world/particle_object.h"

#include "gameplay/world/particle_player.h"
#include "gameplay/world/world_names.h"
#include "platform/core/frame_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace zb {
namespace {

constexpr PhysicsMaterial PieceMaterial{
    .dynamicFriction = 0.6f, .staticFriction = 0.6f, .frictionCombine = FrictionCombine::Minimum};
// Multiplying by this drops the vertical part of a velocity.
constexpr Vec3 Level{1, 0, 1};

PropertyId ColorProperty() {
    static const PropertyId property("_Color");
    return property;
}

}  // namespace

void ParticleObject::GatherAndSaveRefs() {
    meshRenderers.clear();
    rbs.clear();
    for (RigidBody* body : Object().FindAllInChildren<RigidBody>()) {
        // A body without a renderer is left out entirely, which keeps the two lists paired.
        if (auto* renderer = body->Object().Find<MeshRenderer>()) {
            meshRenderers.emplace_back(renderer);
            rbs.emplace_back(body);
        }
    }
}

void ParticleObject::SetPlayer(ParticlePlayer& player) { _attachedPlayer = player; }

void ParticleObject::Play() {
    _pieces.clear();
    _pieces.reserve(rbs.size());
    for (std::size_t i = 0; i < rbs.size(); ++i) _pieces.push_back(Launch(i));
}

ParticleObject::Piece ParticleObject::Launch(std::size_t index) {
    static const Layer flyingLayer = LayerNamed(layers::ParticleObject);
    const Vec3 movement = Random().Range(minMovement, maxMovement);
    RigidBody& body = *rbs[index];
    // The engine's own gravity is off because OnStep adds gravity scaled by gravityScale; with
    // both, pieces would fall too fast.
    body.SetUseGravity(false);
    body.SetAngularVelocity(Random().Range(minRotation, maxRotation));
    body.Object().Add<ParticleObjectForwarder>().Init(*this, index);
    body.Object().SetLayer(flyingLayer);
    if (auto* collider = body.Object().Find<Collider>())
        collider->SetMaterial(PieceMaterial);
    else
        Log::Error("Collider is null");

    MeshRenderer& renderer = *meshRenderers[index];
    // With a spawn velocity of (4, -6, 0) and a multiplier of 0.5, a piece gets (2, 0, 0) on top
    // of its random movement. The starting colour and size are kept as the base for the curves.
    return {.pendingVelocityChange = movement + _spawnVelocity * Level * velocityFromObjectMultiplier,
            .material = renderer.OwnMaterial(),
            .startingColor = renderer.OwnMaterial()->GetColor(ColorProperty()),
            .startingSize = renderer.Object().LocalScale()};
}

void ParticleObject::OnStep() {
    _fixedUpdateTimer += Time::FixedDeltaTime;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        RigidBody& body = *rbs[i];
        body.AddForce(Physics::Gravity * gravityScale, ForceMode::Acceleration);
        // Remembered for the bounce, because by the time a collision is reported the contact may
        // already have stopped the fall.
        _pieces[i].lastYVelocity = body.Velocity().y;
        // The exchange clears the change as it is applied, so it acts once.
        body.AddForce(std::exchange(_pieces[i].pendingVelocityChange, Vec3(0)), ForceMode::VelocityChange);
    }
}

void ParticleObject::OnFrame() {
    _updateTimer += Time::DeltaTime();
    const float t = GetNormalizedTime();
    if (t >= 1) {
        // The player must hear of it before the object goes, or it would go on counting this
        // debris as alive.
        if (_attachedPlayer) _attachedPlayer->OnParticleObjectDestroyed(*this);
        return Object().Destroy();
    }
    Tint(colorOverLifetime.Evaluate(t));
    Scale({sizeOverLifetimeX.Evaluate(t), sizeOverLifetimeY.Evaluate(t), sizeOverLifetimeZ.Evaluate(t)});
}

void ParticleObject::Tint(const Color& tint) {
    if (std::exchange(_tint, tint) == tint) return;
    // Starts from the original colour each time, so tints don't pile up from frame to frame.
    for (const Piece& piece : _pieces) piece.material->SetColor(ColorProperty(), tint * piece.startingColor);
}

void ParticleObject::Scale(const Vec3& scale) {
    if (std::exchange(_scale, scale) == scale) return;
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        meshRenderers[i]->Object().SetLocalScale(scale * _pieces[i].startingSize);
}

void ParticleObject::OnCollision(const Collision& collision, std::size_t index) {
    static const Layer landedLayer = LayerNamed(layers::GroundHitParticleObject);
    const SceneObject& other = collision.Object();
    // Ground contact also moves the piece to another layer; a tabletop only bounces it, and
    // anything else is ignored.
    if (other.HasTag(tags::Ground))
        rbs[index]->Object().SetLayer(landedLayer);
    else if (!other.HasTag(tags::Tabletop))
        return;

    Piece& piece = _pieces[index];
    const Vec3 velocity = rbs[index]->Velocity();
    const float kept = std::exchange(piece.collidedOnce, true) ? 1 : 1 - dampen;
    // Subtracting the current velocity makes the sum replace it. With velocity (2, 0, 0), a last
    // fall of -4, bounce 0.5 and dampen 0.25, the first landing adds (-0.5, 2, 0), which leaves
    // (1.5, 2, 0).
    piece.pendingVelocityChange +=
        velocity * Level * kept - axis::Up * (bounce * piece.lastYVelocity) - velocity;
}

}  // namespace zb
