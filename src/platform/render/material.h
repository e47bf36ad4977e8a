#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

/// Lower queues are drawn first. What comes before Opaque is scenery that is seen at its natural size and
/// hides nothing. From Transparent on, things are drawn from back to front, and particles after them.
namespace render_queue {
inline constexpr int Background = 1000;
/// Scenery too, but it hides what is under it.
inline constexpr int Ground = 1999;
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
}  // namespace render_queue

/// The values of a material that may differ from object to object within one draw call.
struct Surface {
    Color color;
    float opacity = 1;
    float roughness = 0.5f;
    float metalness = 0;
    float emission = 0;

    bool operator==(const Surface&) const = default;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader from data/shaders/ with values for its properties; a property is the uniform of that name.
///
/// "lit" is for everything solid. It multiplies "_MainTex", the vertex colour and "_Color", and takes
/// "_OPACITY" (1), "_SPECULAR_ROUGHNESS" (0.5), "_METALNESS" (0) and "_EMISSION" (0; at 1 it glows in its own
/// colour). Those five may differ from object to object within one draw call, and an object whose "_OPACITY"
/// or "_Color" fades is blended by itself. "unlit" shows the same product without light or shadow, and
/// "additive" adds it to what is behind. data/shaders/README.md says how to write another.
class Material {
public:
    explicit Material(const std::string& shader, int renderQueue = render_queue::Opaque);
    static MaterialPtr Make(const std::string& shader, int renderQueue = render_queue::Opaque);
    MaterialPtr Clone() const;

    const std::string& Shader() const { return _shader.Name(); }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    /// A property that was never set reads as 0, or white.
    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, const Color& value);
    void SetTexture(PropertyId property, TexturePtr texture);
    void SetVector(PropertyId property, const Vec4& value);

    // For the renderer.

    struct Property {
        PropertyId id;
        std::variant<float, Vec4, TexturePtr> value;

        bool operator==(const Property&) const = default;
    };

    const Surface& GetSurface() const { return _surface; }
    const TexturePtr& MainTexture() const { return _mainTexture; }
    /// All but the surface and the main texture.
    const std::vector<Property>& OtherProperties() const { return _properties; }
    /// Whether the two differ in nothing but their surfaces and queues.
    bool BatchesWith(const Material& other) const;

private:
    template <class T>
    const T* Find(PropertyId property) const;
    void Set(Property property);

    PropertyId _shader;
    int _renderQueue;
    Surface _surface;
    TexturePtr _mainTexture;
    std::vector<Property> _properties;
};

}  // namespace zb
