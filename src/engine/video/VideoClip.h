#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

/// A video file: an MP4, MOV or WebM resource. Loading only notes the file; what it holds is read when first asked,
/// which loads the decoder.
class VideoClip final : public Asset {
public:
    VideoClip() = default;
    explicit VideoClip(std::string file) : m_File(std::move(file)) {}

    const std::string& File() const { return m_File; }

    /// These read the file on first use. A damaged file reads as empty, and logs an error each time it is read.
    double Length();
    int Width();
    int Height();
    double FrameRate();
    std::int64_t FrameCount();
    int AudioTrackCount();
    /// Empty for a track out of range or without a language.
    std::string GetAudioLanguage(int track);
    int GetAudioChannelCount(int track);
    int GetAudioSampleRate(int track);

    /// Forgets what was read from the file; the next question reads it again.
    void ReleaseUnusedMemory() override { m_Info.reset(); }

private:
    const VideoStreamInfo& Info();

    std::string m_File;
    std::optional<VideoStreamInfo> m_Info;
};

}  // namespace Engine
