#pragma once

#include <memory>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

namespace Engine {

class GpuTexture;
struct TextureDecoding;

enum class FilterMode { Point, Bilinear };
ENGINE_ENUM(FilterMode, Point, Bilinear);

enum class TextureWrapMode { Clamp, Repeat };
ENGINE_ENUM(TextureWrapMode, Clamp, Repeat);

/// A picture that materials show. A baked one is decoded in the background where every frame is drawn, and
/// otherwise not until it is first drawn or its pixels are asked for. On a screen too small to sample its full
/// level, a baked one is kept on the GPU from its first halving down, unless it is drawn otherwise than reduced.
class Texture : public Asset {
public:
    Texture();
    explicit Texture(Image pixels);
    ~Texture() override;

    /// Reads only the size. Throws IOException when the file is not a picture.
    static std::unique_ptr<Asset> Load(const std::string& file);
    /// The first level of a baked picture that a screen of that many pixels samples: 1 once it is at most half the
    /// size the pictures are drawn for, which shows them halved or smaller.
    static int FirstLevelFor(Vector2 screen);

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Vector2 Size() const { return m_Size; }

    const Image& Pixels();
    /// Replaces the picture, and with it the size.
    void SetPixels(Image pixels);
    /// The same from the bytes of a PNG or JPEG file. False, and the picture stays, when they are neither.
    bool LoadImage(std::string_view bytes);

    FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    TextureWrapMode WrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

    /// Gives back the pixels, and, once the texture has been idle long enough, what it holds decoded and on the GPU.
    void ReleaseUnusedMemory() override;
    /// Counts as a use, and starts decoding a baked picture in the background when it is neither on the GPU nor
    /// being decoded: for what is about to be shown after it may have been given back.
    void Prepare();
    /// Whether it holds its picture on the GPU, or decoded or being decoded for it.
    bool IsHeld() const { return m_OnGpu || m_Decoding; }

    /// For the engine's drawing code: uploads on first use. Null without a GL context. `isSampledWhole`: drawn
    /// from its full level, not through the reduced ones, as masks, ramps and point-sampled pictures are.
    GpuTexture* OnGpu(bool isSampledWhole = false);

protected:
    virtual std::unique_ptr<GpuTexture> CreateOnGpu();
    void DropFromGpu();

    Vector2Int m_Size;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;

private:
    int FirstLevel() const;
    void StartDecoding();
    /// The screen grew past what the levels on the GPU show sharply.
    void Sharpen();
    std::vector<Image> ReadLevels(int firstLevel);

    std::string m_File;
    std::shared_ptr<TextureDecoding> m_Decoding;
    Image m_Pixels;
    std::unique_ptr<GpuTexture> m_OnGpu;
    int m_FirstLevel = 0;  // of those on the GPU
    int m_LastUsedFrame = 0;
    int m_LastUsedScreens = 0;  // the screen generation of that use
    bool m_HasNewPixels = false;
    bool m_IsSampledWhole = false;
};

}  // namespace Engine
