/*
 * Spawns a hint if none is showing, and counts it until its completion callback runs.
 */
#include "gameplay/display/sliding_text_controller.h"

#include "gameplay/display/sliding_text.h"
#include "platform/input/screen.h"

namespace zb {

void SlidingTextController::Play(float viewportY, SlidingTextContentType type) {
    if (_currentActiveCount >= MaxActiveCount) return;
    auto& hint = slidingTextTemplate.Instantiate(&*root).Get<SlidingText>();
    ++_currentActiveCount;
    // A viewport height of 0.25 on a screen 2000 high starts the hint at 500. The callback holds a
    // handle because the controller may be gone before the hint ends.
    hint.Play(viewportY * Screen::Height, GetContentText(type), [self = Handle<SlidingTextController>(this)] {
        if (self) --self->_currentActiveCount;
    });
}

std::string SlidingTextController::GetContentText(SlidingTextContentType type) {
    return type == SlidingTextContentType::TapOnTable ? "Tap on the items on the table" : "";
}

}  // namespace zb
