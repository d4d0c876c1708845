/*
 * Moves a set of sprites on the CPU and draws them with one indexed call. The constructor does the
 * lasting work once: it builds the program, uploads the picture and lays out the vertex array with
 * its indices. DrawFrame then advances each motion, rewrites four corners per sprite and uploads
 * the whole vertex buffer again. Both need a current GL context, and the sprite count stays as
 * constructed.
 */
#include "BareSprites.h"

#include <utility>

#include <GLES3/gl3.h>

namespace Bench {
namespace {

using Engine::Vector2;

// The divisors are half of SCREEN_SIZE and must change with it: x = 0 becomes -1 and x = 540
// becomes 540 / 270 - 1 = 1. GLSL ES wants #version on the first line, so each string opens with
// it.
constexpr std::pair<GLenum, const char*> STAGES[] = {{GL_VERTEX_SHADER, R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    gl_Position = vec4(a_Position / vec2(270.0, 480.0) - 1.0, 0.0, 1.0);
    v_UV = a_UV;
    v_Color = a_Color;
})"},
                                                     {GL_FRAGMENT_SHADER, R"(#version 300 es
precision highp float;
uniform highp sampler2D u_Texture;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = texture(u_Texture, v_UV) * v_Color; })"}};

GLuint CreateProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, code] : STAGES) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &code, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

}  // namespace

BareSprites::BareSprites(int count, const Engine::Image& picture) : m_Corners(count * 4), m_Program(CreateProgram()) {
    for (int i = 0; i < count; ++i) m_Sprites.emplace_back(i);

    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // Only level 0 is uploaded. The default minifying filter reads mipmaps, and without them the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    CreateBuffers();
}

void BareSprites::CreateBuffers() {
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < m_Corners.size(); first += 4) {
        // Two triangles share the diagonal from corner 0 to 2; the second sprite gets 4, 5, 6, 4,
        // 6, 7. Indices have 16 bits, so 16384 sprites are the limit: the last corner is then
        // 65535.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenBuffers(2, m_Buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    // The vertex array records this binding, so it must be bound first. DrawFrame binds the vertex
    // array alone to get its indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    // Each pointer call records the buffer that is bound to GL_ARRAY_BUFFER at that moment, here
    // m_Buffers[0], though it has no storage yet.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(offsetof(Corner, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                          reinterpret_cast<void*>(offsetof(Corner, color)));
}

void BareSprites::DrawFrame() {
    Corner* corner = m_Corners.data();
    for (SpriteMotion& sprite : m_Sprites) {
        sprite.Advance();
        const Vector2 right = Engine::Vectors::Rotate({SPRITE_SIDE, 0}, sprite.degrees);
        const Vector2 up = Engine::Vectors::Perpendicular(right);
        // The corners go round the square in the order the indices expect. Subtracting 0.5 centres
        // it on the position: unrotated, uv (0, 0) lies 16 to each side of it.
        for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            *corner++ = {sprite.position + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, {255, 255, 255, 255}};
        }
    }

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_Program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // A sampler object left on the unit would override the filter and wrap modes set on the
    // texture.
    glBindSampler(0, 0);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    // Giving the buffer new storage each frame lets the driver keep the old one for a draw still
    // under way, instead of waiting for it.
    glBufferData(GL_ARRAY_BUFFER, m_Corners.size() * sizeof(Corner), m_Corners.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, m_Sprites.size() * 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace Bench
