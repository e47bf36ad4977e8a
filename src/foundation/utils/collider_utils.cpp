/*
 * Rebuilds a collider on another object: the kinds are tried in turn until one matches, a new
 * collider is added with the source's dimensions, and then the centre and the settings that don't
 * depend on shape are carried over. An unknown kind returns before anything is added, so a null
 * result leaves the target as it was.
 */
#include "foundation/utils/collider_utils.h"

#include "platform/physics/collider.h"

namespace zb {
namespace {

Collider* AddSameShape(const Collider& source, SceneObject& target) {
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&source))
        return &target.Add<MeshCollider>(mesh->SharedMesh());
    if (auto* box = dynamic_cast<const BoxCollider*>(&source)) return &target.Add<BoxCollider>(box->Size());
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&source))
        return &target.Add<SphereCollider>(sphere->Radius());
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&source))
        return &target.Add<CapsuleCollider>(capsule->Radius(), capsule->Height(), capsule->Direction());
    if (auto* cylinder = dynamic_cast<const CylinderCollider*>(&source))
        return &target.Add<CylinderCollider>(cylinder->Radius(), cylinder->Height());
    if (auto* cone = dynamic_cast<const ConeCollider*>(&source))
        return &target.Add<ConeCollider>(cone->Radius(), cone->Height());
    return nullptr;
}

}  // namespace

Collider* ColliderUtils::CopyCollider(const Collider& source, SceneObject& target) {
    Collider* copy = AddSameShape(source, target);
    if (!copy) return nullptr;
    // CopyCommon leaves the centre out, so it has to be set here.
    copy->SetCenter(source.Center());
    CopyCommon(source, *copy);
    return copy;
}

// Expects a copy that already has its shape, and adds nothing itself.
void ColliderUtils::CopyCommon(const Collider& source, Collider& copy) {
    copy.SetTrigger(source.IsTrigger());
    copy.SetMaterial(source.GetMaterial());
    copy.SetEnabled(source.Enabled());
}

}  // namespace zb
