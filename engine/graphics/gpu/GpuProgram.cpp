/*
 * Builds a GL program from a fixed vertex shader and a fragment shader assembled from a Shader's
 * properties and body, then sets its uniforms for each draw. The constructor keeps the property
 * locations in the order of the shader's list, and Use walks both by one index, so the Shader must
 * outlive the program and its list must not change. Binding the textures is left to the caller.
 */
#include "engine/graphics/gpu/GpuProgram.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// The tint arrives premultiplied and the vertex colour is premultiplied here, so their product is
// premultiplied too.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 toClipSpace;
uniform vec4 tint;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a) * tint;
})";

// The bias keeps a mipmapped picture on the sharper level until it is drawn at half that level's size.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
out vec4 result;
uniform sampler2D _MainTex;
vec4 Sample(vec2 at) { return texture(_MainTex, at, -0.45); }
vec2 Fit(vec2 at, float stretch) { return (at - 0.5) * max(vec2(stretch, 1.0 / stretch), 1.0) + 0.5; }
)";

std::string_view TypeName(Shader::PropertyKind kind) {
    if (kind == Shader::PropertyKind::Texture) return "sampler2D";
    return kind == Shader::PropertyKind::Color ? "vec4" : "float";
}

// A float property named _Amount becomes "uniform float _Amount;", so the body can use it by name,
// along with the prelude's Sample and Fit.
std::string FragmentSource(const Shader& shader) {
    std::string source = FragmentPrelude;
    for (const Shader::Property& property : shader.properties) {
        source += fmt::format("uniform {} {};\n", TypeName(property.kind), property.name);
    }
    return source + fmt::format("void main() {{ {} }}", shader.body);
}

void AttachStage(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // Only marks the stage for deletion: GL keeps it while it is attached, so its status and log
    // can still be read.
    glDeleteShader(stage);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

void SetPremultiplied(GLint location, const Color& color) {
    glUniform4f(location, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

} // namespace

GpuProgram::GpuProgram(const Shader& shader) : m_Shader(shader), m_Program(glCreateProgram()) {
    AttachStage(m_Program, GL_VERTEX_SHADER, VertexSource);
    AttachStage(m_Program, GL_FRAGMENT_SHADER, FragmentSource(shader).c_str());
    glLinkProgram(m_Program);
    // glUniform1i below acts on the program in use.
    glUseProgram(m_Program);
    m_MatrixLocation = glGetUniformLocation(m_Program, "toClipSpace");
    m_TintLocation = glGetUniformLocation(m_Program, "tint");

    GLint unit = 0;
    for (const Shader::Property& property : shader.properties) {
        const GLint location = glGetUniformLocation(m_Program, std::string(property.name).c_str());
        // A uniform that GL dropped as unused gives -1, which glUniform calls ignore. It is stored
        // all the same, to keep the indices in step.
        m_PropertyLocations.push_back(location);
        // Unit 0 is left to _MainTex. Properties of kinds texture, float, texture give units 1 and
        // 2.
        if (property.kind == Shader::PropertyKind::Texture) glUniform1i(location, ++unit);
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_Program);
}

void GpuProgram::Use(const Mat4& toClipSpace, Pixel tint, const Material& material) const {
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_MatrixLocation, 1, GL_FALSE, &toClipSpace[0].x);
    SetPremultiplied(m_TintLocation, ToColor(tint));
    // Materials may share the program, which keeps its uniforms between draws, so values are sent
    // on each use. Sampler units never change.
    for (std::size_t index = 0; index < m_PropertyLocations.size(); ++index) {
        const Shader::Property& property = m_Shader.properties[index];
        const GLint location = m_PropertyLocations[index];
        if (property.kind == Shader::PropertyKind::Float) glUniform1f(location, material.GetFloat(property.name));
        if (property.kind == Shader::PropertyKind::Color) SetPremultiplied(location, material.GetColor(property.name));
    }
}

} // namespace engine
