/*
 * Drives the tint through its material and button. Setters write shader properties, sizes may grow
 * by tween, and the running tweens are kept in a list so that a later value can stop them.
 * OnCreate must run before any property is set.
 */
#include "gameplay/tutorials/tutorial_tint_base.h"

#include <limits>

#include "foundation/buttons/vusk_button.h"
#include "platform/ui/image.h"

namespace zb {

void TutorialTintBase::OnCreate() {
    // A copy of its own, so changes here do not reach other images with the same material.
    _tintMaterial = tintImage->GetMaterial()->Clone();
    tintImage->SetMaterial(_tintMaterial);
}

void TutorialTintBase::SetOnClick(Action action) { Listen(tintButton->OnClick, std::move(action)); }

void TutorialTintBase::SetOnClickDown(Action action) { Listen(tintButton->OnClickDown, std::move(action)); }

void TutorialTintBase::SetOnClickUp(Action action) { Listen(tintButton->OnClickUp, std::move(action)); }

void TutorialTintBase::Listen(Event<>& event, Action action) {
    event.Clear();
    event.Add(*this, std::move(action));
}

void TutorialTintBase::Open(PropertyId size, float target, float duration) {
    StopOpening(size);
    // Growth starts from 0 even if the hole was larger or endless.
    SetProperty(size, duration > 0 ? 0 : target);
    if (duration <= 0) return;
    _openings.push_back(
        {size,
         Tween::MaterialFloat(*this, _tintMaterial, size.Name(), target, duration).SetEase(Ease::Linear)});
}

void TutorialTintBase::MakeEndless(std::initializer_list<PropertyId> sizes) {
    for (const PropertyId size : sizes) {
        StopOpening(size);
        SetProperty(size, std::numeric_limits<float>::max());
    }
}

void TutorialTintBase::StopOpening(PropertyId size) {
    std::erase_if(_openings, [size](const Opening& opening) {
        // Finished tweens of other sizes are dropped here too, which keeps the list short.
        if (opening.size != size && opening.tween.IsActive()) return false;
        opening.tween.Kill();
        return true;
    });
}

}  // namespace zb
