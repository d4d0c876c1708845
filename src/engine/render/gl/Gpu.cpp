#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

std::size_t SamplerIndex(Sampling sampling, bool repeats) {
    return static_cast<std::size_t>(sampling) * 2 + (repeats ? 1 : 0);
}

void ConfigureSampler(GLuint sampler, Sampling sampling, bool repeats) {
    const GLint filter = sampling == Sampling::Point ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampling == Sampling::Reduced ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

PixelRect PixelRect::Round(const Rect& rect) {
    // Edges are rounded rather than sizes, so that rectangles which touch still do.
    const auto round = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); };
    const int left = round(rect.x);
    const int bottom = round(rect.y);
    return {left, bottom, round(rect.x + rect.width) - left, round(rect.y + rect.height) - bottom};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

Gpu::Gpu() {
    s_Current = this;
    ++s_ContextCount;

    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenBuffers(m_Buffers.size(), m_Buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 4, offsetof(Vertex, color));
    DescribeAttribute(2, 2, offsetof(Vertex, uv));
    DescribeAttribute(3, 2, offsetof(Vertex, uv2));
    DescribeAttribute(4, 2, offsetof(Vertex, uv3));

    glGenSamplers(m_Samplers.size(), m_Samplers.data());
    for (const Sampling sampling : {Sampling::Point, Sampling::Smooth, Sampling::Reduced}) {
        for (const bool repeats : {false, true}) {
            ConfigureSampler(m_Samplers[SamplerIndex(sampling, repeats)], sampling, repeats);
        }
    }

    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_White = std::make_unique<GpuTexture>(std::array{Image(1, 1, {255, 255, 255, 255})});
}

// The context is deleted next, and takes its objects with it.
Gpu::~Gpu() {
    s_Current = nullptr;
}

void Gpu::UseWindow(PixelRect area) {
    m_Offscreen.reset();
    m_ScreenArea = area;
}

void Gpu::UseOffscreen(int width, int height) {
    m_Offscreen = std::make_unique<GpuTexture>(width, height, GpuTexture::Format::Rgba);
    m_ScreenArea = {0, 0, width, height};
}

PixelRect Gpu::BindFramebuffer(GpuTexture* texture) {
    GpuTexture* const surface = texture ? texture : m_Offscreen.get();
    glBindFramebuffer(GL_FRAMEBUFFER, surface ? surface->Framebuffer() : 0);
    return texture ? PixelRect{0, 0, texture->Width(), texture->Height()} : m_ScreenArea;
}

void Gpu::SetTarget(GpuTexture* texture, PixelRect viewport) {
    m_TargetArea = BindFramebuffer(texture);
    m_Viewport = viewport;
    glViewport(m_TargetArea.x + viewport.x, m_TargetArea.y + viewport.y, std::max(viewport.width, 0),
               std::max(viewport.height, 0));
    SetClip(std::nullopt);
}

void Gpu::SetClip(std::optional<PixelRect> clip) {
    const PixelRect area = m_Viewport.Intersection(clip.value_or(m_Viewport));
    glScissor(m_TargetArea.x + area.x, m_TargetArea.y + area.y, area.width, area.height);
}

void Gpu::Clear(Color color) {
    // Targets hold premultiplied colour.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearScreen(Color color) {
    BindFramebuffer(nullptr);
    glDisable(GL_SCISSOR_TEST);
    Clear(color);
    glEnable(GL_SCISSOR_TEST);
}

void Gpu::Flush() {
    // A software renderer holds the commands of each frame handed on until it has drawn them. A swap waits for the
    // frame before, so no more than one waits behind the one being drawn.
    if (m_LastFlush) glClientWaitSync(m_LastFlush, 0, GL_TIMEOUT_IGNORED);
    // A wait may see a fence signalled while the renderer's thread is still unlocking it, and deleting the fence then
    // frees it under that thread: the heap is corrupted. A fence is deleted only once the next one has been seen
    // signalled, which that thread signals after it is done with the one before.
    if (m_FlushBefore) glDeleteSync(m_FlushBefore);
    m_FlushBefore = std::exchange(m_LastFlush, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

Image Gpu::Read(GpuTexture* texture) {
    const PixelRect area = BindFramebuffer(texture);
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void Gpu::SetBlend(BlendMode mode) {
    if (mode != BlendMode::Off) glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Alpha:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        case BlendMode::Dodge: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Off: return glDisable(GL_BLEND);
    }
}

void Gpu::Bind(int unit, const GpuTexture* texture, Sampling sampling, bool repeats) {
    glActiveTexture(GL_TEXTURE0 + unit);
    (texture ? texture : m_White.get())->Bind();
    glBindSampler(unit, m_Samplers[SamplerIndex(sampling, repeats)]);
}

void Gpu::Draw(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawRangeElements(GL_TRIANGLES, 0, vertices.size() - 1, indices.size(), GL_UNSIGNED_SHORT, nullptr);
    ++s_DrawCallCount;
}

}  // namespace Engine
