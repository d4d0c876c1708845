/*
 * Plays clips through one source and inspects the recorded output sample by sample. Most tests use
 * a ramp, where a sample's height is its index in the clip, or a steady clip, where levels and
 * lengths can be counted. Output exists only for frames that have run: a test sets the source up,
 * steps through Hear() or RunFor(), and then looks at what was taken.
 */
#include "engine/audio/AudioSource.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/SoundData.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

using namespace Engine;
using testing::Each;
using testing::FloatNear;

namespace {

constexpr int kRate = 44100;
// A power of two, so that i * kStep is exact in a float and the tests can compare heights with
// EXPECT_EQ.
constexpr float kStep = 1.0f / 32768.0f;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Audio::StartRecording();
        m_Source = GameObject::Create()->AddComponent<AudioSource>();
    }

    /// Sample i is i steps high, so the output tells where in the clip the source is.
    static Ref<AudioClip> Ramp(int samples, int rate = kRate) {
        std::vector<float> ramp(samples);
        for (int i = 0; i < samples; ++i) ramp[i] = static_cast<float>(i) * kStep;
        return Create<AudioClip>(ramp, 1, rate).Release();
    }

    // Runs one frame and takes what it gave for one side, 0 for left and 1 for right. Each call
    // moves the sound on, so two calls in a row hear successive stretches, not the same one twice.
    std::vector<float> Hear(int side = 0) {
        Step();
        return TakeSide(side);
    }

    Ref<AudioSource> m_Source;
};

TEST_F(AudioSourceTest, PitchAndSampleRateSetTheSpeedAndTheTimeScaleDoesNot) {
    Time::SetScale(0.0f);
    // The speed is pitch times the clip's rate over the output's. At half the rate, output sample
    // 301 falls at 150.5 in the clip, so the value expected lies between two samples.
    for (const auto& [rate, pitch, speed] :
         {std::tuple{kRate, 1.0f, 1.0f}, {kRate, 2.5f, 2.5f}, {kRate / 2, 1.0f, 0.5f}}) {
        m_Source->SetClip(Ramp(20000, rate));
        m_Source->SetPitch(pitch);
        m_Source->Play();
        EXPECT_NEAR(Hear()[301] / kStep, 301 * speed, 0.01f);
    }
}

TEST_F(AudioSourceTest, PanVolumeAndOneShotsMix) {
    m_Source->SetVolume(0.5f);
    m_Source->SetPanStereo(0.6f);
    // The shots add up to 0.25 + 0.5 * 0.5 = 0.5, and the source's volume halves that to 0.25. A
    // pan of 0.6 to the right leaves the right side whole and the left at 0.4 of it, which is 0.1.
    m_Source->PlayOneShot(SteadyClip(0.25f, 1.0f));
    m_Source->PlayOneShot(SteadyClip(0.5f, 1.0f), 0.5f);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_THAT(Hear(0), Each(FloatNear(0.1f, 1e-4f)));
    EXPECT_THAT(Hear(1), Each(FloatNear(0.25f, 1e-4f)));

    // Far out of range, this acts as a pan fully to the left, with nothing on the right.
    m_Source->SetPanStereo(-7.0f);
    EXPECT_EQ(Hear(1).back(), 0.0f);
    // Twenty shots of 0.9 at half volume would sum to 9, so the output has to be held at 1.
    for (int i = 0; i < 20; ++i) m_Source->PlayOneShot(SteadyClip(0.9f, 1.0f));
    EXPECT_THAT(Hear(), Each(testing::Le(1.0f)));
}

TEST_F(AudioSourceTest, PlayResumesRestartsOrBeginsAtTheTimeSet) {
    m_Source->SetClip(Ramp(5000));
    m_Source->SetTimeSamples(100);
    // A frame passes before Play(), and the time that was set must not move with it.
    Hear();
    m_Source->Play();
    const std::vector<float> first = Hear();
    EXPECT_EQ(first.front(), 100 * kStep);

    m_Source->Pause();
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_THAT(Hear(), Each(0.0f));
    m_Source->Play();
    // Resuming goes on with the very next sample: none is lost or repeated by the pause.
    EXPECT_EQ(Hear().front(), first.back() + kStep);

    // Play() on a source that is already playing starts over, so index 1 hears sample 1.
    m_Source->Play();
    EXPECT_EQ(Hear()[1], kStep);
    // The 5000 samples last about 0.11 seconds, so the clip ends in this time. UnPause() must not
    // bring an ended source back.
    RunFor(0.2f);
    m_Source->UnPause();
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_EQ(m_Source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopLosesNoSampleAtItsSeam) {
    m_Source->SetClip(Ramp(1000));
    m_Source->SetLooping(true);
    m_Source->Play();
    RunFor(0.2f);
    const std::vector<float> heard = TakeSide();
    // 0.2 seconds is about 8800 samples, which takes the clip of 1000 over its seam some eight
    // times.
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<float>(i % 1000) * kStep) << i;
}

TEST_F(AudioSourceTest, AScheduledPlayIsExactToTheSample) {
    // Takes away what was recorded so far, so that index 0 of the later output is the moment
    // DspTime() gives below.
    Hear();
    m_Source->SetClip(SteadyClip(0.5f, 1.0f));
    m_Source->PlayScheduled(Audio::DspTime() + 1000.0 / kRate);
    m_Source->SetScheduledEndTime(Audio::DspTime() + 1500.0 / kRate);
    // The later end time replaces the earlier one: sound from 1000 to 3000 makes 2000 samples,
    // where the first end would have left 500.
    m_Source->SetScheduledEndTime(Audio::DspTime() + 3000.0 / kRate);
    EXPECT_TRUE(m_Source->IsPlaying());
    RunFor(0.2f);
    const std::vector<float> heard = TakeSide();
    EXPECT_EQ(std::ranges::find(heard, 0.5f) - heard.begin(), 1000);
    EXPECT_EQ(std::ranges::count(heard, 0.5f), 2000);
    EXPECT_FALSE(m_Source->IsPlaying());
}

TEST_F(AudioSourceTest, AnAuthoredSourcePlaysWhileItsObjectIsActive) {
    std::vector<std::string> started;
    Audio::ClipStarted().Add(m_Source, [&](Ref<AudioClip> clip) { started.push_back(clip->Name()); });
    const auto object = Make("AudioSource: {clip: Audio/Music/Boss, loop: true, playOnAwake: true}");
    EXPECT_THAT(started, testing::ElementsAre("Boss"));
    EXPECT_NEAR(object->GetComponent<AudioSource>()->Clip()->Length(), 48.0f, 0.001f);
    EXPECT_GT(std::ranges::max(Hear()), 0.01f);
    object->SetActive(false);
    EXPECT_THAT(Hear(), Each(0.0f));
}

TEST_F(AudioSourceTest, ADamagedFileIsAnError) {
    const std::string file = DataFolder() + "/Damaged.flac";
    // A copy is cut, so the music that other tests play stays whole.
    std::filesystem::copy_file(Resources::FileOf("Audio/Music/Boss"), file);
    std::filesystem::resize_file(file, 30000);
    m_Source->SetClip(Create<AudioClip>(file).Release());
    // The start of the file survives the cut, so the clip can still be created. The fault shows
    // only when sound from 30 seconds in, beyond the cut, is asked for.
    m_Source->SetTime(30.0f);
    m_Source->Play();
    ExpectError("is damaged");
    EXPECT_THAT(Hear(), Each(0.0f));

    std::ofstream(file) << "no sound at all";
    EXPECT_THROW(Create<AudioClip>(file), IOException);
}

}  // namespace
