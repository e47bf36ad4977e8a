/*
 * Converts between world, screen and clip space from the object's pose and the field of view. Both
 * screen conversions share HalfExtent, and so undo each other.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/input/screen.h"

namespace zb {

Camera* Camera::Main() {
    Camera* newest = nullptr;
    ForEachEnabled([&](Camera& camera) { newest = &camera; });
    return newest;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    // Maps the screen to -1 to 1, then to the picture's size at depth 1; the centre gives (0, 0).
    const Vec2 offset = (ScreenToViewportPoint(screenPoint) * 2.0f - 1.0f) * HalfExtent();
    const Vec3 perUnitOfDepth = Object().Rotation() * Vec3(offset, 1);
    // The unnormalised vector has depth 1, so multiplying it by `nearPlane` lands on the near
    // plane.
    return {Object().Position() + perUnitOfDepth * nearPlane, glm::normalize(perUnitOfDepth)};
}

Vec2 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (worldPoint - Object().Position());
    // A point level with the eye has no projection; dividing would give infinities.
    if (local.z == 0) return Vec2(0);
    return (Vec2(local) / (local.z * HalfExtent()) + 1.0f) * 0.5f * Screen::Size;
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screenPoint) const { return screenPoint / Screen::Size; }

Mat4 Camera::ViewProjection() const {
    const Mat4 projection = glm::perspectiveLH_NO(verticalFieldOfView * DegreesToRadians,
                                                  Screen::Width / Screen::Height, nearPlane, farPlane);
    return projection * glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
}

// At 60 degrees the half height is tan(30°), about 0.577.
Vec2 Camera::HalfExtent() const {
    return Vec2(Screen::Width / Screen::Height, 1) * std::tan(verticalFieldOfView * DegreesToRadians / 2);
}

}  // namespace zb
