/*
 * Registers video files as assets by extension and answers questions about them from stream
 * information read on demand. The getters go through Info(), which opens a decoder once and keeps
 * what it reported until the memory is released.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> LoadClip(const std::string& file) {
    return std::make_unique<VideoClip>(file);
}

// Null for a track out of range, which the callers turn into an empty or zero answer.
const VideoAudioTrackInfo* Track(const VideoStreamInfo& info, int track) {
    if (track < 0 || track >= static_cast<int>(info.audioTracks.size())) return nullptr;
    return &info.audioTracks[static_cast<size_t>(track)];
}

}  // namespace

ENGINE_CLASS(VideoClip, Asset);
ENGINE_ASSET_LOADER(VideoClip, ".mp4", &LoadClip);
ENGINE_ASSET_LOADER(VideoClip, ".mov", &LoadClip);
ENGINE_ASSET_LOADER(VideoClip, ".webm", &LoadClip);

const VideoStreamInfo& VideoClip::Info() {
    if (!m_Info) {
        try {
            // The decoder lives only for this statement; the copied information stays.
            m_Info = OpenVideoDecoder(m_File)->Info();
        } catch (const std::exception& fault) {
            Log::Error("The video {} cannot be read: {}.", m_File, fault.what());
            // Keeping an empty result stops each getter from opening a damaged file again. Its
            // frame rate is the default 30, not zero.
            m_Info.emplace();
        }
    }
    return *m_Info;
}

double VideoClip::Length() {
    return Info().duration;
}

int VideoClip::Width() {
    return Info().width;
}

int VideoClip::Height() {
    return Info().height;
}

double VideoClip::FrameRate() {
    return Info().frameRate;
}

std::int64_t VideoClip::FrameCount() {
    return Info().frameCount;
}

int VideoClip::AudioTrackCount() {
    return static_cast<int>(Info().audioTracks.size());
}

std::string VideoClip::GetAudioLanguage(int track) {
    const VideoAudioTrackInfo* info = Track(Info(), track);
    return info ? info->language : std::string();
}

int VideoClip::GetAudioChannelCount(int track) {
    const VideoAudioTrackInfo* info = Track(Info(), track);
    return info ? info->channels : 0;
}

int VideoClip::GetAudioSampleRate(int track) {
    const VideoAudioTrackInfo* info = Track(Info(), track);
    return info ? info->sampleRate : 0;
}

}  // namespace Engine
