#pragma once

#include "platform/scene/scene_object.h"

namespace zb {

/// Makes an object that survives every scene change, with one component.
template <class T>
T& CreateKept(std::string objectName) {
    SceneObject& object = SceneObject::Create(std::move(objectName));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

}  // namespace zb
