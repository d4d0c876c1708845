/*
 * Plays a short real video through the player and checks its events, timing, memory use and
 * drawing. The fixture makes a player with its source set and counts its events in members; the
 * tests then give orders, let frames pass with Step or RunFor, and compare the frame number, the
 * time and the counts. At 30 video frames a second, a frame number is 30 times the seconds played.
 * The last tests use a player of their own to compare frames exactly, with and without drawing.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoDecoder.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// The maker's card: 2 seconds, 60 frames of 540 × 960, one English sound track.
std::string SplashFile() {
    return Application::StreamingAssetsPath() + "/NativeMoviePlayer/TavixSplashScreen.mp4";
}

// Looks through the process's own memory map, where Linux lists each mapped file at the end of a
// line. This shows whether the module is really loaded, whatever the engine says of it.
bool IsVideoModuleMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(VIDEO_MODULE_FILE)) return true;
    }
    return false;
}

// The player is ready to be prepared or played but does neither yet, so a test can still change
// its source and modes.
class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        m_Player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
        m_Player->SetSource(VideoSource::Url);
        m_Player->SetUrl(SplashFile());
        m_Player->PrepareCompleted.Add(&m_Owner, [this](Ref<VideoPlayer>) { ++m_Prepared; });
        m_Player->Started.Add(&m_Owner, [this](Ref<VideoPlayer>) { ++m_Started; });
        m_Player->LoopPointReached.Add(&m_Owner, [this](Ref<VideoPlayer>) { ++m_Loops; });
        m_Player->SeekCompleted.Add(&m_Owner, [this](Ref<VideoPlayer>) { ++m_Seeks; });
        m_Player->ErrorReceived.Add(&m_Owner,
                                    [this](Ref<VideoPlayer>, std::string message) { m_Errors.push_back(message); });
    }

    /// A copy of the first `bytes` of the card, or of `text` when it is given.
    std::string WriteFile(const std::string& name, std::size_t bytes, const std::string& text = {}) {
        const std::string path = DataFolder() + "/" + name;
        std::ofstream out(path, std::ios::binary);
        if (!text.empty()) {
            out << text;
        } else {
            std::ifstream in(SplashFile(), std::ios::binary);
            std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            out << whole.substr(0, bytes);
        }
        return path;
    }

    /// The brightest pixel where the kite of the logo flies.
    int KiteBrightness() {
        const Image& pixels = m_Player->GetTexture()->Pixels();
        int brightest = 0;
        for (int y = 555; y < 595; ++y) {
            for (int x = 280; x < 320; ++x) {
                const Color32 pixel = pixels.GetPixel(x, y);
                brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
            }
        }
        return brightest;
    }

    // All handlers are added in this object's name.
    Tracked m_Owner;
    Ref<VideoPlayer> m_Player;
    int m_Prepared = 0;
    int m_Started = 0;
    int m_Loops = 0;
    int m_Seeks = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(VideoPlayerTest, PreparesAndReadsWhatTheFileHolds) {
    m_Player->Prepare();
    Step();
    ASSERT_EQ(m_Prepared, 1);
    EXPECT_TRUE(m_Player->IsPrepared());
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_EQ(m_Player->Width(), 540);
    EXPECT_EQ(m_Player->Height(), 960);
    EXPECT_NEAR(m_Player->Length(), 2.0, 0.05);
    EXPECT_EQ(m_Player->FrameCount(), 60);
    EXPECT_DOUBLE_EQ(m_Player->FrameRate(), 30.0);
    ASSERT_EQ(m_Player->AudioTrackCount(), 1);
    EXPECT_EQ(m_Player->GetAudioLanguageCode(0), "eng");
    EXPECT_EQ(m_Player->GetAudioChannelCount(0), 1);
    EXPECT_EQ(m_Player->GetAudioSampleRate(0), 44100);
    // No frame has been shown yet: preparing reads the file's data but stays before frame 0.
    EXPECT_EQ(m_Player->Frame(), -1);
}

TEST_F(VideoPlayerTest, PlaysInStepWithItsSoundToTheEnd) {
    std::vector<std::int64_t> readied;
    // FrameReady has to be switched on apart from adding a handler.
    m_Player->SetSendFrameReadyEvents(true);
    m_Player->FrameReady.Add(&m_Owner, [&](Ref<VideoPlayer>, std::int64_t frame) { readied.push_back(frame); });
    m_Player->Play();
    Step();
    EXPECT_EQ(m_Started, 1);
    EXPECT_EQ(m_Player->Frame(), 0);
    // The player puts its sound on an AudioSource of its own object.
    const Ref<AudioSource> sound = m_Player->GetGameObject()->GetComponent<AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->IsPlaying());

    RunFor(1.0f);
    EXPECT_NEAR(static_cast<double>(m_Player->Frame()), 30.0, 1.0);
    EXPECT_NEAR(m_Player->Time(), sound->Time(), 1e-3);
    EXPECT_GT(KiteBrightness(), 3 * 0xa0) << "the logo stands in the middle at one second";

    RunFor(1.2f);
    // The end counts as a loop point even when the player doesn't loop. By now 2.2 s have passed
    // of a 2 s video.
    EXPECT_EQ(m_Loops, 1);
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_GE(m_Player->Frame(), 58);
    ASSERT_FALSE(readied.empty());
    EXPECT_EQ(readied.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(readied));
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(VideoPlayerTest, GivesTheSameFramesOnEachRun) {
    // Stopping first sends the second run back to the start, so both runs can be compared frame by
    // frame.
    auto frames = [this] {
        m_Player->Stop();
        m_Player->Play();
        std::vector<std::int64_t> seen;
        for (int i = 0; i < 50; ++i) {
            Step();
            seen.push_back(m_Player->Frame());
        }
        return seen;
    };
    const std::vector<std::int64_t> first = frames();
    EXPECT_EQ(frames(), first);
    EXPECT_EQ(first[0], 0);
    // The first step shows frame 0, so the 50th is 49 steps in, and 49 × 30 / 60 = 24.5.
    EXPECT_NEAR(static_cast<double>(first.back()), 49 * 30.0 / 60.0, 1.0);
}

TEST_F(VideoPlayerTest, TheDecodingModuleStaysWhileAVideoIsOpenAndComesBackForTheNext) {
    // The module goes only when memory has been asked for and no video is open, in whichever order
    // the two happen. The test goes through both orders and then plays once more, to see that a
    // reloaded module still decodes.
    const auto giveBackMemory = [this] {
        Resources::UnloadUnusedAssets();
        Step();
    };
    m_Player->Play();
    RunFor(0.5f);
    giveBackMemory();
    EXPECT_TRUE(IsVideoModuleMapped()) << "playing";
    RunFor(2.0f);
    ASSERT_EQ(m_Loops, 1);
    giveBackMemory();
    EXPECT_TRUE(IsVideoModuleMapped()) << "ended, and still open to be played again";

    m_Player->Stop();
    EXPECT_FALSE(IsVideoModuleMapped()) << "memory was asked back while it was open, so it goes as the video closes";
    EXPECT_FALSE(ReleaseIdleVideoModule()) << "already gone";

    m_Player->Play();
    RunFor(0.5f);
    m_Player->Stop();
    EXPECT_TRUE(IsVideoModuleMapped()) << "nothing asked for memory since it came back";
    giveBackMemory();
    EXPECT_FALSE(IsVideoModuleMapped());

    m_Player->Play();
    RunFor(1.0f);
    EXPECT_GT(KiteBrightness(), 3 * 0xa0);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(VideoPlayerTest, SeeksOnGameTime) {
    // With game time as the source and no sound output, the position can't be following an audio
    // clock.
    m_Player->SetTimeSource(VideoTimeSource::GameTime);
    m_Player->SetAudioOutputMode(VideoAudioOutputMode::None);
    m_Player->Play();
    Step();
    m_Player->SetTime(1.5);
    Step();
    EXPECT_EQ(m_Seeks, 1);
    // 1.5 s × 30 = frame 45; the jump is done within a single step.
    EXPECT_NEAR(static_cast<double>(m_Player->Frame()), 45.0, 1.0);
    RunFor(0.25f);
    EXPECT_NEAR(m_Player->Time(), 1.75, 0.05);

    m_Player->SetTime(0.1);  // backwards too
    Step();
    EXPECT_EQ(m_Seeks, 2);
    EXPECT_LE(m_Player->Frame(), 4);
}

TEST_F(VideoPlayerTest, LoopsAtItsEndAndGoesOn) {
    m_Player->SetLooping(true);
    m_Player->Play();
    RunFor(4.5f);
    // 4.5 s hold two full rounds of 2 s and leave 0.5 s, which is frame 15.
    EXPECT_EQ(m_Loops, 2);
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_NEAR(m_Player->Time(), 0.5, 0.1);
    EXPECT_NEAR(static_cast<double>(m_Player->Frame()), 15.0, 3.0);
}

TEST_F(VideoPlayerTest, PausesAndResumesWhereItWas) {
    m_Player->Play();
    RunFor(0.5f);
    m_Player->Pause();
    const std::int64_t frame = m_Player->Frame();
    RunFor(1.0f);
    EXPECT_TRUE(m_Player->IsPaused());
    EXPECT_EQ(m_Player->Frame(), frame);
    m_Player->Play();
    RunFor(0.5f);
    // Half a second before the pause and half a second after it make frame 30; the second spent
    // paused adds nothing.
    EXPECT_NEAR(static_cast<double>(m_Player->Frame()), 30.0, 2.0);
}

TEST_F(VideoPlayerTest, ADamagedOrMissingFileGivesAnErrorAndNoFrames) {
    for (const std::string& file : {WriteFile("noise.mp4", 0, std::string(4096, 'x')), DataFolder() + "/absent.mp4"}) {
        m_Errors.clear();
        // Stop clears away the failed attempt before the next file is set.
        m_Player->Stop();
        m_Player->SetUrl(file);
        m_Player->Play();
        Step();
        ASSERT_EQ(m_Errors.size(), 1u) << file;
        EXPECT_FALSE(m_Player->IsPlaying());
        EXPECT_FALSE(m_Player->IsPrepared());
    }
    // Started is raised for a video that really runs, not for the mere call of Play.
    EXPECT_EQ(m_Started, 0);
}

TEST_F(VideoPlayerTest, AnUnloadedClipReadsItsFileAgain) {
    const std::string path = WriteFile("swapped.mp4", 0, std::string(4096, 'x'));
    // Announced before the clip is made, as the damaged file is to be reported when it is read.
    ExpectError("swapped.mp4 cannot be read");
    const Owned<VideoClip> clip = Create<VideoClip>(path);
    EXPECT_EQ(clip->FrameCount(), 0) << "damaged";
    WriteFile("swapped.mp4", std::filesystem::file_size(SplashFile()));
    EXPECT_EQ(clip->FrameCount(), 0) << "what was read is kept";
    // Unloading drops the kept result but leaves the clip usable: the next question reads the file
    // again, which by now is a whole copy of the card.
    Resources::UnloadAsset(clip);
    EXPECT_EQ(clip->FrameCount(), 60);
}

TEST_F(VideoPlayerTest, ACutOffFileEndsEarlyOrReportsAnError) {
    m_Player->SetUrl(WriteFile("half.mp4", std::filesystem::file_size(SplashFile()) / 2));
    m_Player->Play();
    RunFor(3.0f);
    // Either outcome will do, but it must be exactly one: a single end or a single error.
    EXPECT_EQ(m_Loops + static_cast<int>(m_Errors.size()), 1);
    EXPECT_FALSE(m_Player->IsPlaying());
}

TEST_F(VideoPlayerTest, DrawsOnItsCameraPlaneOrIntoAMaterial) {
    const Ref<Camera> camera = Make<Camera>("Camera: {orthographicSize: 10}");
    m_Player->SetTargetCamera(camera);
    m_Player->SetRenderMode(VideoRenderMode::CameraNearPlane);
    m_Player->SetTargetCameraAlpha(0.5f);
    m_Player->Play();
    Step();
    const Ref<GameObject> plane = camera->GetTransform()->Find("VideoPlane")->GetGameObject();
    const Ref<MeshRenderer> renderer = plane->GetComponent<MeshRenderer>();
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.5f);
    const Bounds bounds = renderer->GetBounds();
    // An orthographic size of 10 is half the height of the view, so the picture is 20 units high.
    EXPECT_NEAR(bounds.Size().y, 20.0f, 0.01f) << "fitted inside the camera's view";

    const Ref<MeshRenderer> quad =
        Make<MeshRenderer>("MeshRenderer: {mesh: {quad: [1, 1]}, material: Materials/Engine/Sprite}");
    m_Player->SetTargetMaterialRenderer(quad);
    m_Player->SetRenderMode(VideoRenderMode::MaterialOverride);
    Step();
    EXPECT_EQ(quad->SharedMaterial()->GetTexture("_MainTex"), m_Player->GetTexture());
    // Changing the mode hides the camera's plane but does not destroy it, so the reference held
    // here stays valid.
    EXPECT_FALSE(plane->IsActiveSelf());
}

}  // namespace

namespace {

/// The frames that the card shows over its first 50 frames of 60 Hz, drawn or not: one video frame every two.
std::vector<std::int64_t> FramesShown(Application& application) {
    const Ref<VideoPlayer> player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
    player->SetSource(VideoSource::Url);
    player->SetUrl(SplashFile());
    player->SetRenderMode(VideoRenderMode::CameraFarPlane);
    player->Play();
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 50; ++i) {
        application.Step();
        seen.push_back(player->Frame());
    }
    return seen;
}

std::vector<std::int64_t> EveryOtherFrame() {
    std::vector<std::int64_t> frames;
    // Integer division gives 0, 0, 1, 1 and so on up to 24, 24.
    for (int i = 0; i < 50; ++i) frames.push_back(i / 2);
    return frames;
}

class DrawnVideoTest : public EngineTest {
protected:
    // Here frames are really drawn, and the camera gives the video a view to appear in.
    DrawnVideoTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {
        Make<Camera>("Camera: {orthographicSize: 10}");
    }
};

TEST_F(VideoPlayerTest, ShowsEveryOtherFrameAtSixtyHertz) {
    EXPECT_EQ(FramesShown(App()), EveryOtherFrame());
}

TEST_F(DrawnVideoTest, ShowsTheSameFramesWhenDrawn) {
    // The comparison is exact: drawing must neither skip a video frame nor hold one longer.
    EXPECT_EQ(FramesShown(App()), EveryOtherFrame());
}

}  // namespace
