#pragma once

namespace zb {

class Collider;
class SceneObject;

class ColliderUtils {
public:
    /// Adds a collider of the source's kind and settings to `target`; null for a kind that it doesn't know.
    static Collider* CopyCollider(const Collider& source, SceneObject& target);

private:
    static void CopyCommon(const Collider& source, Collider& copy);
};

}  // namespace zb
