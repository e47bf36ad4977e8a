#pragma once

#include "platform/render/texture.h"

namespace zb {

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }
};

/// A picture to show on an image or in the world. Cheap to copy.
struct Sprite {
    TexturePtr texture;
    /// The rim, in the texture's units, that keeps its size when an image stretches the rest.
    Insets border;

    static Sprite Load(const std::string& name, Insets border = {}) { return {Texture::Load(name), border}; }

    explicit operator bool() const { return texture != nullptr; }
    Vec2 Size() const { return texture->Size(); }
};

}  // namespace zb
