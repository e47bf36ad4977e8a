/*
 * Sizes a disc by the diameter in its level record and lets it leave play with no debris of its
 * own. Initialize reads the diameter, which then drives both the scale and the mass.
 */
#include "gameplay/world/disc_object.h"

#include "foundation/sound/audio_type.h"
#include "platform/physics/rigid_body.h"

namespace zb {
namespace {

constexpr const char* DiameterKey = "diameter";

}  // namespace

void DiscObject::Initialize(const LevelObjectData& objectData) {
    BaseObject::Initialize(objectData);
    // A record without a diameter gives a disc of 1.
    SetDiameter(objectData.ExtraFloat(DiameterKey).value_or(1));
}

void DiscObject::SetDiameter(float diameter) {
    _diameter = diameter;
    Resize();
}

void DiscObject::Resize() {
    SceneObject& body = rb->Object();
    // Thickness, along y, keeps the scale it has.
    body.SetLocalScale({_diameter, body.LocalScale().y, _diameter});
}

Layer DiscObject::GetLayer() const { return SolidLayer(); }

AudioType DiscObject::GetHitAudioType() const { return AudioType::None; }

// Reads the current diameter, so it belongs after Initialize; a diameter of 2 doubles the mass.
void DiscObject::SetObjectMass() { rb->SetMass(GetMass(ObjectType::Disc, size.GetVolume()) * _diameter); }

void DiscObject::OnGroundHit(const Collision& collision) {
    PlayGroundPuff(collision);
    DestroyObject();
}

BallObjectCollisionResult DiscObject::OnBallHit(const BallObjectCollision&) {
    return BallObjectCollisionResult::None;
}

void DiscObject::DestroyByTnt() {
    if (!BeingDestroyed()) DestroyObject();
}

void DiscObject::DestroyByRocket() {
    if (BeingDestroyed()) return;
    DestroyObject();
    PlayBreakHaptic();
}

LevelObjectData DiscObject::GetDataForLevel() const {
    LevelObjectData data = BaseObject::GetDataForLevel();
    // Written under the key that Initialize reads, so a saved disc comes back at the same width.
    data.SetExtraFloat(DiameterKey, _diameter);
    return data;
}

}  // namespace zb
