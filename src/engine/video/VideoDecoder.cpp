#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

/// The decoding module, which lies beside the program. Loading it costs tens of milliseconds, and its libraries some
/// twenty megabytes, so it waits for a video and goes when memory is given back while no decoder is open, or, when
/// that was asked while some were, as the last of them closes.
struct Module {
    std::mutex mutex;
    void* handle = nullptr;
    OpenVideoDecoderFunction open = nullptr;
    int openDecoders = 0;
    bool isReleaseAsked = false;  // while decoders were open: the last to close unloads the module

    void Unload() {
        dlclose(std::exchange(handle, nullptr));
        open = nullptr;
        isReleaseAsked = false;
    }
};

Module& TheModule() {
    static Module module;
    return module;
}

/// Loads the module, under its lock.
OpenVideoDecoderFunction Load(Module& module) {
    if (module.open) return module.open;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path file = program.parent_path() / VIDEO_MODULE_FILE;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(fmt::format("the video module does not load ({})", dlerror()));
    const auto open = reinterpret_cast<OpenVideoDecoderFunction>(dlsym(handle, OPEN_VIDEO_DECODER_SYMBOL));
    if (!open) {
        dlclose(handle);
        throw std::runtime_error("the video module has no entry point");
    }
    module.handle = handle;
    module.open = open;
    module.isReleaseAsked = false;
    return open;
}

/// A decoder made by the module, which keeps the module loaded until it is gone.
class ModuleDecoder final : public VideoDecoder {
public:
    explicit ModuleDecoder(VideoDecoder* decoder) : m_Decoder(decoder) {}

    ~ModuleDecoder() override {
        m_Decoder.reset();  // its code is in the module
        Module& module = TheModule();
        const std::scoped_lock lock(module.mutex);
        if (--module.openDecoders == 0 && module.isReleaseAsked) module.Unload();
    }

    const VideoStreamInfo& Info() const override { return m_Decoder->Info(); }
    bool Next(DecodedVideoFrame& frame) override { return m_Decoder->Next(frame); }
    void Seek(double seconds) override { m_Decoder->Seek(seconds); }
    std::vector<float> DecodeAudio(int track, int rate, int channels) override {
        return m_Decoder->DecodeAudio(track, rate, channels);
    }

private:
    std::unique_ptr<VideoDecoder> m_Decoder;
};

}  // namespace

std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& file) {
    Module& module = TheModule();
    OpenVideoDecoderFunction open = nullptr;
    {
        const std::scoped_lock lock(module.mutex);
        open = Load(module);
        ++module.openDecoders;  // from here the module stays, while the file is opened outside the lock
    }
    std::string error;
    VideoDecoder* decoder = open(file.c_str(), &error);
    if (!decoder) {
        {
            const std::scoped_lock lock(module.mutex);
            --module.openDecoders;
        }
        throw std::runtime_error(error.empty() ? "it cannot be read" : error);
    }
    return std::make_unique<ModuleDecoder>(decoder);
}

bool ReleaseIdleVideoModule() {
    Module& module = TheModule();
    const std::scoped_lock lock(module.mutex);
    if (!module.handle) return false;
    if (module.openDecoders > 0) {
        module.isReleaseAsked = true;
        return false;
    }
    module.Unload();
    return true;
}

}  // namespace Engine
