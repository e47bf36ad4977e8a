#pragma once

#include "gameplay/world/base_object.h"

namespace zb {

/// Sits on a level object's body: passes its contacts on, and leads from a collider to the object.
class CollisionForwarder final : public Component {
public:
    BaseObject* GetObjectInstance() const { return _objectInstance.Get(); }
    void SetObjectInstance(BaseObject& objectInstance) { _objectInstance = objectInstance; }

protected:
    void OnCollisionBegin(const Collision& collision) override {
        if (_objectInstance) _objectInstance->OnCollision(collision);
    }
    void OnTriggerBegin(Collider& other) override {
        if (_objectInstance) _objectInstance->OnTrigger(other);
    }

private:
    Handle<BaseObject> _objectInstance;
};

}  // namespace zb
