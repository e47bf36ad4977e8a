/*
 * Brackets a build between BeginBuild and EndBuild, so that components are created only once
 * `build` has filled in the whole object.
 */
#include "platform/scene/object_template.h"

#include "platform/scene/lifecycle.h"

namespace zb {

BuildScope::BuildScope() { Lifecycle::BeginBuild(); }

BuildScope::~BuildScope() noexcept(false) { Lifecycle::EndBuild(); }

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    const BuildScope scope;
    SceneObject& root = parent ? parent->CreateChild(name) : SceneObject::Create(name);
    build(root);
    return root;
}

}  // namespace zb
