#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace zb {

class Label;
class AnchoredRect;

/// A hint that rises, fades and then destroys its object.
class SlidingText final : public Component {
public:
    /// Anchored to the bottom of the screen.
    Handle<AnchoredRect> rectTransform;
    Handle<Label> text;

    void Play(float startY, std::string content, Action onComplete);
};

}  // namespace zb
