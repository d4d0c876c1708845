#include "engine/render/Texture.h"

#include <future>

#include <stb_image.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Decoding a page again costs a visible hitch, so one that was loaded or drawn this recently is not given up.
constexpr int IDLE_FRAMES = 3600;
// Down to a quarter. Below that, the sprites of an atlas page would run into each other.
constexpr std::size_t MAX_LEVELS = 3;

std::vector<Image> DecodeLevels(const std::string& file) {
    std::optional<Image> image = Image::Decode(Files::ReadAllBytes(file));
    if (!image) throw IOException(fmt::format("The picture {} is damaged.", file));
    std::vector<Image> levels;
    levels.push_back(std::move(*image));
    while (levels.size() < MAX_LEVELS && std::min(levels.back().Width(), levels.back().Height()) > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

}  // namespace

struct Texture::Decoding {
    std::future<std::vector<Image>> levels;
};

ENGINE_CLASS(Texture, Asset);
ENGINE_ASSET_LOADER(Texture, ".png", &Texture::Load);

std::unique_ptr<Asset> Texture::Load(const std::string& file) {
    auto texture = std::make_unique<Texture>();
    if (!stbi_info(file.c_str(), &texture->m_Size.x, &texture->m_Size.y, nullptr)) {
        throw IOException(fmt::format("{} is not a picture.", file));
    }
    texture->m_File = file;
    texture->m_LastUsedFrame = Time::FrameCount();
    if (Gpu::Current() && Platform::Current().drawsEveryFrame) {
        texture->m_Decoding = std::make_unique<Decoding>(std::async(std::launch::async, &DecodeLevels, file));
    }
    return texture;
}

Texture::Texture() = default;

Texture::Texture(Image pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() = default;

const Image& Texture::Pixels() {
    if (m_Pixels.IsEmpty() && !m_File.empty()) m_Pixels = std::move(ReadLevels().front());
    return m_Pixels;
}

void Texture::SetPixels(Image pixels) {
    const Vector2Int size(pixels.Width(), pixels.Height());
    if (size != m_Size || !m_File.empty()) DropFromGpu();
    m_File.clear();
    m_Size = size;
    m_Pixels = std::move(pixels);
    m_HasNewPixels = true;
}

bool Texture::LoadImage(std::string_view bytes) {
    std::optional<Image> decoded = Image::Decode(bytes);
    if (!decoded) return false;
    SetPixels(std::move(*decoded));
    return true;
}

void Texture::ReleaseUnusedMemory() {
    if (m_File.empty()) return;
    m_Pixels = {};
    if (Time::FrameCount() - m_LastUsedFrame <= IDLE_FRAMES) return;
    m_Decoding.reset();
    DropFromGpu();
}

GpuTexture* Texture::OnGpu() {
    if (!Gpu::Current()) return nullptr;
    if (!m_OnGpu) {
        m_OnGpu = CreateOnGpu();
    } else if (m_HasNewPixels) {
        m_OnGpu->Write(0, 0, Width(), Height(), m_Pixels.Pixels().data());
    }
    m_HasNewPixels = false;
    m_LastUsedFrame = Time::FrameCount();
    return m_OnGpu.get();
}

std::unique_ptr<GpuTexture> Texture::CreateOnGpu() {
    if (!m_File.empty()) return std::make_unique<GpuTexture>(ReadLevels());
    return m_Pixels.IsEmpty() ? nullptr : std::make_unique<GpuTexture>(std::span(&m_Pixels, 1));
}

void Texture::DropFromGpu() {
    m_OnGpu.reset();
}

std::vector<Image> Texture::ReadLevels() {
    try {
        const std::unique_ptr<Decoding> decoding = std::move(m_Decoding);
        return decoding ? decoding->levels.get() : DecodeLevels(m_File);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {Image(Width(), Height(), Color32::From(Color::Magenta))};
    }
}

}  // namespace Engine
