/*
 * Stores a material's values in three places: the surface, the main texture, and a list for
 * everything else. The getters and setters choose the place by property, so that values which may
 * vary within a draw call stay out of the list that BatchesWith compares. Property names, and
 * shader names with them, become indices into one shared table, which makes comparing them a
 * comparison of integers.
 */
#include "platform/render/material.h"

#include <deque>

namespace zb {

namespace {

// Made at first use, so that a PropertyId can be built during static initialisation. A deque
// leaves its elements in place when it grows at the end, which keeps the references from Name()
// valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names;
    return names;
}

bool IsMainColor(PropertyId property) {
    static const PropertyId color("_Color");
    return property == color;
}

/// Null for a property that is not part of the surface.
float Surface::*SurfaceMember(PropertyId property) {
    static const std::pair<PropertyId, float Surface::*> members[] = {
        {"_OPACITY", &Surface::opacity},
        {"_SPECULAR_ROUGHNESS", &Surface::roughness},
        {"_METALNESS", &Surface::metalness},
        {"_EMISSION", &Surface::emission}};
    for (const auto& [id, member] : members)
        if (id == property) return member;
    return nullptr;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = Names();
    _index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // The search gives the table's size for an unknown name, which is just the index it gets when
    // appended: with three names known, a new one becomes 3.
    if (_index == std::ssize(names)) names.emplace_back(name);
}

const std::string& PropertyId::Name() const { return Names()[static_cast<std::size_t>(_index)]; }

Material::Material(const std::string& shader, int renderQueue) : _shader(shader), _renderQueue(renderQueue) {}

MaterialPtr Material::Make(const std::string& shader, int renderQueue) {
    return std::make_shared<Material>(shader, renderQueue);
}

// Copies the surface and the property list by value; the textures themselves stay shared.
MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

// Null if the property was never set, and also if it holds another type, so the getters fall back
// to their defaults in both cases.
template <class T>
const T* Material::Find(PropertyId property) const {
    const auto found = std::ranges::find(_properties, property, &Property::id);
    return found == _properties.end() ? nullptr : std::get_if<T>(&found->value);
}

// Replaces the value even when its type changes, so the list holds a property at most once.
void Material::Set(Property property) {
    const auto found = std::ranges::find(_properties, property.id, &Property::id);
    if (found == _properties.end())
        _properties.push_back(std::move(property));
    else
        *found = std::move(property);
}

float Material::GetFloat(PropertyId property) const {
    if (const auto member = SurfaceMember(property)) return _surface.*member;
    const float* value = Find<float>(property);
    return value ? *value : 0;
}

void Material::SetFloat(PropertyId property, float value) {
    if (const auto member = SurfaceMember(property))
        _surface.*member = value;
    else
        Set({property, value});
}

Color Material::GetColor(PropertyId property) const {
    if (IsMainColor(property)) return _surface.color;
    const Vec4* value = Find<Vec4>(property);
    return value ? Color{value->r, value->g, value->b, value->a} : White;
}

void Material::SetColor(PropertyId property, const Color& value) {
    if (IsMainColor(property))
        _surface.color = value;
    else
        SetVector(property, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(PropertyId property, const Vec4& value) { Set({property, value}); }

void Material::SetTexture(PropertyId property, TexturePtr texture) {
    static const PropertyId mainTexture("_MainTex");
    if (property == mainTexture)
        _mainTexture = std::move(texture);
    else
        Set({property, std::move(texture)});
}

bool Material::BatchesWith(const Material& other) const {
    // Textures are compared by pointer and the list in its order, so a clone batches with its
    // source until one of these is changed.
    return _shader == other._shader && _mainTexture == other._mainTexture && _properties == other._properties;
}

}  // namespace zb
