#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

// The module lies beside the program. Loading it costs tens of milliseconds and megabytes, so it waits for a video.
OpenVideoDecoderFunction LoadModule() {
    static std::once_flag loaded;
    static OpenVideoDecoderFunction open = nullptr;
    static std::string failure;
    std::call_once(loaded, [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path module = program.parent_path() / VIDEO_MODULE_FILE;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failure = fmt::format("the video module does not load ({})", dlerror());
            return;
        }
        open = reinterpret_cast<OpenVideoDecoderFunction>(dlsym(handle, OPEN_VIDEO_DECODER_SYMBOL));
        if (!open) failure = "the video module has no entry point";
    });
    if (!open) throw std::runtime_error(failure);
    return open;
}

}  // namespace

std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& file) {
    const OpenVideoDecoderFunction open = LoadModule();
    std::string error;
    std::unique_ptr<VideoDecoder> decoder(open(file.c_str(), &error));
    if (!decoder) throw std::runtime_error(error.empty() ? "it cannot be read" : error);
    return decoder;
}

}  // namespace Engine
