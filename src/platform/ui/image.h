#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace zb {

/// The way in which a partly filled image grows.
enum class FillDirection { Right, Up };

/// A picture stretched over its rectangle, sliced if the sprite has a border; without one, plain colour.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, const Color& color = White);

    /// Fits an unsliced picture inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// How large a sliced picture's border is drawn. It also shrinks by itself to fit a small rectangle.
    float borderScale = 1;
    FillDirection fillDirection = FillDirection::Right;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// The share of the picture that is shown, 1 at first.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Null for the plain look. A material's shader sees uv run over the rectangle like a texture's.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    void Draw(DrawList& list) override;

private:
    Rect PictureRect() const;

    Sprite _sprite;
    MaterialPtr _material;
    float _fillAmount = 1;
};

}  // namespace zb
