#include "engine/render/gl/GpuProgram.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

// The linker drops whatever a fragment stage leaves unread, so one vertex stage costs every shader only what it uses.
// A shader with a material colour gets the vertex colour already tinted by it, as v_TintedColor: multiplied once a
// corner rather than once a pixel, which the software renderer feels.
constexpr const char* VERTEX_STAGE = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec2 a_UV2;
layout(location = 4) in vec2 a_UV3;
uniform mat4 u_ViewProjection;
uniform vec4 u_Tiling;
out vec4 v_Color;
out vec2 v_UV, v_MeshUV, v_UV2, v_UV3, v_Viewport;
out vec3 v_World;
#ifdef MATERIAL_COLOR
uniform vec4 _Color;
out vec4 v_TintedColor;
#endif
void main() {
    vec2 projected = (u_ViewProjection * vec4(a_Position, 1.0)).xy;
    gl_Position = vec4(projected, 0.0, 1.0);
    v_Color = a_Color;
    v_UV = a_UV * u_Tiling.xy + u_Tiling.zw;
    v_MeshUV = a_UV;
    v_UV2 = a_UV2;
    v_UV3 = a_UV3;
    v_Viewport = projected * 0.5 + 0.5;
    v_World = a_Position;
#ifdef MATERIAL_COLOR
    v_TintedColor = a_Color * _Color;
#endif
})";

// The bias keeps a texture sharp: a smaller copy is taken only where smoothing would start to skip texels.
constexpr const char* FRAGMENT_HEAD = R"(
precision highp float;
precision highp sampler2D;
#define texture(image, uv) texture(image, uv, -0.75)
uniform float u_Time;
in vec4 v_Color;
in vec2 v_UV, v_MeshUV, v_UV2, v_UV3, v_Viewport;
in vec3 v_World;
#ifdef MATERIAL_COLOR
in vec4 v_TintedColor;
#endif
out vec4 o_Color;
)";

// An 8-bit target clamps the colour before it is blended.
constexpr const char* FRAGMENT_TAIL = "void main() { o_Color = Fragment(); }\n";

std::string ReadLog(GLuint object, decltype(glGetShaderInfoLog)* getLog) {
    std::array<char, 1024> text{};
    getLog(object, text.size(), nullptr, text.data());
    return text[0] != 0 ? text.data() : "no reason given";
}

}  // namespace

GpuProgram::GpuProgram(const ShaderSource& source, unsigned keywordMask)
    : m_Context(Gpu::ContextId()), m_Program(glCreateProgram()) {
    const ShaderProperty* const color = source.FindProperty(Material::MAIN_COLOR);
    const std::string head = color && color->kind == ShaderProperty::Kind::Vector4
                                 ? "#version 300 es\n#define MATERIAL_COLOR\n"
                                 : "#version 300 es\n";
    std::string fragment = head + FRAGMENT_HEAD;
    for (std::size_t i = 0; i < source.keywords.size(); ++i) {
        if (keywordMask >> i & 1) fragment += fmt::format("#define {}\n", source.keywords[i]);
    }
    Attach(GL_VERTEX_SHADER, head + VERTEX_STAGE);
    Attach(GL_FRAGMENT_SHADER, fragment + "#line 1\n" + source.code + FRAGMENT_TAIL);
    if (!m_Error.empty()) return;

    glLinkProgram(m_Program);
    GLint isLinked = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        FindSlots(source);
    } else {
        m_Error = ReadLog(m_Program, glGetProgramInfoLog);
    }
}

GpuProgram::~GpuProgram() {
    if (m_Context == Gpu::ContextId()) glDeleteProgram(m_Program);
}

void GpuProgram::Attach(unsigned stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) m_Error += ReadLog(shader, glGetShaderInfoLog);
    glAttachShader(m_Program, shader);
    glDeleteShader(shader);
}

void GpuProgram::FindSlots(const ShaderSource& source) {
    m_ViewProjection = glGetUniformLocation(m_Program, "u_ViewProjection");
    m_Tiling = glGetUniformLocation(m_Program, "u_Tiling");
    m_Time = glGetUniformLocation(m_Program, "u_Time");

    glUseProgram(m_Program);
    int nextUnit = 0;
    for (const ShaderProperty& property : source.properties) {
        const int location = glGetUniformLocation(m_Program, property.name.c_str());
        if (location < 0) continue;
        m_Slots.push_back({&property, location, nextUnit});
        if (property.kind == ShaderProperty::Kind::Texture) glUniform1i(location, nextUnit++);
    }
}

void GpuProgram::Use(const Matrix4& viewProjection, Vector4 tiling, float time) const {
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform4fv(m_Tiling, 1, &tiling.x);
    glUniform1f(m_Time, time);
}

void GpuProgram::Set(const Slot& slot, Vector4 value) {
    switch (slot.property->kind) {
        case ShaderProperty::Kind::Float: return glUniform1f(slot.location, value.x);
        case ShaderProperty::Kind::Vector2: return glUniform2fv(slot.location, 1, &value.x);
        case ShaderProperty::Kind::Vector3: return glUniform3fv(slot.location, 1, &value.x);
        case ShaderProperty::Kind::Vector4: return glUniform4fv(slot.location, 1, &value.x);
        case ShaderProperty::Kind::Texture: return;
    }
}

}  // namespace Engine
