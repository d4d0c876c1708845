#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/device/Platform.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

// A test may let hours pass between two frames; they are not recorded.
constexpr std::int64_t kLongestRecordedStep = 60 * Mixer::kRate;

}  // namespace

AudioSystem::AudioSystem() : m_Mixer(std::make_shared<Mixer>()), m_StartTime(Platform::Current().clock->Uptime()) {
    if (Platform::Current().audio == AudioMode::Device) {
        m_Device = std::make_unique<AudioDevice>(*m_Mixer);
        if (!m_Device->IsOpen()) m_Device.reset();
    }
    FrameLoop::At(FramePhase::Input).Add(this, &AudioSystem::Update);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Prepare(SoundData& sound) const {
    if (!m_Device) return;
    if (sound.Format().IsLong()) {
        sound.DecodeInBackground();
    } else {
        sound.Decode();
    }
}

// This runs as the frame begins, so that a sound started during a frame begins at that frame's time.
void AudioSystem::Update() {
    if (!m_Device) FollowPlatformClock();
    m_Mixer->ReleaseEndedVoices();
}

void AudioSystem::FollowPlatformClock() {
    const double elapsed = Platform::Current().clock->Uptime() - m_StartTime;
    const std::int64_t frames = std::llround(elapsed * Mixer::kRate) - m_Mixer->Clock();
    if (frames <= 0) return;
    if (!m_IsRecording || frames > kLongestRecordedStep) {
        m_Mixer->Skip(frames);
        return;
    }
    m_Mixer->DecodePlayingSounds();
    m_Recording.resize(m_Recording.size() + 2 * frames);
    m_Mixer->Render(std::span(m_Recording).last(2 * frames));
}

}  // namespace Engine
