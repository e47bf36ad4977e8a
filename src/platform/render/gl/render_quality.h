#pragma once

namespace zb {

struct RenderQuality {
    /// 0 draws straight into the window.
    int samples;
    int shadowMapSize;
    /// Blends between mipmaps, and keeps pictures sharp at a glancing angle.
    bool fineFiltering;
};

inline constexpr RenderQuality FullQuality{.samples = 4, .shadowMapSize = 2048, .fineFiltering = true};
/// What a processor can draw sixty times a second.
inline constexpr RenderQuality SoftwareQuality{.samples = 0, .shadowMapSize = 1024, .fineFiltering = false};

}  // namespace zb
