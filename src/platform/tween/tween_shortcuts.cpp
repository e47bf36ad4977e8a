/*
 * Builds the ready-made tweens on two patterns. Most go through Property to Tween::To, which
 * interpolates from a value read at the start to a fixed end. ScaleBy and RotateBy go straight to
 * Progress and add a share of the change at each step, with their timeline marked additive.
 */
#include "platform/render/material.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween.h"
#include "platform/ui/anchored_rect.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T end, float duration) {
    // Binds the target's address to both accessors, which may be member functions or lambdas that
    // take a pointer. The same target is what the tween is tied to.
    return Tween::To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

Tween AnchoredMoveAlong(int index, AnchoredRect& rect, float end, float duration) {
    const auto get = [index](AnchoredRect* moved) { return moved->AnchoredPosition()[index]; };
    const auto set = [index](AnchoredRect* moved, float value) {
        // Reads the whole position afresh at each step and replaces one axis, so an X and a Y
        // tween can run on one rectangle together.
        Vec2 position = moved->AnchoredPosition();
        position[index] = value;
        moved->SetAnchoredPosition(position);
    };
    return Property(rect, get, set, end, duration);
}

void MakeAdditive(Timeline& timeline) { timeline.additive = true; }

}  // namespace

Tween Tween::Scale(SceneObject& object, const Vec3& end, float duration) {
    const auto set = [](SceneObject* scaled, const Vec3& scale) { scaled->SetLocalScale(scale); };
    return Property(object, &SceneObject::LocalScale, set, end, duration);
}

Tween Tween::Scale(SceneObject& object, float end, float duration) {
    // Vec3(end) puts the number on all three axes: 2 means (2, 2, 2).
    return Scale(object, Vec3(end), duration);
}

Tween Tween::ScaleBy(SceneObject& object, const Vec3& amount, float duration) {
    Tween tween = Progress(object, duration, [&object, amount](float share) {
        // The shares have to add up to 1 for the whole amount to arrive: with an amount of 0.4,
        // shares of 0.25 and 0.75 add 0.1 and then 0.3.
        object.SetLocalScale(object.LocalScale() + amount * share);
    });
    // Set before the first step, as the lambda above would add too much if it were given the total
    // progress each time.
    MakeAdditive(*tween.Lock());
    return tween;
}

Tween Tween::Move(SceneObject& object, const Vec3& end, float duration) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, end, duration);
}

Tween Tween::LocalMove(SceneObject& object, const Vec3& end, float duration) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, duration);
}

Tween Tween::RotateBy(SceneObject& object, const Vec3& localAxis, float degrees, float duration) {
    Tween tween = Progress(object, duration, [&object, localAxis, degrees](float share) {
        // Works in degrees rather than between two rotations, so 720 makes two full turns.
        object.Rotate(localAxis, degrees * share);
    });
    MakeAdditive(*tween.Lock());
    return tween;
}

Tween Tween::AnchoredMove(AnchoredRect& rect, Vec2 end, float duration) {
    return Property(rect, &AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition, end, duration);
}

Tween Tween::AnchoredMoveX(AnchoredRect& rect, float end, float duration) {
    return AnchoredMoveAlong(0, rect, end, duration);
}

Tween Tween::AnchoredMoveY(AnchoredRect& rect, float end, float duration) {
    return AnchoredMoveAlong(1, rect, end, duration);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tween::Fill(Image& image, float amount, float duration) {
    // SetFillAmount clamps, so an ease that overshoots rests at empty or full.
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Tween::MaterialFloat(const Tracked& owner, const std::shared_ptr<Material>& material,
                           const std::string& property, float end, float duration) {
    // The name becomes an id once, not at every step. The lambdas below copy the id and the shared
    // pointer.
    const PropertyId id = property;
    return To(
        owner, [=] { return material->GetFloat(id); }, [=](float value) { material->SetFloat(id, value); },
        end, duration);
}

}  // namespace zb
