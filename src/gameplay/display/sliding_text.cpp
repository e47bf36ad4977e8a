/*
 * Places a text at a given height, raises and fades it in one sequence, then reports back and
 * destroys the object.
 */
#include "gameplay/display/sliding_text.h"

#include "platform/text/label.h"
#include "platform/tween/tween.h"

namespace zb {
namespace {

constexpr float Rise = 100;
constexpr float Duration = 2;
constexpr float FadeDuration = 1;

}  // namespace

void SlidingText::Play(float startY, std::string content, Action onComplete) {
    rectTransform->SetAnchoredPosition({0, startY});
    text->SetText(std::move(content));
    // The fade starts at 2 - 1 = 1 second, so it ends together with the rise at 2 seconds.
    Sequence(*this)
        .Insert(0, Tween::AnchoredMoveY(*rectTransform, startY + Rise, Duration))
        .Insert(Duration - FadeDuration, Tween::Fade(*text, 0, FadeDuration))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            Object().Destroy();
        });
}

}  // namespace zb
