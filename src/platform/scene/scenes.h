#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zb {

/// The scenes that exist, and the one that is loaded. Main thread only.
class Scenes {
public:
    /// `build` makes the scene's objects with SceneObject::Create.
    static void Register(const std::string& name, std::function<void()> build);
    /// At the start of the next frame, destroys every object that is not kept and then builds this scene.
    /// Throws for an unknown name.
    static void Load(const std::string& name);
    /// Empty before the first load.
    static const std::string& CurrentName();

    /// The top objects, kept ones too, oldest first.
    static std::span<const std::unique_ptr<SceneObject>> Roots();
    /// The first object of that name anywhere, inactive ones too, or null.
    static SceneObject* FindObject(std::string_view name);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const auto& root : Roots())
            for (T* found : root->FindAllInChildren<T>()) all.push_back(found);
        return all;
    }

    // Called by the engine.
    static void SwitchIfRequested();
    static void DestroyEverything();
};

}  // namespace zb
