#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Decoding a page again costs a visible hitch, so one that was drawn this recently is not given up.
constexpr int IDLE_FRAMES = 3600;

}  // namespace

ENGINE_CLASS(Texture, Asset);
ENGINE_ASSET_LOADER(Texture, ".png", &Texture::Load);

std::unique_ptr<Asset> Texture::Load(const std::string& file) {
    auto texture = std::make_unique<Texture>();
    if (!stbi_info(file.c_str(), &texture->m_Size.x, &texture->m_Size.y, nullptr)) {
        throw IOException(fmt::format("{} is not a picture.", file));
    }
    texture->m_File = file;
    return texture;
}

Texture::Texture() = default;

Texture::Texture(Image pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() = default;

const Image& Texture::Pixels() {
    if (m_Pixels.IsEmpty() && !m_File.empty()) m_Pixels = ReadFile();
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

void Texture::ReleaseUnusedMemory() {
    if (m_File.empty()) return;
    m_Pixels = {};
    if (Time::FrameCount() - m_LastDrawnFrame > IDLE_FRAMES) DropFromGpu();
}

GpuTexture* Texture::OnGpu() {
    if (!Gpu::Current()) return nullptr;
    if (!m_OnGpu) {
        m_OnGpu = CreateOnGpu();
    } else if (m_HasNewPixels) {
        m_OnGpu->Write(0, 0, Width(), Height(), m_Pixels.Pixels().data());
    }
    m_HasNewPixels = false;
    m_LastDrawnFrame = Time::FrameCount();
    return m_OnGpu.get();
}

std::unique_ptr<GpuTexture> Texture::CreateOnGpu() {
    if (!m_Pixels.IsEmpty()) return std::make_unique<GpuTexture>(m_Pixels, !m_File.empty());
    return m_File.empty() ? nullptr : std::make_unique<GpuTexture>(ReadFile(), true);
}

void Texture::DropFromGpu() {
    m_OnGpu.reset();
}

Image Texture::ReadFile() const {
    std::string bytes;
    Guarded([&] { bytes = Files::ReadAllBytes(m_File); });
    if (std::optional<Image> image = Image::Decode(bytes)) return std::move(*image);
    Log::Error("The picture {} is damaged.", m_File);
    return {Width(), Height(), Color32::From(Color::Magenta)};
}

}  // namespace Engine
