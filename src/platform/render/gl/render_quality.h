#pragma once

namespace zb {

struct RenderQuality {
    /// 0 draws straight into the window.
    int samples;
    int shadowMapSize;
    /// Detail finer than this, in a mesh's own units, is left out of its shadow.
    float shadowDetail;
    /// Blends between mipmaps, keeps pictures sharp at a glancing angle, and defines FINE in the shaders.
    bool fineFiltering;
    /// A software rasteriser's threads stand idle until they are handed work, so they get it in portions of
    /// this size while the next is set up. 0 leaves it to the driver.
    unsigned trianglesPerFlush = 0;
};

inline constexpr RenderQuality FullQuality{
    .samples = 4, .shadowMapSize = 2048, .shadowDetail = 0.03f, .fineFiltering = true};
/// What a processor can draw sixty times a second.
inline constexpr RenderQuality SoftwareQuality{.samples = 0,
                                               .shadowMapSize = 1024,
                                               .shadowDetail = 0.3f,
                                               .fineFiltering = false,
                                               .trianglesPerFlush = 5000};

}  // namespace zb
