#include "gameplay/tutorials/tutorial_tint_base.h"

#include <limits>

#include "foundation/buttons/vusk_button.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace zb {

void TutorialTintBase::OnCreate() {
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
    SetProperty(size, duration > 0 ? 0 : target);
    if (duration > 0)
        Tween::MaterialFloat(*this, _tintMaterial, size.Name(), target, duration).SetEase(Ease::Linear);
}

void TutorialTintBase::MakeEndless(std::initializer_list<PropertyId> sizes) {
    for (const PropertyId size : sizes) SetProperty(size, std::numeric_limits<float>::max());
}

}  // namespace zb
