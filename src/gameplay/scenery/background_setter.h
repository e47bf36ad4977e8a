#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace zb {

/// Chooses the picture behind a stage.
class BackgroundSetter final : public Component {
public:
    Handle<SpriteRenderer> bgRenderer;
    /// In pairs: a background's normal picture, then its filler variant.
    std::vector<Sprite> sprites;

    /// The stages take the pairs in turn. Without a pair the picture stays.
    void Set(int stageIndex, bool isFiller) {
        const int pairs = static_cast<int>(sprites.size() / 2);
        if (pairs == 0) return;
        const int picture = 2 * Mod(stageIndex, pairs) + (isFiller ? 1 : 0);
        bgRenderer->SetSprite(sprites[static_cast<std::size_t>(picture)]);
    }

    /// A remainder that is never negative.
    static constexpr int Mod(int value, int modulo) { return (value % modulo + modulo) % modulo; }
};

}  // namespace zb
