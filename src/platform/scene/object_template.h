#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_object.h"

namespace zb {

/// While one exists, new components wait. When the outermost ends, all of them are created in the order in
/// which they were added, then all are enabled. Scenes and templates are built inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// A recipe for an object: `build` fills in a new, empty one.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    /// Builds an instance as the last child of `parent`, or at the top of the scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
};

}  // namespace zb
