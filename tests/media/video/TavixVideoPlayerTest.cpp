/*
 * Drives the video player, its on-screen controls, its views, its outputs and its clip records
 * through a simulated engine and checks what they report. Fixtures build objects from text
 * descriptions, subscribe to their events and collect those as strings, so one list comparison
 * covers which events came, how often and in what order. Time moves only when a test steps or runs
 * the engine, so a state change is driven first and checked after. The numbers rest on the sample
 * movie lasting about two seconds. Later fixtures load whole scenes and flows to check the same
 * parts working together.
 */
#include "media/video/TavixVideoPlayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Node.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoClip.h"
#include "media/video/ScalingMethods.h"
#include "media/video/VideoLanguageCodes.h"
#include "media/video/VideoLanguages.h"
#include "media/video/VideoPlayerControls.h"
#include "media/video/VideoPlayerView.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace TavixStudios::Videos;
using TavixStudios::Videos::Output::Audio::AudioSourceTarget;
using TavixStudios::Videos::UI::VideoPlayerControls;
using TavixStudios::Videos::Utilities::ScalingMethods;
using TavixStudios::Videos::VideoResources::VideoResource;
using testing::ElementsAre;

namespace {

TEST(ScalingMethods, FitEachModeAsTheTableSays) {
    struct Case {
        int mode;
        Vector2 source, target, expected;
    };
    const Case cases[] = {
        {0, {1920, 1080}, {1000, 1000}, {1920, 1080}},     {1, {1920, 1080}, {1000, 1000}, {1777.78f, 1000}},
        {2, {1920, 1080}, {1000, 1000}, {1000, 562.5f}},   {3, {1920, 1080}, {1000, 1000}, {1000, 562.5f}},
        {4, {1920, 1080}, {1000, 1000}, {1777.78f, 1000}}, {5, {1920, 1080}, {1000, 1000}, {1000, 1000}},
        {3, {1080, 1920}, {1920, 1080}, {607.5f, 1080}},   {4, {1080, 1920}, {1920, 1080}, {1920, 3413.33f}},
        {3, {200, 100}, {400, 200}, {400, 200}},           {4, {200, 100}, {400, 200}, {400, 200}},
    };
    for (const Case& c : cases) {
        // GetMethod returns a callable, which is then applied to the two sizes. The tolerance of
        // 0.01 covers the expected values that are rounded to two decimals.
        const Vector2 scaled = ScalingMethods::GetMethod(c.mode)(c.source, c.target);
        EXPECT_NEAR(scaled.x, c.expected.x, 0.01f) << "mode " << c.mode;
        EXPECT_NEAR(scaled.y, c.expected.y, 0.01f) << "mode " << c.mode;
    }
    // 6 is one past the last mode of the table and -1 one before the first. Both give an empty
    // result that tests as false, so a caller can check it before calling.
    EXPECT_FALSE(ScalingMethods::GetMethod(6));
    EXPECT_FALSE(ScalingMethods::GetMethod(-1));
}

TEST(VideoLanguages, TheOldTableIgnoresCaseAndFallsBackToEnglish) {
    using Localization::Languages;
    EXPECT_EQ(Languages::GetAudioTrackLanguageCode("EN"), "eng");
    EXPECT_EQ(Languages::GetAudioTrackLanguageCode("zh"), "chi");
    // A language without an entry gives an empty string, not the English code. The fallback is a
    // separate list that the caller has to consult itself.
    EXPECT_EQ(Languages::GetAudioTrackLanguageCode("fi"), "");
    EXPECT_THAT(Languages::GetLangaugeFallbackIdentifiers(), ElementsAre("eng"));
}

TEST(VideoLanguages, TheOldTableMapsCodesOfTheTwoCodeLists) {
    using Localization::Languages;
    using One = Languages::ISO6391;
    using Two = Languages::ISO6392;
    const std::pair<std::string_view, std::string_view> rows[] = {
        {One::AR, Two::ARA}, {One::DE, Two::GER}, {One::EN, Two::ENG}, {One::ES, Two::SPA}, {One::FR, Two::FRE},
        {One::ID, Two::IND}, {One::IT, Two::ITA}, {One::JA, Two::JPN}, {One::KO, Two::KOR}, {One::MS, Two::MAY},
        {One::NL, Two::DUT}, {One::PT, Two::POR}, {One::RU, Two::RUS}, {One::SV, Two::SWE}, {One::TH, Two::THA},
        {One::TR, Two::TUR}, {One::ZH, Two::CHI},
    };
    // The table's rows are string views, and a view does not turn into a std::string by itself,
    // hence the explicit copy for the lookup.
    for (const auto& [two, three] : rows) EXPECT_EQ(Languages::GetAudioTrackLanguageCode(std::string(two)), three);
    // Both forms of a three-letter code are in the list, and the local-use range is one constant.
    EXPECT_EQ(Two::GER, "ger");
    EXPECT_EQ(Two::DEU, "deu");
    EXPECT_EQ(Two::QAA_QTZ, "qaa-qtz");
    EXPECT_EQ(One::FI, "fi");
    EXPECT_EQ(One::SH, "sh");    // withdrawn, and still listed
    EXPECT_EQ(Two::GMW, "gmw");  // a family of languages
    // Being listed as a code constant does not give a language a track code: FI exists above, yet
    // its lookup is empty.
    EXPECT_EQ(Languages::GetAudioTrackLanguageCode(std::string(One::FI)), "");
}

// Builds one object holding the player, its audio source and the target that joins them, plus a
// resource that points at the sample movie by URL. Player events land in m_Events as words, which
// the tests compare as a whole, so an unexpected extra event fails them too.
class TavixVideoPlayerTest : public EngineTest {
protected:
    // Further component lines can be appended to the description, so a derived fixture puts its
    // own component on the same object, where a reference written as "." can reach the player.
    explicit TavixVideoPlayerTest(const std::string& more = "") {
        m_Object = Make(R"(
VideoPlayer: {}
AudioSource: {}
AudioSourceTarget: {m_AudioSource: ., m_Volume: 0.5}
TavixVideoPlayer: {m_Player: ., m_AudioTarget: .}
)" + more);
        m_Player = m_Object->GetComponent<TavixVideoPlayer>();
        m_Resource = Create<VideoResource>();
        m_Resource->SetName("Card");
        m_Resource->SetSource(VideoSource::Url);
        m_Resource->SetUrl(Application::StreamingAssetsPath() + "/NativeMoviePlayer/TavixSplashScreen.mp4");
        // The five events share one signature, so one loop subscribes to them all and finds each
        // one's word by comparing addresses.
        for (auto* event : {&m_Player->PlaybackCompleted, &m_Player->PlaybackLooped, &m_Player->PlaybackSkipped,
                            &m_Player->PlaybackStarted, &m_Player->PrepareCompleted}) {
            const std::string name = event == &m_Player->PlaybackCompleted ? "completed"
                                     : event == &m_Player->PlaybackLooped  ? "looped"
                                     : event == &m_Player->PlaybackSkipped ? "skipped"
                                     : event == &m_Player->PlaybackStarted ? "started"
                                                                           : "prepared";
            // The name is captured by value because it is local to one pass of the loop, while the
            // handler runs much later.
            event->Add(&m_Owner, [this, name](TavixVideoPlayer::Resource resource) {
                // An event that carries some other resource is recorded under a longer name, so
                // every test that compares the list also checks the resource passed along.
                m_Events.push_back(resource == m_Resource ? name : name + " without its resource");
            });
        }
        // Errors go into the same list under the name of their enum value, which shows their place
        // among the playback events.
        m_Player->ErrorReceived.Add(&m_Owner, [this](TavixVideoPlayer::Resource, TavixVideoPlayer::eErrorType type) {
            m_Events.push_back(EnumName(type));
        });
    }

    Tracked m_Owner;
    Ref<GameObject> m_Object;
    Ref<TavixVideoPlayer> m_Player;
    Owned<VideoResource> m_Resource;
    std::vector<std::string> m_Events;
};

TEST_F(TavixVideoPlayerTest, PlaysToItsEndAndCountsTheView) {
    m_Player->Play(m_Resource);
    // One step is enough for the player to prepare and start, so the source can be checked right
    // after it.
    Step();
    const Ref<AudioSource> source = m_Object->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying()) << "the sound goes to the audio source target";
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    // The resource allows skipping only after a full view: false here with no view counted, true
    // below once the count is 1.
    EXPECT_FALSE(m_Resource->IsSkippable());
    // One second is about half of the movie. The 1.2 seconds that follow bring the total to about
    // 2.2, just past its end.
    RunFor(1.0f);
    EXPECT_NEAR(m_Player->NormalizedTime(), 0.5f, 0.03f);
    RunFor(1.2f);
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "completed"));
    // The count is stored in the preferences under the resource's name, "Card", plus a suffix, as
    // no clip is set to lend its own name.
    EXPECT_EQ(Preferences::GetInt("Card_ViewCount"), 1);
    EXPECT_TRUE(m_Resource->IsSkippable());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(TavixVideoPlayerTest, ALoopingVideoLoopsAndCountsEachLoop) {
    m_Resource->SetIsLooping(true);
    m_Player->Play(m_Resource);
    // The run of 4.3 seconds passes the ends at about 2 and 4 seconds but not the one at 6, hence
    // two loops. A looping video raises no completion, and each loop adds a view.
    RunFor(4.3f);
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "looped", "looped"));
    EXPECT_EQ(m_Resource->ViewCount(), 2);
    EXPECT_TRUE(m_Player->VideoPlaying());
}

TEST_F(TavixVideoPlayerTest, ASkipStopsAndCountsNoView) {
    m_Player->Play(m_Resource);
    RunFor(0.5f);
    m_Player->Skip();
    // Together with the half second before the skip this reaches 2.5 seconds, past the point where
    // the movie would have ended, so a late completion or a counted view would show up.
    RunFor(2.0f);
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "skipped"));
    EXPECT_FALSE(m_Player->VideoPlaying());
    EXPECT_EQ(m_Resource->ViewCount(), 0);
}

TEST_F(TavixVideoPlayerTest, SeeksByNormalizedTime) {
    m_Player->Play(m_Resource);
    Step();
    m_Player->SetNormalizedTime(0.75f);
    Step(2);
    // Three quarters of the way is frame 45, so the movie has about 60 frames. The tolerance of
    // one frame allows for playback going on during the two steps.
    EXPECT_NEAR(static_cast<double>(m_Player->Frame()), 45.0, 1.0);
    m_Player->SetNormalizedTime(3.0f);  // clamped to the end
    // Clamping puts the position at the end, so a short run suffices for the completion. A seek to
    // the end therefore finishes the video like normal playback.
    RunFor(0.2f);
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "completed"));
}

TEST_F(TavixVideoPlayerTest, ADamagedFileIsAnErrorOfAnUnknownKind) {
    // The test writes no file at this path. The single error is the whole list, so neither the
    // prepared nor the started event is raised for a video that cannot be opened.
    m_Resource->SetUrl(DataFolder() + "/missing.mp4");
    m_Player->Play(m_Resource);
    Step();
    EXPECT_THAT(m_Events, ElementsAre("UNKNOWN"));
}

// Three cases in a row on one playing video: paused by the focus loss, resumed by a call during
// the loss, and paused by a call before the loss. The player has to remember who paused it, as its
// paused state alone cannot tell the first case from the third.
TEST_F(TavixVideoPlayerTest, FocusResumesOnlyWhatItsLossPaused) {
    m_Player->Play(m_Resource);
    RunFor(0.2f);
    Application::SetFocused(false);
    Step();
    EXPECT_TRUE(m_Player->IsPaused());
    Application::SetFocused(true);
    Step();
    EXPECT_TRUE(m_Player->VideoPlaying()) << "the focus loss paused it";

    Application::SetFocused(false);
    Step();
    // After this call the earlier pause by the focus loss no longer counts, and regaining the
    // focus must neither pause nor restart anything.
    m_Player->Resume();  // started while the window was away, as a popup does once its video is ready
    Step();
    Application::SetFocused(true);
    Step();
    EXPECT_TRUE(m_Player->VideoPlaying()) << "gaining the focus while it plays leaves it playing";

    m_Player->Pause();  // as a gate does
    Application::SetFocused(false);
    Step();
    Application::SetFocused(true);
    Step();
    EXPECT_TRUE(m_Player->IsPaused()) << "a video that the gate paused stays paused";
}

// Asks for an offscreen display, so that a render texture has a real GPU side whose release can be
// observed.
class VideoTextureTest : public EngineTest {
protected:
    VideoTextureTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}
};

TEST_F(VideoTextureTest, ThePlayerGivesBackItsTextureWhenDestroyedIfAskedTo) {
    for (const bool releases : {true, false}) {
        const Owned<RenderTexture> texture = Create<RenderTexture>(64, 64);
        // Doubled braces are literal ones for the formatter; the single pair takes the flag, which
        // prints as true or false and so fits the description's own syntax.
        const Ref<GameObject> object = Make(fmt::format(
            "VideoPlayer: {{}}\nTavixVideoPlayer: {{m_Player: ., m_ReleaseVideoTextureOnDestroy: {}}}", releases));
        object->GetComponent<VideoPlayer>()->SetTargetTexture(texture);
        // Without a texture on the GPU beforehand, the check after the destruction would say
        // nothing about a release.
        ASSERT_TRUE(texture->OnGpu());
        // Destroys at once, as the next line looks at the result without a step in between.
        DestroyImmediate(object);
        EXPECT_EQ(texture->IsHeld(), !releases) << releases;
    }
}

class VideoControlsTest : public EngineTest {
protected:
    /// The real video view's scene playing the story; its player's object, below the scene's root.
    Ref<Transform> PlayTheStoryInTheVideoView() {
        CameraManager::Init();
        const Ref<GameObject> scene = Make("extends: Scenes/Videos/VideoPlayer");
        Step();
        const Ref<Transform> player = scene->GetTransform()->Find("VideoPlayer");
        player->GetGameObject()->GetComponent<Views::VideoPlayerView>()->Play(
            Resources::Load<VideoResources::VideoResource>("Videos/Intro"));
        // Gives the video time to start and size its picture before a caller measures it.
        RunFor(0.5f);
        return player;
    }

    // The hide delay of 2 seconds is what the timing below is measured against. The three actions
    // are recorded as words in the order they are raised.
    VideoControlsTest() {
        m_Controls = Make<VideoPlayerControls>("VideoPlayerControls: {m_AutoHideDelay: 2}");
        m_Controls->SkipAction.Add(&m_Owner, [this] { m_Actions.push_back("skip"); });
        m_Controls->PauseAction.Add(&m_Owner, [this] { m_Actions.push_back("pause"); });
        m_Controls->ResumeAction.Add(&m_Owner, [this] { m_Actions.push_back("resume"); });
    }

    Tracked m_Owner;
    Ref<VideoPlayerControls> m_Controls;
    std::vector<std::string> m_Actions;
};

TEST_F(VideoControlsTest, AFullScreenTapShowsTheControlsFirstAndThenSkips) {
    m_Controls->SetIsFullscreenButtonEnabled(true);
    m_Controls->OnFullscreenButtonPressed();
    EXPECT_THAT(m_Actions, ElementsAre("skip")) << "with nothing else to show, a tap skips at once";

    m_Actions.clear();
    m_Controls->SetIsSkipButtonEnabled(true);
    // With the skip button enabled there is something to show, so the first tap only reveals the
    // controls. The second tap, made while they are visible, performs the skip.
    m_Controls->OnFullscreenButtonPressed();
    EXPECT_TRUE(m_Controls->AreControlsVisible());
    EXPECT_TRUE(m_Actions.empty());
    m_Controls->OnFullscreenButtonPressed();
    EXPECT_THAT(m_Actions, ElementsAre("skip"));

    // Just over the 2 second delay; no time has passed since the taps, so the controls have been
    // visible for exactly this run.
    RunFor(2.1f);
    EXPECT_FALSE(m_Controls->AreControlsVisible()) << "hidden after the auto-hide delay";
    m_Controls->SetIsFullscreenButtonEnabled(false);
    m_Controls->Show();
    m_Controls->OnFullscreenButtonPressed();
    // The list was not cleared since the check above, so a single "skip" means that this tap added
    // nothing.
    EXPECT_THAT(m_Actions, ElementsAre("skip")) << "shown, without the full-screen skip, a tap does nothing";
}

TEST_F(VideoControlsTest, ShowsAfterItsDelayAndStaysWithoutAnAutoHide) {
    // A delay of zero switches automatic hiding off, which the last ten seconds of the test
    // confirm.
    m_Controls->SetAutoHideDelay(0);
    // A negative delay shows the controls at once, without a step. A positive one waits: with 3,
    // they are still hidden at 2.9 seconds and visible at 3.1.
    m_Controls->Show(-1);
    EXPECT_TRUE(m_Controls->AreControlsVisible());
    m_Controls->Hide();
    m_Controls->Show(3);
    RunFor(2.9f);
    EXPECT_FALSE(m_Controls->AreControlsVisible());
    RunFor(0.2f);
    EXPECT_TRUE(m_Controls->AreControlsVisible());
    RunFor(10.0f);
    EXPECT_TRUE(m_Controls->AreControlsVisible());
}

TEST_F(VideoControlsTest, ThePauseButtonTogglesBetweenPauseAndResume) {
    // The controls start out assuming that the video plays, so the first press asks for a pause
    // and each press after it flips the request.
    m_Controls->OnPauseButtonPressed();
    m_Controls->OnPauseButtonPressed();
    m_Controls->OnPauseButtonPressed();
    EXPECT_THAT(m_Actions, ElementsAre("pause", "resume", "pause"));
}

class VideoPlayerViewTest : public TavixVideoPlayerTest {
protected:
    // Puts the view on the player's own object. Playing on load is off so that each test starts
    // the video itself.
    VideoPlayerViewTest()
        : TavixVideoPlayerTest("Views::VideoPlayerView: {m_Player: ., m_PlayOnViewLoaded: false}\n") {}
};

TEST_F(VideoPlayerViewTest, TheSkipRuleGovernsTheOverlayButNotPauseOrSlider) {
    const Ref<VideoPlayerControls> controls = Make<VideoPlayerControls>("VideoPlayerControls: {}");
    // All four low bits ask for all four controls, but the resource has no view yet, so skip and
    // full-screen stay off while pause and slider follow the mask.
    m_Resource->SetUIControlsMask(15);
    Views::VideoPlayerView::ConfigureControls(controls, m_Resource);
    EXPECT_FALSE(controls->IsSkipButtonEnabled());
    EXPECT_FALSE(controls->IsFullscreenButtonEnabled());
    EXPECT_TRUE(controls->IsPauseButtonEnabled());
    EXPECT_TRUE(controls->IsVideoSliderEnabled());

    // One view makes the resource skippable. Mask 3 then keeps just the two lowest bits, which
    // turn on the skip and full-screen buttons and leave pause off.
    m_Resource->SetViewCount(1);
    m_Resource->SetUIControlsMask(3);
    Views::VideoPlayerView::ConfigureControls(controls, m_Resource);
    EXPECT_TRUE(controls->IsSkipButtonEnabled());
    EXPECT_TRUE(controls->IsFullscreenButtonEnabled());
    EXPECT_FALSE(controls->IsPauseButtonEnabled());
    // Nothing here sets a delay, so 3 seconds is the default that configuring leaves in place.
    EXPECT_FLOAT_EQ(controls->AutoHideDelay(), 3.0f);
}

TEST_F(VideoPlayerViewTest, ADragSeeksAndLeavesThePlayerAsItFoundIt) {
    const Ref<Views::VideoPlayerView> view = m_Object->GetComponent<Views::VideoPlayerView>();
    m_Player->Play(m_Resource);
    RunFor(0.3f);
    view->OnSliderValueUpdated(0.9f);  // no drag yet: ignored
    // Starting a drag pauses the player and remembers whether it was playing. Ending the drag
    // resumes it only in that case, which the second half checks from a paused start.
    view->OnSliderDragStarted();
    EXPECT_TRUE(m_Player->IsPaused());
    view->OnSliderValueUpdated(0.5f);
    view->OnSliderDragEnded();
    // Two steps let the seek land; the video plays on meanwhile, and the tolerance of 0.03, about
    // 0.06 seconds of movie, covers that.
    Step(2);
    EXPECT_TRUE(m_Player->VideoPlaying());
    EXPECT_NEAR(m_Player->NormalizedTime(), 0.5f, 0.03f);

    m_Player->Pause();
    view->OnSliderDragStarted();
    view->OnSliderValueUpdated(0.25f);
    view->OnSliderDragEnded();
    Step(2);
    EXPECT_TRUE(m_Player->IsPaused()) << "paused before the drag, paused after it";
    EXPECT_NEAR(m_Player->NormalizedTime(), 0.25f, 0.03f);
}

}  // namespace

namespace {

TEST_F(VideoControlsTest, TheOverlayOfTheVideoViewTakesTaps) {
    CameraManager::Init();  // the overlay stands in front of the interface's camera
    const Ref<GameObject> scene = Make("extends: Scenes/Videos/VideoPlayer");
    Step(3);
    const Ref<Transform> canvas = scene->GetTransform()->Find("VideoPlayer/Overlay/Canvas");
    ASSERT_TRUE(canvas);
    const Ref<VideoPlayerControls> controls = canvas->GetGameObject()->GetComponent<VideoPlayerControls>();
    std::vector<std::string> seen;
    // These controls come from the scene, not from the fixture, so they are recorded in a list of
    // their own.
    controls->SkipAction.Add(&m_Owner, [&] { seen.push_back("skip"); });
    controls->PauseAction.Add(&m_Owner, [&] { seen.push_back("pause"); });
    controls->SetIsSkipButtonEnabled(true);
    controls->SetIsPauseButtonEnabled(true);
    controls->Show();
    RunFor(0.5f);
    const Ref<EventSystem> system = EventSystem::Current();
    ASSERT_TRUE(system);
    // A finger lands where the camera shows a button.
    const Ref<Camera> camera = canvas->GetGameObject()->GetComponent<Canvas>()->EventCamera();
    // The camera is needed to turn a button's place in the world into the screen point that a
    // finger would touch.
    ASSERT_TRUE(camera);
    for (const char* name : {"Skip", "Pause"}) {
        const auto corners = canvas->Find(name)->GetComponent<CanvasRect>()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle: (0, 0) and
        // (10, 4) would give (5, 2). The conversion to two dimensions drops the depth.
        const Vector2 centre(camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
        // Press, release and removal are each followed by a step, so the event system sees them in
        // separate frames and the pointer is gone before the next button is tapped.
        system->PointerDown(0, centre);
        Step();
        system->PointerUp(0, centre);
        Step();
        system->PointerRemoved(0);
        Step();
    }
    EXPECT_THAT(seen, ElementsAre("skip", "pause"));
}

// The picture is made for the tall view; a squarer one is shorter than it, and a picture fitted whole keeps its shape
// there instead of running past the view's top and bottom.
TEST_F(VideoControlsTest, TheVideoViewFitsItsPictureWholeInASquarerView) {
    for (const Vector2Int& window : {Vector2Int(540, 960), Vector2Int(1366, 768)}) {
        Window::Current().ResizeOffscreen(window);
        const Ref<Transform> player = PlayTheStoryInTheVideoView();
        const Vector3 picture = player->Find("Screen")->LocalScale();
        // The orthographic size is half of the view's height, hence the factor of two.
        const float height = 2 * CameraManager::Instance()->GUICamera()->OrthographicSize();
        EXPECT_LE(picture.y, height + 0.5f) << window.x;
        // Comparing the ratio as well rules out a picture that was squeezed to fit the height.
        EXPECT_NEAR(picture.x / picture.y, 768.0f / 1365.0f, 0.005f) << window.x;
        // Removes the whole scene, root included, and steps so that the destruction takes effect
        // before the next window shape is tried.
        Destroy(player->Parent()->GetGameObject());
        Step();
    }
}

// A window that changes shape during the video gets the picture fitted whole to its new view: neither cut at the top
// and bottom of a squarer one, nor left small in a taller one.
TEST_F(VideoControlsTest, TheVideoViewFitsItsPictureAgainWhenTheWindowChangesShape) {
    Window::Current().ResizeOffscreen({1366, 768});
    const Ref<Transform> player = PlayTheStoryInTheVideoView();
    const Vector3 start = player->Find("Screen")->LocalScale();
    // One and the same playing video goes from wide to tall and back, so both growing and
    // shrinking are covered without starting it again.
    for (const Vector2Int& window : {Vector2Int(540, 960), Vector2Int(1366, 768)}) {
        Window::Current().ResizeOffscreen(window);
        RunFor(0.2f);
        const Vector3 picture = player->Find("Screen")->LocalScale();
        const float height = 2 * CameraManager::Instance()->GUICamera()->OrthographicSize();
        EXPECT_LE(picture.y, height + 0.5f) << window.x;
        EXPECT_NEAR(picture.x / picture.y, start.x / start.y, 0.005f) << window.x;
        // A picture fitted whole touches at least one pair of edges: it fills either the height or
        // the width. This catches one left small, which the height limit and the ratio above would
        // let through.
        EXPECT_TRUE(std::abs(picture.y - height) < 0.5f || std::abs(picture.x - 768.0f) < 0.5f)  // the surface's width
            << window.x << ": " << picture.x << " x " << picture.y << " in a view " << height << " high";
    }
}

}  // namespace

namespace {

class VideoResourceTest : public EngineTest {};

// A clip with two sound tracks tagged ENG and eng: the record describes each track, picks the last track of a
// language whatever its case, and is named and counted by its clip.
TEST_F(VideoResourceTest, DescribesTheClipsTracksAndFindsTheLastOfALanguage) {
    const std::string file = DataFolder() + "/tracks.webm";
    // Makes a 0.2 second red picture with two sine tones as separate sound tracks; the second is
    // widened to two channels so that the tracks can be told apart. Needs ffmpeg with the VP8 and
    // Opus encoders on the machine, and the quotes keep a path with spaces in one piece.
    const std::string command =
        "ffmpeg -v error -nostdin -y -f lavfi -i color=c=red:s=64x64:d=0.2 -f lavfi -i sine=d=0.2 -f lavfi -i "
        "sine=d=0.2 -map 0 -map 1 -map 2 -c:v libvpx -c:a libopus -ac:a:1 2 -metadata:s:a:0 language=ENG "
        "-metadata:s:a:1 language=eng '" +
        file + "'";
    // A failed command stops the test here, before anything tries to open the file.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Owned<VideoClip> clip = Create<VideoClip>(file);
    clip->SetName("Tracks");
    const Owned<VideoResource> resource = Create<VideoResource>();
    resource->SetName("Record");
    // Without a clip the key is built from the record's own name; once a clip is set, the clip's
    // name replaces it.
    EXPECT_EQ(resource->ViewCountKey(), "Record_ViewCount");

    resource->SetClip(clip.Get());
    EXPECT_EQ(resource->ViewCountKey(), "Tracks_ViewCount");
    EXPECT_EQ(resource->ControlledAudioTrackCount(), 2);
    ASSERT_EQ(resource->AudioTracks().size(), 2u);
    // The adjacent literals join into one string. The language keeps its case from the file even
    // though the search ignores it.
    EXPECT_EQ(resource->AudioTracks()[0].ToString(),
              R"(VideoAudioTrackData (ChannelCount="1", IsEnabled="True", IsMuted="False", Language="ENG", )"
              R"(Name="Track 0 (1 ch, 48000 Hz) [ENG]", SampleRate="48000", Volume="1"))");
    EXPECT_EQ(resource->AudioTracks()[1].Name(), "Track 1 (2 ch, 48000 Hz) [eng]");
    // Both tracks match, index 0 as ENG and index 1 as eng, so the answer 1 shows that the later
    // one wins.
    EXPECT_EQ(resource->GetAudioLanguageIndex("eng"), 1);
    EXPECT_EQ(resource->GetAudioLanguageIndex("fre"), VideoResource::ErrorCodes::INDEX_NOT_FOUND);

    // Taking the clip away empties the track list again rather than leaving the old entries.
    resource->SetClip(nullptr);
    EXPECT_EQ(resource->ControlledAudioTrackCount(), 0);
    EXPECT_TRUE(resource->AudioTracks().empty());
}

class AssetBundleVideoTest : public EngineTest {};

TEST_F(AssetBundleVideoTest, FindsItsClipInABundleOnceAndReusesAnOpenBundle) {
    AddContent("Bundles/movies", "class: AssetBundle\nfolders: [NativeMoviePlayer]");
    AddContent(
        "Videos/FromNowhere",
        "class: AssetBundleVideoResource\nm_AssetBundlePath: Movies/${Application.platform}/movies\nm_AssetKey: Intro");
    AddContent("Videos/FromTheBundle",
               "class: AssetBundleVideoResource\nm_AssetBundlePath: Far/Away/MOVIES\nm_AssetKey: Intro");
    // Has to come before the bundle is opened below: its path also ends in "movies", and an open
    // bundle is found by file name alone, so afterwards this lookup would succeed.
    const auto missing = Resources::Load<VideoResources::AssetBundleVideoResource>("Videos/FromNowhere");
    EXPECT_FALSE(missing->Clip()) << "no such file in the data folder or the packaged assets";

    const Ref<AssetBundle> open = AssetBundle::Open("movies");
    ASSERT_TRUE(open);
    const auto resource = Resources::Load<VideoResources::AssetBundleVideoResource>("Videos/FromTheBundle");
    const Ref<VideoClip> clip = resource->Clip();
    ASSERT_TRUE(clip) << "the bundle that is open already, by its file name in any case";
    // A second call gives the same clip instead of loading another.
    EXPECT_EQ(resource->Clip(), clip);
    EXPECT_EQ(resource->GetAudioLanguageIndex("eng"), VideoResource::ErrorCodes::INDEX_NOT_FOUND)
        << "its own clip stays empty";

    // Unload lets go of the clip but not of the bundle, so the next call can load it again. Once
    // the bundle itself is unloaded too, there is nothing left to load from and the result is
    // empty.
    resource->Unload();
    ASSERT_TRUE(resource->Clip()) << "loaded again from the bundle it holds";
    resource->Unload();
    open->Unload();
    EXPECT_FALSE(resource->Clip()) << "the clip is not kept past Unload";
    resource->Dispose();
}

// A bundle downloaded into the saved data is read from its file, and those after find it open by its name.
TEST_F(AssetBundleVideoTest, ABundleFileInTheSavedDataIsReadOnceAndSharedByItsName) {
    // The last folder is what the platform placeholder in the resource's path has to expand to, so
    // the two must agree for the file to be found.
    const auto folder = std::filesystem::path(Application::PersistentDataPath()) / "Movies" / "LinuxPlayer";
    std::filesystem::create_directories(folder);
    Node record(Node::Kind::Map);
    Node folders(Node::Kind::List);
    folders.Append(Node::Scalar("NativeMoviePlayer"));
    record.Set("folders", folders);
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before a resource reads it.
    std::ofstream(folder / "movies", std::ios::binary) << record.Encode();
    AddContent(
        "Videos/Downloaded",
        "class: AssetBundleVideoResource\nm_AssetBundlePath: Movies/${Application.platform}/movies\nm_AssetKey: Intro");
    AddContent("Videos/AlsoDownloaded",
               "class: AssetBundleVideoResource\nm_AssetBundlePath: Elsewhere/MOVIES\nm_AssetKey: Intro");
    // Counted relative to what is already open, so bundles opened elsewhere do not disturb the
    // result.
    const size_t open = AssetBundle::AllOpen().size();

    EXPECT_TRUE(Resources::Load<VideoResources::AssetBundleVideoResource>("Videos/Downloaded")->Clip());
    // Nothing is written under this path; the bundle opened by the line above is matched by its
    // file name, ignoring case, and the count therefore grows by one rather than two.
    EXPECT_TRUE(Resources::Load<VideoResources::AssetBundleVideoResource>("Videos/AlsoDownloaded")->Clip());
    EXPECT_EQ(AssetBundle::AllOpen().size(), open + 1);
}

}  // namespace

namespace {

class VideoTargetsTest : public EngineTest {};

TEST_F(VideoTargetsTest, CameraAndTextureTargetsFitTheVideo) {
    const Ref<GameObject> object = Make(R"(
Camera: {orthographicSize: 5}
CameraVideoTarget: {m_Camera: .}
RenderTextureVideoTarget: {m_Texture: {class: RenderTexture}}
)");
    const auto camera = object->GetComponent<Output::Video::CameraVideoTarget>();
    camera->Resize({1920, 1080}, VideoAspectRatio::FitHorizontally);  // into (10, 5): 10 wide, 5.625 high
    EXPECT_FLOAT_EQ(object->GetComponent<Camera>()->OrthographicSize(), 5.625f);
    const auto texture = object->GetComponent<Output::Video::RenderTextureVideoTarget>();
    const Owned<RenderTexture> lowColour = Create<RenderTexture>(64, 64, RenderTextureFormat::RGB565);
    texture->SetTargetTexture(lowColour);
    // Fractions are cut off, not rounded: 1279.9 becomes 1279. Further down, 0.4 and 0.6 would
    // both become 0 and are raised to 1.
    texture->Resize({1279.9f, 720.4f}, VideoAspectRatio::NoScaling);
    EXPECT_EQ(texture->TargetTexture()->Width(), 1279);
    EXPECT_EQ(texture->TargetTexture()->Height(), 720);
    EXPECT_EQ(texture->TargetTexture()->Format(), RenderTextureFormat::RGB565) << "the new texture keeps the format";
    texture->Resize({0.4f, 0.6f}, VideoAspectRatio::NoScaling);
    EXPECT_EQ(texture->TargetTexture()->Width(), 1) << "a frame smaller than a pixel still gets a texture";
    EXPECT_EQ(texture->TargetTexture()->Height(), 1);

    // A sprite target shows nothing until the first frame sizes it.
    const Ref<GameObject> sprite = Make(
        "CanvasRect: {sizeDelta: [100, 50]}\nSpriteRenderer: {}\n"
        "SpriteRendererVideoTarget: {m_Renderer: .}");
    // Zero scale is what keeps the sprite invisible before a frame arrives. The renderer already
    // has a sprite, although the description gives it none.
    EXPECT_EQ(sprite->GetTransform()->LocalScale(), Vector3(0, 0, 0));
    EXPECT_TRUE(sprite->GetComponent<SpriteRenderer>()->GetSprite());
    sprite->GetComponent<Output::Video::SpriteRendererVideoTarget>()->Resize({200, 100}, VideoAspectRatio::FitInside);
    // 200x100 has the same shape as the 100x50 rectangle, so it fits at exactly half size; the
    // size is applied as the transform's scale.
    EXPECT_EQ(sprite->GetTransform()->LocalScale(), Vector3(100, 50, 0));
}

TEST_F(VideoTargetsTest, AnAudioSourceFollowsThePlaybackWithoutRestarting) {
    const Ref<GameObject> object = Make("AudioSource: {}\nAudioSourceTarget: {m_AudioSource: .}");
    const auto source = object->GetComponent<AudioSource>();
    const auto target = object->GetComponent<AudioSourceTarget>();
    // 441000 samples at 44100 a second in one channel. The length matters, as positions are given
    // as fractions: 0.5 means second 5, and 3.0 is clamped to the end at second 10.
    const std::vector<float> silence(441000, 0.0f);  // 10 seconds
    const Owned<AudioClip> clip = Create<AudioClip>(std::span(silence), 1, 44100);
    source->SetClip(clip);
    source->Play();
    RunFor(1.0f);
    // The source already plays when the playback reports its start. A restart would put its time
    // back near zero, which the check for more than 0.9 would catch.
    target->OnPlaybackStarted();
    EXPECT_GT(source->Time(), 0.9f) << "not restarted";
    target->OnPlaybackPositionModified(0.5f);
    EXPECT_NEAR(source->Time(), 5.0f, 0.01f);
    target->OnPlaybackPaused();
    EXPECT_FALSE(source->IsPlaying());
    target->OnPlaybackResumed();
    EXPECT_TRUE(source->IsPlaying());
    target->OnPlaybackPositionModified(3.0f);
    EXPECT_NEAR(source->Time(), 10.0f, 0.01f);
    target->OnPlaybackStopped();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

namespace {

// A small flow with a home screen, a video player and a story. The player and the story open as
// popups, and CLOSE_STORY is declared inside the story's view, whose video names it as the action
// to trigger once closed.
constexpr const char* kStoryFlow = R"(
<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/>
  <action key="PLAY_VIDEO" view="VIDEO_PLAYER" popup="true" queue="true"/>
  <action key="GO_TO_STORY" view="STORY" popup="true"/>
  <view key="HOME" name="Home" exitsOnBack="true"/>
  <view key="VIDEO_PLAYER" name="VideoPlayer"/>
  <view key="STORY" name="Story">
    <action key="CLOSE_STORY" queue="true"/>
  </view>
</flow>)";

class CompanionVideoViewTest : public EngineTest {
protected:
    CompanionVideoViewTest() {
        // The flow and the home screen have to be registered before the launch, which refers to
        // both by name.
        AddText("XML/StoryTest", kStoryFlow);
        AddContent("Scenes/Home", "children: {Home: {View: {}}}");
        CameraManager::Init();
        m_Flow = FlowManager::Instance();
        m_Flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
        m_Flow->Launch("XML/StoryTest", "HOME");
        Step(5);
    }

    /// The story screen, playing a video from that file.
    void OpenStory(const std::string& file) {
        AddContent("Videos/Story", "class: Videos::VideoResources::VideoResource\nm_Source: Url\nm_Url: \"" + file +
                                       "\"\nm_UIControlsMask: 15\n");
        AddContent("Scenes/Story", R"(
children:
  Story: {Views::VideoView: {m_Resource: Videos/Story, m_FlowActionOnClosed: CLOSE_STORY}}
)");
        // Triggers the flow, so the file has to be complete before this method is called.
        m_Flow->TriggerAction("GO_TO_STORY");
    }

    Ref<FlowManager> m_Flow;
};

// The video view closes, and so does the screen that opened it, whether the video plays to its end or cannot play.
TEST_F(CompanionVideoViewTest, AVideoThatCannotPlayLeadsOnLikeOneThatEnds) {
    for (const bool isDamaged : {true, false}) {
        const std::string file = DataFolder() + "/story.mp4";
        {
            // Both streams live in this inner block and are closed when it ends, before the story
            // opens the file. Truncating matters in the second pass, which writes over the damaged
            // content of the first.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            std::ifstream in(Application::StreamingAssetsPath() + "/NativeMoviePlayer/TavixSplashScreen.mp4",
                             std::ios::binary);
            // The extra parentheses around the first argument keep the line from being read as a
            // function declaration.
            const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            out << (isDamaged ? std::string("not a movie at all") : whole);
        }
        OpenStory(file);
        // Waits for the player's view first. Home is the current view before the popup opens, so
        // without this step the next wait could succeed before anything had happened.
        ASSERT_TRUE(
            RunUntil([&] { return static_cast<bool>(m_Flow->CurrentView().As<Views::VideoPlayerView>()); }, 2.0f))
            << isDamaged;
        // Four seconds leave room for the two second movie and for both screens to close. The view
        // is checked for null first, as there may be none during a change.
        EXPECT_TRUE(RunUntil(
            [&] { return m_Flow->CurrentView() && m_Flow->CurrentView()->GetGameObject()->Name() == "Home"; }, 4.0f))
            << (isDamaged ? "damaged" : "whole");
    }
}

}  // namespace

namespace {

// Frames are drawn only when asked for, so the screen shows what was last done to it.
class VideoViewClearTest : public EngineTest {
protected:
    VideoViewClearTest()
        : EngineTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              platform.drawsEveryFrame = false;
          }) {}

    // Reads the screen back from the GPU and takes its middle pixel; passing null selects the
    // screen rather than a texture.
    static Color32 ScreenCentre() {
        const Image screen = Gpu::Current()->Read(nullptr);
        return screen.GetPixel(screen.Width() / 2, screen.Height() / 2);
    }
};

TEST_F(VideoViewClearTest, TheCompanionViewClearsTheScreenToItsVideosColoursAsItLoadsAndCloses) {
    ASSERT_TRUE(Gpu::Current());
    AddContent("Videos/Cleared", R"(
class: Videos::VideoResources::VideoResource
m_ClearOnLoadColor: "#ff0000"
m_ClearOnCloseColor: "#0000ff"
)");
    const auto view = Make<Views::VideoView>("Views::VideoView: {m_Resource: Videos/Cleared}");
    // No step runs between the call and the reading, so the colour can only come from a clear done
    // within the call itself.
    view->OnViewLoaded({});
    EXPECT_EQ(ScreenCentre(), Color32(255, 0, 0));
    view->CloseView({});
    EXPECT_EQ(ScreenCentre(), Color32(0, 0, 255));

    // Depends on the blue left behind by the close above: with its clear on load off, this view
    // must leave that colour untouched.
    AddContent("Videos/Kept", "class: Videos::VideoResources::VideoResource\nm_GLClearOnLoad: false\n");
    Make<Views::VideoView>("Views::VideoView: {m_Resource: Videos/Kept}")->OnViewLoaded({});
    EXPECT_EQ(ScreenCentre(), Color32(0, 0, 255)) << "its clear switched off";
}

}  // namespace
