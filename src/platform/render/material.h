#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace zb {

/// The name of a shader property, looked up once. A name converts to it wherever speed doesn't matter.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int _index;
};

/// Lower queues are drawn first. From Transparent on, things blend and are drawn from back to front.
namespace render_queue {
inline constexpr int Background = 1000;
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
}  // namespace render_queue

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader from data/shaders/ with values for its properties; a property is the uniform of that name.
///
/// "lit" is for everything solid. It multiplies "_MainTex", the vertex colour and "_Color", and takes
/// "_OPACITY" (1), "_SPECULAR_ROUGHNESS" (0.5) and "_METALNESS" (0). Those four may differ from object to
/// object within one draw call, and an object whose "_OPACITY" or "_Color" fades is blended by itself.
/// "unlit" shows the same product without light or shadow.
class Material {
public:
    explicit Material(std::string shader, int renderQueue = render_queue::Opaque);
    static MaterialPtr Make(std::string shader, int renderQueue = render_queue::Opaque);
    MaterialPtr Clone() const;

    const std::string& Shader() const;
    int RenderQueue() const;
    void SetRenderQueue(int queue);

    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, const Color& value);
    void SetTexture(PropertyId property, TexturePtr texture);
};

}  // namespace zb
