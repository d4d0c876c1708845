#include "engine/render/gl/GpuTexture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

// Textures are uploaded on first use, in the middle of binding a material, so they get a unit that no material reaches.
constexpr GLenum EDITING_UNIT = GL_TEXTURE15;

// Down to a quarter. Below that, the sprites of an atlas page would run into each other.
constexpr int MAX_LEVELS = 3;

int LevelsOf(const Image& image) {
    return std::min<int>(MAX_LEVELS, std::bit_width<unsigned>(std::min(image.Width(), image.Height())));
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, Format format)
    : GpuTexture(width, height, format, 1, std::vector<std::uint32_t>(std::size_t(width) * height).data()) {}

GpuTexture::GpuTexture(const Image& image, bool isReduced)
    : GpuTexture(image.Width(), image.Height(), Format::Rgba, isReduced ? LevelsOf(image) : 1, image.Pixels().data()) {}

GpuTexture::GpuTexture(int width, int height, Format format, int levels, const void* pixels)
    : m_Width(width), m_Height(height), m_Format(format), m_Levels(levels), m_Context(Gpu::ContextId()) {
    glGenTextures(1, &m_Texture);
    BindForEditing();
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height);
    Write(0, 0, width, height, pixels);
    if (IsReduced()) glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture::~GpuTexture() {
    if (m_Context != Gpu::ContextId()) return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GpuTexture::Write(int x, int y, int width, int height, const void* pixels) {
    BindForEditing();
    const GLenum layout = m_Format == Format::Rgba ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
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
