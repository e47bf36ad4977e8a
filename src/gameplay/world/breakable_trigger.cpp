/*
 * Lays a trigger copy of a jar's collider over the jar, and keeps the jar and its body within
 * reach of whatever meets it.
 */
#include "gameplay/world/breakable_trigger.h"

#include "foundation/utils/collider_utils.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collision.h"

namespace zb {

void BreakableTrigger::Init(BaseObject& objectInstance, const Collider& colliderToCopy, RigidBody& rb) {
    _masterRb = rb;
    _objectInstance = objectInstance;
    SceneObject& object = Object();
    // As a child with no offset, turn or scale of its own, the copy coincides with the body's
    // collider.
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation({});
    object.SetLocalScale(1);
    _collider = ColliderUtils::CopyCollider(colliderToCopy, object);
    _collider->SetTrigger(true);
    object.SetLayer(LayerNamed(layers::BreakableTrigger));
    object.SetTag(tags::Object);
}

}  // namespace zb
