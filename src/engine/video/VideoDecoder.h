#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One audio track of a video file.
struct VideoAudioTrackInfo {
    std::string language;  // as the file tags it, usually ISO 639-2; empty when untagged
    int sampleRate = 0;
    int channels = 0;
};

/// What a video file holds, known once it is open.
struct VideoStreamInfo {
    int width = 0;
    int height = 0;
    double frameRate = 30.0;
    double duration = 0.0;  // seconds
    std::int64_t frameCount = 0;
    std::vector<VideoAudioTrackInfo> audioTracks;
};

/// A decoded picture: RGBA rows from the bottom, as Image holds them.
struct DecodedVideoFrame {
    std::int64_t index = 0;
    double time = 0.0;
    std::vector<std::uint8_t> rgba;
};

/// Reads one video file. Used by one thread at a time; every operation throws std::runtime_error for a damaged file.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual const VideoStreamInfo& Info() const = 0;
    /// The next picture, or false at the end of the file.
    virtual bool Next(DecodedVideoFrame& frame) = 0;
    /// The next Next gives the first frame whose time is at least `seconds`.
    virtual void Seek(double seconds) = 0;
    /// The whole of one audio track as interleaved floats at the given rate and channel count.
    virtual std::vector<float> DecodeAudio(int track, int rate, int channels) = 0;
};

/// The entry point of the decoding module, which is loaded only while videos are prepared.
using OpenVideoDecoderFunction = VideoDecoder* (*)(const char* file, std::string* error);
inline constexpr const char* OPEN_VIDEO_DECODER_SYMBOL = "EngineOpenVideoDecoder";
inline constexpr const char* VIDEO_MODULE_FILE = "libengine-video.so";

/// Loads the module when it is not loaded. Throws std::runtime_error when the file cannot be read or the module is
/// missing.
std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& file);
/// Unloads the module now, or as the last open decoder closes. True when it was loaded and now is not.
bool ReleaseIdleVideoModule();

}  // namespace Engine
