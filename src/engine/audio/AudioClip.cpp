/*
 * Reads a sound's header when the clip is made and creates its SoundData when a source first asks
 * for it. The weak m_Data finds data that is still held somewhere, while m_KeptData owns it only
 * for sounds that are not long.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundData.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> LoadClip(const std::string& file) {
    return std::make_unique<AudioClip>(file);
}

}  // namespace

ENGINE_CLASS(AudioClip, Asset);
ENGINE_ASSET_LOADER(AudioClip, ".wav", &LoadClip);
ENGINE_ASSET_LOADER(AudioClip, ".flac", &LoadClip);
ENGINE_ASSET_LOADER(AudioClip, ".ogg", &LoadClip);
ENGINE_ASSET_LOADER(AudioClip, ".mp3", &LoadClip);

AudioClip::AudioClip(std::string file) : m_File(std::move(file)) {
    const SoundFormat format = SoundData::ReadFormat(m_File);
    m_Samples = static_cast<int>(format.frames);
    m_Frequency = format.rate;
    m_Channels = format.channels;
}

AudioClip::AudioClip(std::span<const float> samples, int channels, int frequency)
    : m_Frequency(frequency), m_Channels(channels) {
    // There is no file to decode these samples from again, so they are owned whatever their
    // length.
    m_Data = m_KeptData = std::make_shared<SoundData>(samples, channels, frequency);
    m_Samples = static_cast<int>(m_KeptData->Format().frames);
}

std::shared_ptr<SoundData> AudioClip::Data() {
    std::shared_ptr<SoundData> data = m_Data.lock();
    // While one source still holds a long sound, a second one gets the same data here.
    if (!data) {
        m_Data = data = std::make_shared<SoundData>(m_File, SoundFormat{m_Channels, m_Frequency, m_Samples});
        if (!data->Format().IsLong()) m_KeptData = data;
    }
    return data;
}

}  // namespace Engine
