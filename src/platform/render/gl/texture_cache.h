#pragma once

#include <future>
#include <unordered_map>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace zb {

/// The graphics card's copies of the textures, each as large as the screen needs it.
class TextureCache {
public:
    explicit TextureCache(bool fineFiltering);

    /// Follows the screen's density, and lets go of the textures that nobody else holds.
    void BeginFrame(float pixelsPerUnit);
    /// Null binds plain white. `magnification` is how many times its natural size it is shown at; 0 if that
    /// is not known.
    void Bind(int unit, const TexturePtr& texture, float magnification = 0);
    /// False for a picture that has not been rasterised yet.
    bool IsOpaque(const TexturePtr& texture) const;
    /// Rasterises, on another thread, pictures that are loaded but not shown yet, and larger copies of those
    /// that were shown larger than their copy, so that neither stalls a frame. Call it once a frame. Returns
    /// whether any are under way.
    bool PrepareUnseen();

private:
    struct Copy {
        /// Shared until the next frame, so that a scene that replaces itself finds its pictures ready.
        TexturePtr source;
        GlTexture name;
        PixelSize size;
        int revision = -1;
        bool hasMipmaps = false;
        bool isOpaque = false;
        /// The most it was shown at beyond what the copy is sharp for, since it was last prepared.
        float wantedMagnification = 0;
    };
    struct Prepared {
        TexturePtr texture;
        Bitmap bitmap;
    };

    Copy& CopyOf(const TexturePtr& texture);
    /// 0 stands for the texture's own settings, with mipmaps.
    GLuint CheapestSampler(const Copy& copy, float magnification) const;
    PixelSize NeededSize(const Texture& texture, float magnification) const;
    void Upload(Copy& copy, const Texture& texture, const Bitmap& bitmap) const;
    /// The copy must be bound.
    void MakeMipmaps(Copy& copy) const;

    bool _fineFiltering;
    bool _hasAnisotropy;
    float _shownPixelsPerUnit = 0;
    /// What pictures are rasterised for; it only grows.
    float _pixelsPerUnit = 0;
    TexturePtr _white;
    GlSampler _withoutMipmaps;
    GlSampler _unfiltered;
    std::unordered_map<const Texture*, Copy> _copies;
    std::future<std::vector<Prepared>> _preparing;
};

/// A small white picture that the driver treats like any loaded one with that wrap.
TexturePtr BlankTexture(TextureWrap wrap);

}  // namespace zb
