#pragma once

#include "platform/scene/component.h"

namespace zb {

class BaseObject;
class RigidBody;

/// A trigger in the shape of a jar, which lets a ball break the jar before it would bounce off it.
class BreakableTrigger final : public Component {
public:
    void Init(BaseObject& objectInstance, const Collider& colliderToCopy, RigidBody& rb);

    BaseObject* GetObjectInstance() const { return _objectInstance.Get(); }
    Collider* GetCollider() const { return _collider.Get(); }
    RigidBody* GetMasterRb() const { return _masterRb.Get(); }

private:
    Handle<BaseObject> _objectInstance;
    Handle<Collider> _collider;
    Handle<RigidBody> _masterRb;
};

}  // namespace zb
