#include "engine/render/Texture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <stb_image.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Screens.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/render/HalvedDecode.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Decoding a page again costs a visible hitch, so one that was loaded or drawn this recently is not given up.
constexpr int IDLE_FRAMES = 3600;
// One last used by screens that have since been replaced is given up after this, once those are surely gone.
constexpr int LEFT_BEHIND_FRAMES = 30;
// Down to a quarter. Below that, the sprites of an atlas page would run into each other.
constexpr std::size_t MAX_LEVELS = 3;
// Baked pictures are drawn for a portrait screen of this many pixels.
constexpr Vector2 AUTHORED_SCREEN{1080, 1920};
// Each picture being decoded holds its file and its pixels, so only a few are decoded at once.
constexpr int DECODING_THREADS = 3;

std::vector<Image> DecodeLevels(const std::string& file, int firstLevel) {
    const std::string bytes = Files::ReadAllBytes(file);
    std::optional<Image> image = firstLevel == 0 ? Image::Decode(bytes) : DecodeHalved(bytes);
    if (!image) throw IOException(fmt::format("The picture {} is damaged.", file));
    std::vector<Image> levels;
    levels.push_back(std::move(*image));
    while (levels.size() + firstLevel < MAX_LEVELS && std::min(levels.back().Width(), levels.back().Height()) > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

}  // namespace

/// A decode asked for in the background. Whoever claims it first decodes it: a decoding thread, or the main
/// thread once it needs the picture before a thread has come to it.
struct TextureDecoding {
    std::string file;
    int firstLevel = 0;
    std::atomic<bool> isClaimed = false;
    std::promise<std::vector<Image>> promise;
    std::future<std::vector<Image>> levels = promise.get_future();

    bool IsReady() const { return levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

namespace {

/// Decodes in the order asked, on a few threads of its own.
class Decoder {
public:
    static Decoder& Shared() {
        static Decoder decoder;
        return decoder;
    }

    void Add(std::shared_ptr<TextureDecoding> decoding) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Waiting.push_back(std::move(decoding));
        }
        m_Added.notify_one();
    }

private:
    Decoder() {
        for (int i = 0; i < DECODING_THREADS; ++i) m_Threads.emplace_back([this](std::stop_token stop) { Run(stop); });
    }

    ~Decoder() {
        for (std::jthread& thread : m_Threads) thread.request_stop();
        m_Added.notify_all();
    }

    void Run(const std::stop_token& stop) {
        while (true) {
            std::shared_ptr<TextureDecoding> decoding;
            {
                std::unique_lock lock(m_Mutex);
                if (!m_Added.wait(lock, stop, [this] { return !m_Waiting.empty(); })) return;
                decoding = std::move(m_Waiting.front());
                m_Waiting.pop_front();
            }
            // A texture that gave its decode up, or decoded it itself, needs nothing more.
            if (decoding.use_count() == 1 || decoding->isClaimed.exchange(true)) continue;
            try {
                decoding->promise.set_value(DecodeLevels(decoding->file, decoding->firstLevel));
            } catch (...) {
                decoding->promise.set_exception(std::current_exception());
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Added;
    std::deque<std::shared_ptr<TextureDecoding>> m_Waiting;
    std::vector<std::jthread> m_Threads;
};

}  // namespace

ENGINE_CLASS(Texture, Asset);
ENGINE_ASSET_LOADER(Texture, ".png", &Texture::Load);

std::unique_ptr<Asset> Texture::Load(const std::string& file) {
    auto texture = std::make_unique<Texture>();
    if (!stbi_info(file.c_str(), &texture->m_Size.x, &texture->m_Size.y, nullptr)) {
        throw IOException(fmt::format("{} is not a picture.", file));
    }
    texture->m_File = file;
    texture->Prepare();
    return texture;
}

int Texture::FirstLevelFor(Vector2 screen) {
    const Vector2 authored = screen.x > screen.y ? Vector2(AUTHORED_SCREEN.y, AUTHORED_SCREEN.x) : AUTHORED_SCREEN;
    const Vector2 scale = screen / authored;
    return std::max(scale.x, scale.y) <= 0.5f ? 1 : 0;
}

Texture::Texture() = default;

Texture::Texture(Image pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() = default;

const Image& Texture::Pixels() {
    if (m_Pixels.IsEmpty() && !m_File.empty()) m_Pixels = std::move(ReadLevels(0).front());
    return m_Pixels;
}

void Texture::SetPixels(Image pixels) {
    const Vector2Int size(pixels.Width(), pixels.Height());
    if (size != m_Size || !m_File.empty()) DropFromGpu();
    m_File.clear();
    m_Decoding.reset();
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
    const int idleFrames = Time::FrameCount() - m_LastUsedFrame;
    const bool isLeftBehind = m_LastUsedScreens < Resources::ScreenGeneration() && idleFrames > LEFT_BEHIND_FRAMES;
    if (idleFrames <= IDLE_FRAMES && !isLeftBehind) return;
    m_Decoding.reset();
    DropFromGpu();
}

void Texture::Prepare() {
    m_LastUsedFrame = Time::FrameCount();
    m_LastUsedScreens = Resources::ScreenGeneration();
    if (!m_OnGpu && !m_Decoding && !m_File.empty() && Gpu::Current() && Platform::Current().drawsEveryFrame) {
        StartDecoding();
    }
}

GpuTexture* Texture::OnGpu(bool isSampledWhole) {
    if (!Gpu::Current()) return nullptr;
    m_IsSampledWhole = m_IsSampledWhole || isSampledWhole;
    if (!m_OnGpu) {
        m_OnGpu = CreateOnGpu();
    } else if (m_HasNewPixels) {
        m_OnGpu->Write(0, 0, Width(), Height(), m_Pixels.Pixels().data());
    } else if (m_FirstLevel > 0 && m_FirstLevel > FirstLevel()) {
        Sharpen();
    }
    m_HasNewPixels = false;
    m_LastUsedFrame = Time::FrameCount();
    m_LastUsedScreens = Resources::ScreenGeneration();
    return m_OnGpu.get();
}

std::unique_ptr<GpuTexture> Texture::CreateOnGpu() {
    if (!m_File.empty()) {
        m_FirstLevel = FirstLevel();
        return std::make_unique<GpuTexture>(ReadLevels(m_FirstLevel));
    }
    return m_Pixels.IsEmpty() ? nullptr : std::make_unique<GpuTexture>(std::span(&m_Pixels, 1));
}

void Texture::DropFromGpu() {
    m_OnGpu.reset();
}

int Texture::FirstLevel() const {
    // A picture sampled other than through its reduced levels is shown at its own size; below four pixels across
    // it has fewer than two levels to spare.
    if (m_File.empty() || m_IsSampledWhole || std::min(m_Size.x, m_Size.y) < 4) return 0;
    return FirstLevelFor(Screen::Size());
}

void Texture::StartDecoding() {
    m_Decoding = std::make_shared<TextureDecoding>();
    m_Decoding->file = m_File;
    m_Decoding->firstLevel = FirstLevel();
    Decoder::Shared().Add(m_Decoding);
}

void Texture::Sharpen() {
    // A small mask or ramp is decoded at once; a page waits for the background, and is shown reduced until then.
    if (m_IsSampledWhole) return void(m_OnGpu = CreateOnGpu());
    if (!m_Decoding || m_Decoding->firstLevel != FirstLevel()) return StartDecoding();
    if (!m_Decoding->IsReady()) return;
    m_OnGpu = CreateOnGpu();
}

std::vector<Image> Texture::ReadLevels(int firstLevel) {
    try {
        // One decoded for another first level is given up.
        const std::shared_ptr<TextureDecoding> decoding = std::move(m_Decoding);
        if (decoding && decoding->firstLevel == firstLevel && decoding->isClaimed.exchange(true)) {
            return decoding->levels.get();
        }
        return DecodeLevels(m_File, firstLevel);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {Image(Width(), Height(), Color32::From(Color::Magenta))};
    }
}

}  // namespace Engine
