#pragma once

#include <string>

#include "foundation/registry/service_locator.h"
#include "platform/scene/object_template.h"

namespace zb {

enum class SlidingTextContentType { TapOnTable };

/// Shows a short hint at the height of a tap.
class SlidingTextController final : public ServiceBehaviour {
public:
    static constexpr int MaxActiveCount = 1;

    /// Carries a SlidingText.
    ObjectTemplate slidingTextTemplate;
    Handle<SceneObject> root;

    /// `viewportY` runs from 0 at the bottom to 1 at the top. Does nothing while a hint is showing.
    void Play(float viewportY, SlidingTextContentType type);
    static std::string GetContentText(SlidingTextContentType type);

private:
    int _currentActiveCount = 0;
};

}  // namespace zb
