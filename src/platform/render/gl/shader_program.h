#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/gl/gl_object.h"
#include "platform/render/material.h"

namespace zb {

class TextureCache;

/// The texture units that every shader can count on; a material's further textures follow them.
enum TextureUnit { MainTextureUnit, ShadowMapUnit, FirstFreeUnit };

struct ShaderOptions {
    /// For a shader without one of its own.
    std::string vertexShader;
    /// Defines FINE.
    bool fine = false;
};

/// A linked shader from data/shaders/. Setting a uniform that it lacks does nothing.
class ShaderProgram {
public:
    /// Throws FatalError if a file is missing or doesn't compile.
    ShaderProgram(const std::string& name, const ShaderOptions& options);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Whether the shader reads the inputs of a draw list, and not those of a renderer.
    static bool SuitsDrawLists(const std::string& name);

    /// Comes before any Set.
    void Use() const { glUseProgram(_name); }
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const Vec2& value) const;
    void Set(std::string_view uniform, const Vec3& value) const;
    void Set(std::string_view uniform, const Vec4& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;
    /// Sets the material's other properties, and clears those that only the previous material had.
    void SetProperties(const Material& material, TextureCache& textures);

private:
    GLint Location(std::string_view uniform) const;
    void FindUniforms();

    GLuint _name;
    std::map<std::string, GLint, std::less<>> _locations;
    std::vector<Material::Property> _properties;
};

/// The shaders that share their options, each compiled when it is first asked for.
class ShaderLibrary {
public:
    explicit ShaderLibrary(ShaderOptions options) : _options(std::move(options)) {}

    ShaderProgram& Get(const std::string& name) {
        return _programs.try_emplace(name, name, _options).first->second;
    }

private:
    ShaderOptions _options;
    std::map<std::string, ShaderProgram> _programs;
};

}  // namespace zb
