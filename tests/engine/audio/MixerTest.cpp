/*
 * Drives the mixer directly, without a scene or audio sources. One test compares the position
 * reached by rendering with that reached by skipping, and the others put an SDL audio device on
 * top, which calls for the mixer's lock whenever a channel is touched.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundData.h"
#include "engine/device/Platform.h"

using namespace Engine;

namespace {

TEST(MixerTest, SkippingEndsWhereRenderingDoes) {
    const std::vector<float> samples(1000, 0.5f);
    // Each call builds a mixer and channel of its own, so the two runs start alike. The mixer
    // moves the channel it was given, which is why the position can be read from the local
    // afterwards.
    const auto advance = [&](bool renders) {
        Mixer mixer;
        MixerChannel channel{.pitch = 1.7f};
        channel.main = {std::make_shared<SoundData>(samples, 1, 22050), Voice::State::Playing, true, 1.0f, 0.0, 700};
        mixer.Add(channel);
        // Two values for each frame, left and right, so this buffer asks for the same 9000 frames
        // as Skip().
        std::vector<float> output(2 * 9000);
        renders ? mixer.Render(output) : mixer.Skip(9000);
        return channel.main.position;
    };
    EXPECT_NEAR(advance(true), advance(false), 1e-6);
}

// Worth running under ThreadSanitizer: the main thread, the decoder and the device's thread all meet here.
TEST(MixerTest, TheDevicePlaysMusicWhileItIsDecodedAndChanged) {
    // SDL's dummy driver needs no sound hardware. The variable has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string file = Platform::Current().assetsFolder + "/Audio/Music/Boss.flac";
    Mixer mixer;
    MixerChannel channel;
    channel.main = {std::make_shared<SoundData>(file, SoundData::ReadFormat(file)), Voice::State::Playing};
    mixer.Add(channel);
    // Declared after the mixer and the channel, so it is destroyed before them, while what it
    // plays still exists.
    const AudioDevice device(mixer);
    ASSERT_TRUE(device.IsOpen());
    channel.main.sound->DecodeInBackground();

    // Runs until the sound has moved 5000 samples on. The lock ends with the loop's body, before
    // the sleep, so the device's thread gets its turn between two changes.
    for (double position = 0.0; position < 5000.0; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        mixer.ReleaseEndedVoices();
        const auto lock = mixer.Lock();
        channel.pan = 0.5f - channel.pan;
        position = channel.main.position;
    }
    EXPECT_GE(mixer.Clock(), 5000);
}

TEST(MixerTest, AMissingDeviceStaysClosed) {
    // There is no driver of this name, so opening fails, and the device has to report that instead
    // of throwing.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer mixer;
    EXPECT_FALSE(AudioDevice(mixer).IsOpen());
}

}  // namespace
