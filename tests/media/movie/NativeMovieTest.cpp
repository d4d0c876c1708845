/*
 * Exercises movie playback at three depths: the calls that cross the native bridge, the in-scene
 * buttons and tap areas, and whole screens driven by a flow. Settings are kept as static state in
 * the worker and go to the plugin as bridge calls, which the tests either record as text or let
 * the desktop player act on. The end of a movie travels back by object name to a host's
 * OnMovieCompleted or OnMovieSkipped, so a host has to exist, and its name has to be sent, before
 * playback starts. In the flow tests that same report also runs the record's leaving action, and
 * the tests then check which view is current, whether the movie counts as skipped and how many
 * viewings were counted.
 */
#include <filesystem>
#include <fstream>

#include "core/touch/TouchManager.h"
#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Window.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "host/movie/DesktopMoviePlayer.h"
#include "media/movie/MovieResources.h"
#include "media/movie/NativeMoviePlayerComponents.h"
#include "media/movie/NativeMoviePlayerView.h"
#include "media/movie/NativeMoviePlayerWorker_Android.h"
#include "platform/device/HardwareManager.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using TavixStudios::VideoResources::StreamingAssetsVideoResource;
using TavixStudios::VideoResources::VideoResource;
using Worker = NativeMoviePlayerWorker_Android;
using Host::DesktopMoviePlayer;

namespace {

/// Takes the movie player's reports, as the movie view does.
class MovieReportRecorder final : public Component {
public:
    // The plugin is handed nothing but the host's name as a string, so it can reach these handlers
    // only by method name. The quoted names are therefore part of the contract and must stay as
    // they are even if the C++ methods are renamed.
    static void Describe(Fields<MovieReportRecorder>& fields) {
        fields.Method("OnMovieCompleted", &MovieReportRecorder::OnMovieCompleted);
        fields.Method("OnMovieSkipped", &MovieReportRecorder::OnMovieSkipped);
    }
    void OnMovieCompleted() { reports.push_back("completed"); }
    void OnMovieSkipped() { reports.push_back("skipped"); }

    // Kept in order of arrival and never cleared, so an ElementsAre check covers the whole history
    // and also catches a report that came twice.
    std::vector<std::string> reports;
};

/// Claims every finger that reaches it, and counts them.
class TapCounter final : public Component, public ITappable {
public:
    bool OnTapped(const TouchEvent&) override {
        ++taps;
        return true;
    }

    int taps = 0;

private:
    // Registers at the lowest priority, so that the movie's own handlers, at Medium and High, are
    // offered a finger before this one. A rise in the count then shows that they let it pass.
    void Awake() override {
        m_Tappable = std::make_unique<TappableComponent>(*this);
        m_Tappable->RegisterTouchComponent(TouchHandler::Priority::Lowest);
    }
    // Undoes the registration made in Awake, because the tappable was built around a reference to
    // this component and must not be called once it is gone.
    void OnDestroy() override { m_Tappable->UnregisterTouchComponent(); }

    std::unique_ptr<TappableComponent> m_Tappable;
};

// Makes the class known by name, which is how the scene texts create it, as in TapCounter: {}.
ENGINE_CLASS(TapCounter, Component);

}  // namespace

ENGINE_CLASS(MovieReportRecorder, Component);

namespace {

class NativeMovieTest : public EngineTest {
protected:
    /// Records what reaches the plugin, and then lets the desktop's answer have it.
    void RecordCalls() {
        // Calls to plugin methods outside this list are not recorded, so an exact match on m_Calls
        // speaks for these six alone. The names are string literals, which is why the callback can
        // keep the bare pointer after the loop has ended.
        for (const char* method :
             {"SetBooleanVariable", "SetDelayValue", "SetScale", "SetVolume", "SetHostObjectName", "PlayFromAsset"}) {
            NativeBridge::Override(Worker::PLUGIN_CLASS, method, [this, method](const List& arguments) {
                // Renders the call as text, arguments in brackets: a SetScale call with the single
                // argument 4 becomes SetScale([4]).
                m_Calls.push_back(fmt::format("{}({})", method, Value(arguments).ToString()));
                return Value();
            });
        }
    }

    Ref<MovieReportRecorder> MakeHost() {
        return Make<MovieReportRecorder>("name: MovieHost\nMovieReportRecorder: {}");
    }

    // Goes straight to the plugin instead of through Worker::Play. The host's name is sent first
    // so that the movie has someone to report to. Unlike Worker::Play, this sends neither scale
    // nor volume, so a test that cares about the scale has to send it itself.
    void PlayThroughPlugin(const std::string& video, const std::string& audio = {}) {
        NativeBridge::Call(Worker::PLUGIN_CLASS, "SetHostObjectName", {"MovieHost"});
        NativeBridge::Call(Worker::PLUGIN_CLASS, "PlayFromAsset", {video, audio});
    }

    // Serves as the owner that is handed over together with an action button callback.
    Tracked m_Owner;
    std::vector<std::string> m_Calls;
};

TEST_F(NativeMovieTest, TheBridgeSendsEachSettingAsItIsWritten) {
    RecordCalls();
    // Delays are given in seconds and sent as whole milliseconds. 2.5 becomes 2500, 0.0015 is 1.5
    // ms and is cut down to 1 rather than rounded to 2, and a negative delay is raised to 0.
    Worker::SetSkipDelay(2.5f);
    Worker::SetSkipDelay(0.0015f);
    Worker::SetSkipDelay(-0.5f);
    // The switches share one plugin method and are told apart by its first argument. In the order
    // set here they go out as 1, 2, 6, 7 and 12, so these numbers must agree with the plugin's.
    Worker::SetIsSkipButtonAlwaysVisible(true);
    Worker::SetShowSkipButtonAtStart(false);
    Worker::SetShowActionButtonAtStart(true);
    Worker::SetIsActionButtonAlwaysVisible(false);
    Worker::SetUseSeparateAudioFile(false);
    // Setting a scale type sends nothing yet. Of these two only the later one appears in the
    // record, as SetScale([4]), and not before Play is called.
    Worker::SetScaleType(NativeMoviePlayer::eScaleType::FIT_WIDTH);
    Worker::SetScaleType(NativeMoviePlayer::eScaleType::FULLSCREEN);
    EXPECT_FALSE(Worker::LoadFromDocumentsDirectory());
    // Play sends the host's name, the scale and the volume ahead of PlayFromAsset, so that they
    // are in place when the movie starts. The empty audio name is still passed as a second
    // argument, hence the trailing comma in the expected text.
    Worker::Play("NativeMoviePlayer/Intro.mp4", "", "Host");
    EXPECT_THAT(m_Calls,
                testing::ElementsAre("SetDelayValue([2500])", "SetDelayValue([1])", "SetDelayValue([0])",
                                     "SetBooleanVariable([1, True])", "SetBooleanVariable([2, False])",
                                     "SetBooleanVariable([6, True])", "SetBooleanVariable([7, False])",
                                     "SetBooleanVariable([12, False])", "SetHostObjectName([Host])", "SetScale([4])",
                                     "SetVolume([1])", "PlayFromAsset([NativeMoviePlayer/Intro.mp4, ])"));
}

TEST_F(NativeMovieTest, ARecordCountsItsViewingsAndKeepsItsVolumeInRange) {
    // A record made in code rather than loaded already has the name Intro, and its view count key
    // is built from that name by adding _ViewCount.
    const Owned<StreamingAssetsVideoResource> record = Create<StreamingAssetsVideoResource>();
    EXPECT_EQ(record->AudioFileName(), "Intro");
    EXPECT_FALSE(record->UseSeparateAudioFile());
    EXPECT_EQ(record->ViewCountKey(), "Intro_ViewCount");
    EXPECT_FALSE(record->CanSkip());
    // The count is written through to the preferences at once, and one viewing is enough to turn
    // CanSkip from false to true.
    record->SetViewCount(1);
    EXPECT_EQ(Preferences::GetInt("Intro_ViewCount"), 1);
    EXPECT_TRUE(record->CanSkip());
    // The setter holds the volume between 0 and 1: 1.5 becomes 1 and -0.2 becomes 0.
    record->SetVolume(1.5f);
    EXPECT_EQ(record->Volume(), 1.0f);
    record->SetVolume(-0.2f);
    EXPECT_EQ(record->Volume(), 0.0f);

    // An authored value reaches the field without passing through the test's call to SetVolume, so
    // the range is checked again after loading and after cloning. 0.25 lies inside the range and
    // must come through unchanged.
    for (const auto& [authored, kept] : {std::pair{"1.5", 1.0f}, {"-0.2", 0.0f}, {"0.25", 0.25f}}) {
        // The value is part of the path, as in Movies/Volume1.5, so each round loads a record of
        // its own and cannot be given one from an earlier round.
        const std::string path = fmt::format("Movies/Volume{}", authored);
        AddContent(path, fmt::format("class: StreamingAssetsVideoResource\nm_Volume: {}", authored));
        const auto loaded = Resources::Load<StreamingAssetsVideoResource>(path);
        EXPECT_EQ(loaded->Volume(), kept) << authored;
        EXPECT_EQ(Clone(loaded)->Volume(), kept) << authored;
    }
}

TEST_F(NativeMovieTest, ASoundIsFoundForTheLocaleFirstAndALaterExtensionWins) {
    std::set<std::string> files;
    // Answers from the set above, which is captured by reference, so assigning new names to it
    // changes what the next lookup finds.
    NativeBridge::Override(Worker::PLUGIN_CLASS, "AssetExists",
                           [&](const List& arguments) { return files.contains(arguments.at(0).As<std::string>()); });
    // The order of the extensions matters: when both files exist, the later entry, wav, is the one
    // returned.
    auto find = [](const std::string& name) {
        return StreamingAssetsVideoResource::GetLocalizedFilePath("Movies", name, {"mp3", "wav"});
    };
    EXPECT_EQ(find("Intro"), std::nullopt);
    files = {"Movies/Intro.mp3"};
    EXPECT_EQ(find("Intro"), "Movies/Intro.mp3");
    files = {"Movies/Intro.mp3", "Movies/Intro.wav"};
    EXPECT_EQ(find("Intro"), "Movies/Intro.wav");
    // With no localization service the chain is empty, and only the plain file is looked for.
    files = {"Movies/Intro_en.mp3"};
    EXPECT_EQ(find("Intro"), std::nullopt);
}

// The two runs bracket the movie's length: it must still be showing after 1.0 second and must have
// ended, reported and hidden itself by 2.3 seconds.
TEST_F(NativeMovieTest, ThePlayerReportsTheEndOfAMovieToItsHost) {
    const Ref<MovieReportRecorder> host = MakeHost();
    PlayThroughPlugin("NativeMoviePlayer/TavixSplashScreen.mp4", "NativeMoviePlayer/TavixSplashScreen.wav");
    RunFor(1.0f);
    EXPECT_TRUE(DesktopMoviePlayer::Instance()->IsShowing());
    EXPECT_TRUE(host->reports.empty());
    RunFor(1.3f);
    EXPECT_THAT(host->reports, testing::ElementsAre("completed"));
    EXPECT_FALSE(DesktopMoviePlayer::Instance()->IsShowing());
}

// In a window wider than the game, the movie and its buttons keep to the game's column, as on a tall screen: a
// picture fitted whole keeps its skip button on it, and one that fills the screen fills no more than the column.
TEST_F(NativeMovieTest, InAWideWindowTheMovieAndItsButtonsKeepToTheGamesColumn) {
    MakeHost();
    // The column is three quarters as wide as the window is high: 1080 × 0.75 = 810 pixels.
    // Centred on 960, it runs from 555 to 1365, and the checks below allow one pixel for rounding.
    Window::Current().ResizeOffscreen({1920, 1080});
    const Ref<DesktopMoviePlayer> player = DesktopMoviePlayer::Instance();
    const Ref<Transform> root = player->GetTransform();
    const Ref<Camera> camera = root->Find("Camera")->GetGameObject()->GetComponent<Camera>();
    // The picture's left and right edges and the skip button's, in pixels.
    const auto across = [&](std::string_view path, float width) {
        // Takes a part's width in world units, steps half of it to either side of the centre and
        // projects both points, so the result is in pixels whatever the camera's scale is.
        const Ref<Transform> part = root->Find(path);
        const Vector3 centre = part->Position();
        return std::pair{camera->WorldToScreenPoint(centre - Vector3(width / 2, 0, 0)).x,
                         camera->WorldToScreenPoint(centre + Vector3(width / 2, 0, 0)).x};
    };
    Worker::SetIsSkipButtonAlwaysVisible(true);
    for (const auto scale : {NativeMoviePlayer::eScaleType::FIT_BEST, NativeMoviePlayer::eScaleType::FULLSCREEN}) {
        Worker::SetScaleType(scale);
        // Has to be sent by hand, since SetScaleType only stores the value and PlayThroughPlugin
        // does not pass it on.
        NativeBridge::Call(Worker::PLUGIN_CLASS, "SetScale", {static_cast<int>(scale)});
        PlayThroughPlugin("NativeMoviePlayer/Intro.mp4");
        RunFor(0.5f);
        // The picture's width is read from its scale, as that changes with the scale type, while
        // the button's width is a fixed 200 units.
        const auto picture = across("Screen", root->Find("Screen")->LocalScale().x);
        EXPECT_LE(picture.second - picture.first, 1080 * 0.75f + 1) << "no wider than the column";
        EXPECT_GE(picture.first, 960 - 1080 * 0.75f / 2 - 1);
        const auto skip = across("Skip", 200);
        EXPECT_GT(skip.first, picture.first) << static_cast<int>(scale);
        EXPECT_LT(skip.second, picture.second) << static_cast<int>(scale);
        // The column counts as 768 units wide, so a 200 unit button may take 810 × 200 / 768,
        // about 211 pixels. Measured against the full 1920 pixels of the window it would come out
        // at 500.
        EXPECT_LE(skip.second - skip.first, 1080 * 0.75f * 200 / 768 + 1) << "the column's share, as on a tall screen";
    }
}

TEST_F(NativeMovieTest, APictureKeepsInStepWithItsSeparateSound) {
    MakeHost();
    PlayThroughPlugin("NativeMoviePlayer/TavixSplashScreen.mp4", "NativeMoviePlayer/TavixSplashScreen.wav");
    // Leaves 0.2 seconds for both tracks to get going before each is expected to have passed or be
    // near the one second mark.
    RunFor(1.2f);
    const Ref<GameObject> object = DesktopMoviePlayer::Instance()->GetGameObject();
    const Ref<VideoPlayer> picture = object->GetComponentInChildren<VideoPlayer>();
    const Ref<AudioSource> sound = object->GetComponentInChildren<AudioSource>();
    // Both are dereferenced below, so a missing one has to end the test here. Finding an audio
    // source that plays the named clip shows that the sound comes from the separate file.
    ASSERT_TRUE(picture && sound);
    ASSERT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->Clip()->Name(), "TavixSplashScreen");
    EXPECT_GT(picture->Time(), 1.0);
    EXPECT_NEAR(picture->Time(), sound->Time(), 1.0 / 30.0) << "within a frame of the movie";
}

TEST_F(NativeMovieTest, AMissingOrDamagedMovieStillReportsAnEnd) {
    const Ref<MovieReportRecorder> host = MakeHost();
    const std::string damaged = DataFolder() + "/Damaged.mp4";
    // Gives a file that exists but holds no movie: 2048 copies of one byte. The unnamed stream is
    // closed at the end of the statement, so the contents are on disk before playback is asked
    // for.
    std::ofstream(damaged) << std::string(2048, '\x17');
    PlayThroughPlugin("NativeMoviePlayer/Missing.mp4");
    Step(2);
    PlayThroughPlugin(damaged);
    Step(2);
    // Each failure gives exactly one report, and it is a skip, not a completion. Without it, a
    // screen waiting for its movie to end would wait for good.
    EXPECT_THAT(host->reports, testing::ElementsAre("skipped", "skipped"));
}

TEST_F(NativeMovieTest, TheSkipButtonWorksOnlyWhenSkippingIsAllowed) {
    const Ref<MovieReportRecorder> host = MakeHost();
    Worker::SetCanSkip(false);
    PlayThroughPlugin("NativeMoviePlayer/Intro.mp4");
    Step();
    const Ref<DesktopMoviePlayer> player = DesktopMoviePlayer::Instance();
    EXPECT_FALSE(player->IsSkipButtonShown());

    Worker::SetCanSkip(true);
    Worker::SetIsSkipButtonAlwaysVisible(true);
    // The button is expected after a single step, well inside this half second, so the delay does
    // not hold back its appearance.
    Worker::SetSkipDelay(0.5f);
    PlayThroughPlugin("NativeMoviePlayer/Intro.mp4");  // replaces the first
    Step();
    EXPECT_TRUE(player->IsSkipButtonShown());
    // The first movie was replaced while it ran, and that must not reach the host as a skip or a
    // completion, or the host would take it for the end of the new one.
    EXPECT_TRUE(host->reports.empty());
}

}  // namespace

namespace {

TEST_F(NativeMovieTest, TheInSceneSkipWaitsForItsTimerAndTellsTheMovieView) {
    // The recorder takes the view's place simply by bearing its name, NativeMoviePlayer, which is
    // where the skip component's report arrives.
    const Ref<MovieReportRecorder> view = Make<MovieReportRecorder>("name: NativeMoviePlayer\nMovieReportRecorder: {}");
    const Ref<GameObject> area = Make(R"(
BoxCollider: {}
NativeMoviePlayerSkipComponent: {m_Button: ./Skip, m_SkipTimer: 0.5, m_ShowButtonAtStart: true}
children:
  Skip: {BoxCollider: {size: [100, 60, 0]}, UIButton: {}}
)");
    // Lets the components start, so that the collider has been sized and the button shown before
    // they are looked at.
    Step();
    const auto skip = area->GetComponent<NativeMoviePlayerSkipComponent>();
    const auto button = area->GetTransform()->Find("Skip")->GetGameObject()->GetComponent<UIButton>();
    EXPECT_EQ(area->GetComponent<BoxCollider>()->Size(), Vector3(540, 960, 1)) << "the area covers the screen";
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());

    // Presses are handed over directly, which leaves touch handling out of the test. This one
    // comes before the 0.5 second timer has run out and must be dropped, not remembered for later.
    skip->OnNotify(button, UIButton::ButtonState::ButtonFire);
    EXPECT_TRUE(view->reports.empty()) << "too early";
    RunFor(0.6f);
    // The timer has run out by now, so it is the button state alone that keeps this from counting.
    skip->OnNotify(button, UIButton::ButtonState::ButtonDown);
    EXPECT_TRUE(view->reports.empty()) << "only a press counts";
    skip->OnNotify(button, UIButton::ButtonState::ButtonFire);
    EXPECT_THAT(view->reports, testing::ElementsAre("skipped"));

    // Without the movie view on top, a tap is left to others.
    EXPECT_FALSE(skip->OnTapped(TouchEvent{}));
}

// The skip button goes back to where and how large it was made, shown only when it is always visible; the at-start
// switch shows or hides it at once.
TEST_F(NativeMovieTest, ASkipButtonIsPutBackAsItWasMade) {
    const Ref<GameObject> area = Make(R"(
NativeMoviePlayerComponent: {m_Button: ./Skip}
children:
  Skip: {position: [5, 6, 0], scale: [2, 2, 2], NativeMoviePlayerSkipButton: {}}
)");
    // The component has to see the button as it was authored before the test moves it, since that
    // is the state to be restored.
    Step();
    const auto component = area->GetComponent<NativeMoviePlayerComponent>();
    const Ref<Transform> button = area->GetTransform()->Find("Skip");
    EXPECT_FALSE(button->GetGameObject()->IsActiveSelf()) << "not shown at start";
    component->SetShowButtonAtStart(true);
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());

    button->SetLocalPosition({50, 60, 0});
    button->SetLocalScale({1, 1, 1});
    // Restores place and scale and hides the button again, even though the at-start switch was
    // turned on above. Only the always-visible switch, set next, keeps it shown through this call.
    component->InitSkipButton();
    EXPECT_EQ(button->LocalPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(button->LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(button->GetGameObject()->IsActiveSelf());
    component->SetIsButtonAlwaysVisible(true);
    component->InitSkipButton();
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());
}

}  // namespace

namespace {

TEST_F(NativeMovieTest, TheMovieViewCountsACompletedViewingButNotASkippedOne) {
    RecordCalls();
    const Ref<NativeMoviePlayerView> view =
        Make<NativeMoviePlayerView>("name: NativeMoviePlayer\nNativeMoviePlayerView: {}");
    const Owned<StreamingAssetsVideoResource> record = Create<StreamingAssetsVideoResource>();
    // The reports are then made by calling the view's handlers directly, so no movie has to play
    // to its end. The skip leaves the count at 0 and the completion raises it to 1, and each sets
    // the last-skipped flag its own way.
    view->PlayVideoResource(record, false);
    view->OnMovieSkipped();
    EXPECT_EQ(record->ViewCount(), 0);
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
    view->OnMovieCompleted();
    EXPECT_EQ(record->ViewCount(), 1);
    EXPECT_FALSE(NativeMoviePlayer::LastMovieSkipped());

    // The action button goes only to whoever took it over.
    int fired = 0;
    NativeMoviePlayerView::SetOnActionButtonFire({&m_Owner, [&] { ++fired; }});
    view->OnActionFired();
    EXPECT_EQ(fired, 1);
}

TEST_F(NativeMovieTest, TheScaleTypeIsTheLastAtOrBelowTheDisplaysRatio) {
    RecordCalls();
    const Ref<NativeMoviePlayerView> view =
        Make<NativeMoviePlayerView>("name: NativeMoviePlayer\nNativeMoviePlayerView: {}");
    using Scale = VideoResource::eScaleType;
    const Owned<StreamingAssetsVideoResource> record = Create<StreamingAssetsVideoResource>();
    record->SetIsUsingAdjustableScaling(true);
    record->SetScaleType(Scale::NONE);
    // The entries are not sorted by ratio. For the display's 960 / 540 = 1.78, the 2:1 entry is
    // too wide, while 4:3 (1.33) and 16:9 both qualify, an equal ratio included. The later 16:9
    // entry wins, which gives FIT_HEIGHT.
    record->AspectRatioScales() = {
        {{2, 1}, Scale::FULLSCREEN}, {{4, 3}, Scale::FIT_WIDTH}, {{16, 9}, Scale::FIT_HEIGHT}};
    view->PlayVideoResource(record, false);  // the virtual screen is 540 × 960: 16:9
    // The record and the player have scale enums of their own, so this also checks that the chosen
    // value is carried over from one to the other.
    EXPECT_EQ(Worker::ScaleType(), NativeMoviePlayer::eScaleType::FIT_HEIGHT);
    record->AspectRatioScales() = {{{2, 1}, Scale::FULLSCREEN}};
    view->PlayVideoResource(record, false);
    EXPECT_EQ(Worker::ScaleType(), NativeMoviePlayer::eScaleType::NONE) << "no entry fits: its own scale type";
    EXPECT_THAT(m_Calls, testing::Contains("SetScale([2])"));

    // The device's facts were taken in the window's first shape; a movie started after it has changed fits the new one.
    ASSERT_TRUE(HardwareManager::Instance());
    // The ratio is now 1920 / 900 = 2.13, so the 2:1 entry that was passed over a moment ago
    // applies.
    Window::Current().ResizeOffscreen({1920, 900});
    view->PlayVideoResource(record, false);
    EXPECT_EQ(Worker::ScaleType(), NativeMoviePlayer::eScaleType::FULLSCREEN);
}

}  // namespace

namespace {

// The view names must match the root objects of the scenes that the tests add. LEAVE_MOVIE leads
// to HOME, so leaving the movie can be told from the current view, and ASK opens as a popup over
// whatever is showing.
constexpr const char* kMovieFlow = R"(
<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/>
  <action key="PLAY_MOVIE" view="MOVIE" queue="true"/>
  <action key="LEAVE_MOVIE" view="HOME"/>
  <action key="ASK" view="ASK" popup="true"/>
  <view key="HOME" name="Home" exitsOnBack="true"/>
  <view key="MOVIE" name="NativeMoviePlayer"/>
  <view key="ASK" name="Ask"/>
</flow>)";

// The movie's screen with each kind of in-scene control: a full-screen skip area whose button sits under the anchor
// of the screen's shape, a plain area without a button, and an action button.
constexpr const char* kMovieScene = R"(
children:
  NativeMoviePlayer:
    NativeMoviePlayerView: {}
    children:
      SkipArea:
        BoxCollider: {}
        NativeMoviePlayerSkipComponent:
          m_Button: ./Skip
          m_UseSkipButton: true
          m_UseFullScreenTransparentButton: true
          m_SkipTimer: 0.5
          m_PortraitButtonAnchor: ./Portrait
          m_LandscapeButtonAnchor: ./Landscape
        children:
          Portrait: {position: [200, 400, 0]}
          Landscape: {position: [400, 200, 0]}
          Skip: {position: [0, 0, 0], BoxCollider: {size: [100, 60, 0]}, NativeMoviePlayerSkipButton: {}}
      StopArea: {BoxCollider: {}, NativeMoviePlayerComponent: {}}
      ActionArea:
        NativeMoviePlayerActionComponent: {m_Button: ./Action, m_ShowButtonAtStart: true}
        children:
          Action: {BoxCollider: {size: [100, 60, 0]}, UIButton: {}}
)";

// Starts a flow on its home screen, from which each test opens the movie screen with one shared
// record. The flow's text and scenes are added before the launch, because launching is what first
// asks for them.
class MovieScreenTest : public EngineTest {
protected:
    MovieScreenTest() {
        AddText("XML/MovieTest", kMovieFlow);
        AddContent("Scenes/Home", "children: {Home: {View: {}}}");
        AddContent("Scenes/Movies/NativeMoviePlayer", kMovieScene);
        CameraManager::Init();
        m_Flow = FlowManager::Instance();
        m_Flow->Launch("XML/MovieTest", "HOME");
        Step(5);
    }

    void Open(const char* movie) {
        m_Record->SetVideoFileName(movie);
        // Gives the movie a way out: after a skip or an end the flow returns to HOME, and Movie()
        // turns null.
        m_Record->SetOnSkipOrCompleteAction("LEAVE_MOVIE");
        NativeMoviePlayer::Play(m_Record, {});
        Step(5);
    }

    // The cast yields null when the current view is of another kind, so the result also answers
    // whether the movie screen is current. Part and IsShown use it unchecked and may be called
    // only while it is.
    Ref<NativeMoviePlayerView> Movie() const { return m_Flow->CurrentView().As<NativeMoviePlayerView>(); }
    template <class T>
    Ref<T> Part(const std::string& path) const {
        return Movie()->GetTransform()->Find(path)->GetComponent<T>();
    }
    // Reads the object's own switch and not whether its parents are active. The path starts at the
    // movie view's object.
    bool IsShown(const std::string& path) const {
        return Movie()->GetTransform()->Find(path)->GetGameObject()->IsActiveSelf();
    }

    Ref<FlowManager> m_Flow;
    Owned<StreamingAssetsVideoResource> m_Record = Create<StreamingAssetsVideoResource>();
};

TEST_F(MovieScreenTest, ASkipAreaShowsItsButtonFirstAndSkipsOnceItsTimeHasCome) {
    Open("Intro");
    ASSERT_TRUE(Movie());
    const auto area = Part<NativeMoviePlayerSkipComponent>("SkipArea");
    // The button was authored directly under SkipArea. That it is found under Portrait, at zero
    // offset, shows that it was moved to the anchor for the 540 × 960 screen.
    EXPECT_EQ(Part<Transform>("SkipArea/Portrait/Skip")->LocalPosition(), Vector3(0, 0, 0)) << "a portrait screen";
    EXPECT_FALSE(IsShown("SkipArea/Portrait/Skip"));

    EXPECT_TRUE(area->OnTapped(TouchEvent{}));
    EXPECT_TRUE(IsShown("SkipArea/Portrait/Skip")) << "the first tap shows the button";
    // This tap is claimed although it cannot skip yet. Were it refused, it would go on to handlers
    // beneath the movie.
    EXPECT_TRUE(area->OnTapped(TouchEvent{}));
    Step(5);
    EXPECT_TRUE(Movie()) << "too early to skip";

    // Together with the frames already stepped, this takes the movie past its 0.5 second skip
    // timer, so the next tap is the one that skips.
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("SkipArea/Portrait/Skip")) << "a tap that comes too early leaves the button up";
    EXPECT_TRUE(area->OnTapped(TouchEvent{}));
    Step(5);
    EXPECT_FALSE(Movie());
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
    EXPECT_EQ(m_Record->ViewCount(), 0);
}

TEST_F(MovieScreenTest, AnAreaWithoutAButtonStopsTheMovieAndLeadsOnWithoutCountingIt) {
    Open("Intro");
    // StopArea names no button and sets no timer, so the very first tap stops the movie and runs
    // LEAVE_MOVIE.
    EXPECT_TRUE(Part<NativeMoviePlayerComponent>("StopArea")->OnTapped(TouchEvent{}));
    Step(5);
    EXPECT_FALSE(Movie());
    EXPECT_EQ(m_Record->ViewCount(), 0);
    EXPECT_FALSE(NativeMoviePlayer::LastMovieSkipped()) << "a stop is neither a skip nor a completion";
    EXPECT_FALSE(DesktopMoviePlayer::Instance()->IsShowing()) << "the movie left with its screen";
}

TEST_F(MovieScreenTest, TheActionButtonGoesToWhoeverTookItOverAndHides) {
    Open("Intro");
    int fired = 0;
    Tracked owner;
    NativeMoviePlayerView::SetOnActionButtonFire({&owner, [&] { ++fired; }});
    const auto area = Part<NativeMoviePlayerActionComponent>("ActionArea");
    const auto button = Part<UIButton>("ActionArea/Action");
    EXPECT_TRUE(IsShown("ActionArea/Action"));
    // The press going down is ignored. Only the fire state counts, so one full press runs the
    // callback once.
    area->OnNotify(button, UIButton::ButtonState::ButtonDown);
    EXPECT_EQ(fired, 0);
    area->OnNotify(button, UIButton::ButtonState::ButtonFire);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(IsShown("ActionArea/Action"));
    Step(5);
    EXPECT_TRUE(Movie()) << "the action was taken over, so the movie's own action does not run";
}

// Real fingers, through the touch manager, on a screen with a skip area, its button and a handler beneath them.
TEST_F(MovieScreenTest, FingersReachTheSkipAreaOnlyWhileTheMovieIsCurrentAndItsButtonSkipsInTime) {
    AddContent("Scenes/Ask", "children: {Ask: {View: {}}}");
    // Takes the place of the scene added under the same path by the constructor, which works
    // because the movie screen has not been opened yet. The button lies in front at High priority,
    // the area behind it at Medium, and the counter at the back at Lowest.
    AddContent("Scenes/Movies/NativeMoviePlayer", R"(
children:
  NativeMoviePlayer:
    NativeMoviePlayerView: {}
    children:
      SkipArea:
        layer: UI
        BoxCollider: {}
        NativeMoviePlayerSkipComponent:
          m_Button: ./Skip
          m_SubjectsList: [./Skip]
          m_TouchPriority: Medium
          m_UseSkipButton: true
          m_SkipTimer: 0.5
        children:
          Skip: {layer: UI, position: [0, 0, -1], BoxCollider: {size: [100, 60, 1]}, NativeMoviePlayerSkipButton: {m_TouchPriority: High}}
      Beneath: {layer: UI, position: [0, 0, 1], BoxCollider: {size: [2000, 2000, 1]}, TapCounter: {}}
)");
    TouchManager::Instance()->AddCamera(CameraManager::Instance()->GUICamera());
    // The world's origin is where the button, the area and the counter overlap, so each tap could
    // land on any of the three, and what decides is who claims it.
    const Vector2 centre = CameraManager::Instance()->GUICamera()->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const auto tap = [&] {
        // Down and up are fed in separate frames so that each is seen on its own. The further
        // steps leave time for the flow to react to the press.
        InputFeed::Current().FingerDown(0, centre);
        Step();
        InputFeed::Current().FingerUp(0, centre);
        Step(3);
    };
    Open("Intro");
    ASSERT_TRUE(Movie());
    const Ref<TapCounter> beneath = Part<TapCounter>("Beneath");

    m_Flow->TriggerAction("ASK");
    Step(5);
    ASSERT_FALSE(Movie()) << "the popup is current";
    tap();
    // With the popup current, the skip area must turn the finger down although it still covers the
    // screen. The counter going from 0 to 1 proves that the finger travelled on.
    EXPECT_EQ(beneath->taps, 1) << "passed on";
    m_Flow->TriggerAction("CLOSE");
    Step(5);
    ASSERT_TRUE(Movie());
    EXPECT_FALSE(IsShown("SkipArea/Skip"));

    tap();
    EXPECT_TRUE(IsShown("SkipArea/Skip")) << "the area claims the finger and shows its button";
    tap();
    EXPECT_TRUE(Movie()) << "the button is pressed before the skip timer has run out";
    EXPECT_TRUE(IsShown("SkipArea/Skip")) << "the button took the finger, not the area";
    // Still 1 from the tap made under the popup; a 2 or 3 would mean that one of the two later
    // taps had leaked through.
    EXPECT_EQ(beneath->taps, 1) << "the movie's own handlers took both";
    RunFor(0.5f);
    tap();
    EXPECT_FALSE(Movie());
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
}

// A launch must go on whatever became of the movie's file.
TEST_F(MovieScreenTest, AMissingMovieLeadsOnAsIfSkipped) {
    Open("NoSuchMovie");
    // Waits for the outcome instead of a fixed number of frames, and gives up after one second.
    EXPECT_TRUE(RunUntil([&] { return !Movie(); }, 1.0f));
    EXPECT_EQ(m_Flow->CurrentView()->GetGameObject()->Name(), "Home");
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
    EXPECT_EQ(m_Record->ViewCount(), 0);
}

// A launch screen whose movie record is missing or cannot be read leads on as a movie that cannot play does.
class LaunchMovieTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LaunchMovieTest, AScreenWithoutItsMovieLeadsOnAsIfSkipped) {
    // The null record must be reported in both cases, so this error is required. Messages that
    // mention Movies/ are merely tolerated, as a path with nothing behind it and a text that
    // cannot be parsed need not complain alike.
    ExpectError("VideoResource is null.");
    AllowError("Movies/");
    AddText("XML/LaunchTest", R"(
<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/>
  <action key="LEAVE_SPLASH" view="HOME" unstackAllPopup="true"/>
  <view key="SPLASH" name="Splash"/>
  <view key="HOME" name="Home"/>
</flow>)");
    AddContent("Scenes/Home", "children: {Home: {View: {}}}");
    // The bracket is never closed, so the text exists but cannot be parsed. Movies/Nowhere, the
    // other parameter, is not added at all.
    AddText("Movies/Broken", "class: StreamingAssetsVideoResource\nm_VideoFileName: [cut short");
    // Doubled braces come out of fmt::format as single ones, and the lone pair takes the record's
    // path. LEAVE_SPLASH is the action that has to run when there is no video.
    AddContent(
        "Scenes/Splash",
        fmt::format("children: {{Splash: {{VideoView: {{m_VideoResource: {}, m_ActionWithoutVideo: LEAVE_SPLASH}}}}}}",
                    GetParam()));
    CameraManager::Init();
    const Ref<FlowManager> flow = FlowManager::Instance();
    flow->Launch("XML/LaunchTest", "SPLASH");
    // The current view is tested for null first, since there may be none while one screen gives
    // way to the next.
    EXPECT_TRUE(
        RunUntil([&] { return flow->CurrentView() && flow->CurrentView()->GetGameObject()->Name() == "Home"; }, 1.0f));
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
}

INSTANTIATE_TEST_SUITE_P(Records, LaunchMovieTest, testing::Values("Movies/Nowhere", "Movies/Broken"));

}  // namespace
