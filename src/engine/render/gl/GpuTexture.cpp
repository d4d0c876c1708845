#include "engine/render/gl/GpuTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

// Textures are uploaded on first use, in the middle of binding a material, so they get a unit that no material reaches.
constexpr GLenum EDITING_UNIT = GL_TEXTURE15;

GLenum StorageOf(GpuTexture::Format format) {
    switch (format) {
        case GpuTexture::Format::Rgba: return GL_RGBA8;
        case GpuTexture::Format::Gray: return GL_R8;
        case GpuTexture::Format::Rgb565: return GL_RGB565;
    }
    return GL_RGBA8;
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, Format format)
    : GpuTexture(width, height, format, 1, std::vector<std::uint32_t>(std::size_t(width) * height).data()) {}

GpuTexture::GpuTexture(std::span<const Image> levels)
    : GpuTexture(levels[0].Width(), levels[0].Height(), Format::Rgba, levels.size(), levels[0].Pixels().data()) {
    for (int i = 1; i < m_Levels; ++i) {
        const Image& level = levels[i];
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
    }
}

GpuTexture::GpuTexture(int width, int height, Format format, int levels, const void* pixels)
    : m_Width(width), m_Height(height), m_Format(format), m_Levels(levels), m_Context(Gpu::ContextId()) {
    glGenTextures(1, &m_Texture);
    BindForEditing();
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), width, height);
    Write(0, 0, width, height, pixels);
}

GpuTexture::~GpuTexture() {
    if (m_Context != Gpu::ContextId()) return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GpuTexture::Write(int x, int y, int width, int height, const void* pixels) {
    BindForEditing();
    switch (m_Format) {
        case Format::Rgba:
            return glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        case Format::Gray:
            return glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels);
        case Format::Rgb565:
            return glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
    }
}

void GpuTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}

void GpuTexture::BindForEditing() const {
    glActiveTexture(EDITING_UNIT);
    Bind();
}

unsigned GpuTexture::Framebuffer() {
    if (m_Framebuffer == 0) {
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    }
    return m_Framebuffer;
}

}  // namespace Engine
