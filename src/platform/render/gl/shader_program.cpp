/*
 * Builds a program from a vertex and a fragment file, and sets its uniforms by name. The
 * constructor pastes in the includes, compiles and links, and then notes the location of each
 * active uniform, so that later sets need no query to the driver. An unknown name gives location
 * -1, which OpenGL ignores. Sets reach whichever program is in use, which is why Use comes first.
 * Each program also remembers the properties of its last material, so that they don't leak into
 * the next.
 */
#include "platform/render/gl/shader_program.h"

#include <array>

#include "platform/core/errors.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/storage/resources.h"

namespace zb {

namespace {

constexpr const char* Prelude = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Replaces each include by its text, which the recursive call has already expanded, until none is
// left. A file that is included twice is pasted twice, and files must not include each other in a
// circle.
std::string Source(const std::string& file) {
    constexpr std::string_view Include = "#include \"";
    std::string source = Resources::Require("shaders/" + file);
    for (std::size_t start; (start = source.find(Include)) != std::string::npos;) {
        const std::size_t name = start + Include.size();
        const std::size_t end = source.find('"', name);
        source.replace(start, end + 1 - start, Source(source.substr(name, end - name)));
    }
    return source;
}

[[noreturn]] void ThrowBroken(const std::string& file, GLuint object, decltype(glGetShaderInfoLog) readLog) {
    // Zeroed, so the text ends properly even if the driver writes nothing. Just its first line
    // goes into the message.
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw FatalError(fmt::format("The shader {} is broken: {}", file, text.substr(0, text.find('\n'))));
}

/// The shader lives for as long as it stays attached.
GLuint Attach(GLuint program, GLenum stage, const std::string& file, bool fine) {
    const std::string source = Source(file);
    // The version has to be the very first line, and FINE must be defined before the code that
    // tests it. The line directive makes the driver's messages count from the top of the expanded
    // file.
    const std::array<const char*, 4> parts{Prelude, fine ? "#define FINE\n" : "", "#line 1\n",
                                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Merely marks the shader for deletion while it is attached, so its status and log can still
    // be read. Detaching it after the link frees it.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowBroken(file, shader, glGetShaderInfoLog);
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const ShaderOptions& options)
    : _name(glCreateProgram()) {
    // A shader without a vertex file of its own gets the one from the options.
    const bool hasOwn = Resources::LoadText("shaders/" + name + ".vert").has_value();
    const std::array stages{
        Attach(_name, GL_VERTEX_SHADER, (hasOwn ? name : options.vertexShader) + ".vert", options.fine),
        Attach(_name, GL_FRAGMENT_SHADER, name + ".frag", options.fine)};
    glLinkProgram(_name);
    for (const GLuint stage : stages) glDetachShader(_name, stage);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) ThrowBroken(name, _name, glGetProgramInfoLog);

    FindUniforms();
    // Uniform values stay with their program, so the two fixed texture units need setting only
    // once.
    Use();
    glUniform1i(Location("_MainTex"), MainTextureUnit);
    glUniform1i(Location("uShadowMap"), ShadowMapUnit);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_name); }

bool ShaderProgram::SuitsDrawLists(const std::string& name) {
    // Judges by the text after includes are expanded, so fragment shaders must spell this input
    // exactly so for the world painter to get them.
    return Source(name + ".frag").find("in vec3 vWorld") == std::string::npos;
}

void ShaderProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &size, &type, name.data());
        _locations[name.data()] = glGetUniformLocation(_name, name.data());
    }
}

GLint ShaderProgram::Location(std::string_view uniform) const {
    const auto found = _locations.find(uniform);
    return found == _locations.end() ? -1 : found->second;
}

void ShaderProgram::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, const Vec2& value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Vec4& value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::SetProperties(const Material& material, TextureCache& textures) {
    // Zeroes the old numbers and vectors before the new ones are written. If the last material set
    // a property to 2 and this one lacks it, it ends at 0; if both have it, the new value wins.
    // Textures are not reset.
    for (const auto& [id, value] : _properties) {
        if (std::holds_alternative<float>(value)) Set(id.Name(), 0.0f);
        if (std::holds_alternative<Vec4>(value)) Set(id.Name(), Vec4(0));
    }
    _properties = material.OtherProperties();

    // Only textures use up units: the first goes to unit 2, the next to 3, whatever numbers stand
    // between them.
    int unit = FirstFreeUnit;
    for (const auto& [id, value] : _properties) {
        if (const auto* number = std::get_if<float>(&value)) {
            Set(id.Name(), *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            Set(id.Name(), *vector);
        } else {
            textures.Bind(unit, std::get<TexturePtr>(value));
            glUniform1i(Location(id.Name()), unit++);
        }
    }
}

}  // namespace zb
