#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GpuTexture.h"

struct __GLsync;

namespace Engine {

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Round(const Rect& rect);
    PixelRect Intersection(const PixelRect& other) const;
};

/// Reduced is Smooth from the nearest of a texture's smaller copies.
enum class Sampling { Point, Smooth, Reduced };

/// The drawing state of the window's GL context. The window makes it after the context and ends it before.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Null when nothing can be drawn.
    static Gpu* Current() { return s_Current; }
    /// Differs for each context, so that an object which outlives its own does not delete names in the next.
    static unsigned ContextId() { return s_Current ? s_ContextCount : 0; }

    /// Makes the screen this part of the window.
    void UseWindow(PixelRect area);
    /// Makes the screen a texture.
    void UseOffscreen(int width, int height);

    /// Directs drawing into a part of a texture, or of the screen for null.
    void SetTarget(GpuTexture* texture, PixelRect viewport);
    /// Narrows drawing to a part of the viewport, in the target's pixels.
    void SetClip(std::optional<PixelRect> clip);
    /// Fills the viewport.
    void Clear(Color color);
    /// Fills the screen and the bars around it, black unless told. The window has no depth buffer to clear.
    void ClearScreen(Color color = {0, 0, 0, 1});
    Image Read(GpuTexture* texture);
    /// Hands what was drawn so far to the driver, as a swap would, once the frame before has been drawn.
    void Flush();

    void SetBlend(BlendMode mode);
    /// A null texture reads as white.
    void Bind(int unit, const GpuTexture* texture, Sampling sampling, bool repeats);
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// Every context's draw calls since the start, for measuring.
    static std::uint64_t DrawCallCount() { return s_DrawCallCount; }

private:
    PixelRect BindFramebuffer(GpuTexture* texture);

    static inline Gpu* s_Current = nullptr;
    static inline unsigned s_ContextCount = 0;
    static inline std::uint64_t s_DrawCallCount = 0;

    unsigned m_VertexArray = 0;
    std::array<unsigned, 2> m_Buffers{};
    std::array<unsigned, 6> m_Samplers{};
    std::unique_ptr<GpuTexture> m_White;
    std::unique_ptr<GpuTexture> m_Offscreen;
    __GLsync* m_LastFlush = nullptr;    // a GLsync
    __GLsync* m_FlushBefore = nullptr;  // the one before it, kept until m_LastFlush is seen signalled
    PixelRect m_ScreenArea;
    PixelRect m_TargetArea;
    PixelRect m_Viewport;
};

}  // namespace Engine
