#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace Engine {

class AudioDevice;
class Mixer;
class SoundData;

/// Owns the mixer, and drives it from the sound card or, without one, from the platform's clock.
class AudioSystem final : public Tracked {
public:
    AudioSystem();
    ~AudioSystem() override;

    const std::shared_ptr<Mixer>& GetMixer() const { return m_Mixer; }
    /// Begins to decode a sound that is about to play, if it will be heard.
    void Prepare(SoundData& sound) const;

    void StartRecording() { m_IsRecording = true; }
    std::vector<float> TakeRecording() { return std::exchange(m_Recording, {}); }

    Event<Ref<AudioClip>> ClipStarted;

private:
    void Update();
    void FollowPlatformClock();

    std::shared_ptr<Mixer> m_Mixer;
    std::unique_ptr<AudioDevice> m_Device;
    double m_StartTime;
    bool m_IsRecording = false;
    std::vector<float> m_Recording;
};

}  // namespace Engine
