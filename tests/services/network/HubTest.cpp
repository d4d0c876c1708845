/*
 * Checks the hub's popups from the outside: screen shapes, video, telemetry, camera, audio and the
 * widgets. Most tests build a small scene from text, drive one component and read the effect on
 * its neighbours, since the parts work through shared objects such as the camera manager, the
 * audio manager and the telemetry values. Several follow a whole cycle, for example pause and
 * resume or load and unload, because the second half must undo just what the first half did.
 */
#include "engine/canvas/CanvasRect.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"
#include "media/audio/AudioManager.h"
#include "media/video/TavixVideoPlayer.h"
#include "presentation/cameras/CameraManager.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "services/network/hub/UserActivity.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"
#include "ui/flow/toolkit/TXUIImage.h"

using namespace TavixStudios::TavixNetwork;
using TavixStudios::TavixUI::TXUIImage;

namespace {

using Aspect = TavixNetworkHardwareSettings::ePlayerAspect;

// Bucket and label are separate answers. The bucket depends on orientation, the label does not:
// 1080x1920 and 1920x1080 are both "16:9". A square goes to the landscape bucket 4x3. So does
// 2560x1600, although its ratio of 1.6 is nearer to 16:9, so the bucket is not simply the closest
// shape.
TEST(HubScreenShapes, SortScreensIntoTheBucketsOfThePopups) {
    const struct {
        int width, height;
        Aspect bucket;
        const char* label;
    } cases[] = {{1080, 2400, Aspect::_1x2, "Others"}, {1080, 1920, Aspect::_9x16, "16:9"},
                 {1536, 2048, Aspect::_3x4, "4:3"},    {2400, 1080, Aspect::_2x1, "Others"},
                 {1920, 1080, Aspect::_16x9, "16:9"},  {2048, 1536, Aspect::_4x3, "4:3"},
                 {1000, 1000, Aspect::_4x3, "Others"}, {2560, 1600, Aspect::_4x3, "16:10"},
                 {2340, 1080, Aspect::_2x1, "Others"}};
    for (const auto& shape : cases) {
        EXPECT_EQ(TavixNetworkHardwareSettings::AspectOf(shape.width, shape.height), shape.bucket)
            << shape.width << "x" << shape.height;
        EXPECT_EQ(TavixNetworkHardwareSettings::AspectRatioOf(shape.width, shape.height), shape.label)
            << shape.width << "x" << shape.height;
    }
}

}  // namespace

namespace {

class HubVideoTest : public EngineTest {};

// Player, target and popup sit on one object and are wired to each other by the dots. Two textures
// are in play, and the popup has to show the one the player draws into.
TEST_F(HubVideoTest, ThePopupShowsThePictureThatThePlayerDrawsInto) {
    const Engine::Ref<Engine::GameObject> media = Make(R"(
CanvasRect: {sizeDelta: [510, 680]}
TXUIImage: {color: "#ffffff"}
VideoPlayer: {}
RenderTextureVideoTarget: {}
TavixVideoPlayer: {m_Player: ., m_VideoTarget: .}
TavixNetworkVideoPlayer: {m_Player: ., m_Target: ., m_Surface: .}
)");
    auto record = std::make_shared<CachedAd>();
    record->Video.VideoResource = Engine::Create<TavixStudios::Videos::VideoResources::VideoResource>();
    record->Video.VideoResource->SetSource(Engine::VideoSource::Url);
    record->Video.VideoResource->SetUrl(Engine::Application::StreamingAssetsPath() +
                                        "/NativeMoviePlayer/TavixSplashScreen.mp4");
    const auto popup = media->GetComponent<TavixNetworkVideoPlayer>();
    popup->ShowVideoAd(record);
    const auto player = media->GetComponent<Engine::VideoPlayer>();
    // Waits for real playback, so the textures are compared while frames are being drawn.
    ASSERT_TRUE(RunUntil([&] { return player->Frame() > 2; }));
    Step();

    // The target has made itself a picture of the video's size by now, which the player does not draw into.
    EXPECT_NE(media->GetComponent<TavixStudios::Videos::Output::Video::RenderTextureVideoTarget>()->TargetTexture(),
              player->TargetTexture());
    EXPECT_EQ(media->GetComponent<TXUIImage>()->GetSprite()->GetTexture(), player->TargetTexture());
    EXPECT_TRUE(popup->Player()->VideoPlaying());
}

class HubTelemetryTest : public EngineTest {};

// RemoveCreativeFormat gives its result in two places: it returns the shortened name and stores
// the removed format as a telemetry value. Both are checked for each case.
TEST_F(HubTelemetryTest, TheCloseEventsListTheCreativesWithoutTheirFormat) {
    struct Case {
        std::vector<std::string> names;
        std::string listed, format;
    };
    const std::vector<Case> cases{
        {{"KTI_video_1280x720.mp4"}, "KTI_video", "1280x720.mp4"},
        {{"KTI_image_large.png", "BLB_icon.png"}, "KTI_image", "large.png"},  // three parts are dropped
        {{"a_png_x.png"}, "a_png", "x.png"},                                  // each is removed where it first occurs
        {{"KTI_icon_.png"}, "KTI_icon__png", ""},                             // an empty format removes nothing
    };
    for (const Case& test : cases) {
        // Clears the value left by the case before; the last case expects an empty format and
        // could not be told from a leftover otherwise.
        UserActivity::AddToHubTelemery("creative_format", "");
        EXPECT_EQ(UserActivity::RemoveCreativeFormat(test.names), test.listed) << test.names[0];
        EXPECT_EQ(UserActivity::GetValueForKey("creative_format"), test.format) << test.names[0];
    }
}

class HubCameraTest : public EngineTest {};

TEST_F(HubCameraTest, ThePopupsCameraGoesByItsNameAndKeepsItsOwnViewWhenTheWindowChanges) {
    const auto manager = CameraManager::Instance();
    // Looks the camera up by name at each use, because the test is about which camera the name
    // leads to at that moment.
    const auto registered = [&] { return manager->Find(TavixNetworkHubMoreTavix::HUB_CAMERA_NAME); };
    TavixNetworkHubAdService service;
    TavixNetworkHubMoreTavixAdService* loader = TavixNetworkHubAdService::MoreTavixAdService();
    const auto record = std::make_shared<CachedAd>();
    loader->SetupHubPopup(record);
    const Engine::Ref<TavixNetworkHubMoreTavix> first = loader->MoreTavixHub();
    ASSERT_TRUE(first && first->HubCamera());
    EXPECT_EQ(registered(), first->HubCamera());

    // The next load makes its popup while the last one is still on its way out.
    loader->SetupHubPopup(record);
    // Gives the first popup time to go. Its departure must not take the name away from the second
    // popup's camera, which has been registered under it meanwhile.
    Step();
    const Engine::Ref<TavixNetworkHubMoreTavix> second = loader->MoreTavixHub();
    ASSERT_TRUE(second && second->HubCamera());
    EXPECT_EQ(registered(), second->HubCamera());

    // The exit gate finds the camera by its name, and registers it again when it is missing.
    manager->UnregisterCamera(TavixNetworkHubMoreTavix::HUB_CAMERA_NAME);
    // Has two effects here: the camera is registered again under its name and is switched off.
    TavixNetworkHubAgeGate::SetHubCameraEnabled(false);
    EXPECT_EQ(registered(), second->HubCamera());
    EXPECT_FALSE(second->HubCamera()->IsEnabled());
    TavixNetworkHubAgeGate::SetHubCameraEnabled(true);
    EXPECT_TRUE(second->HubCamera()->IsEnabled());

    // The world and the interface fit the new shape; the hub's camera fills the window as before.
    const Engine::Rect whole = second->HubCamera()->GetRect();
    Engine::Window::Current().ResizeOffscreen({1920, 1080});
    // The interface camera gives up part of the window's width in the new shape, which proves that
    // the resize took effect before the hub's camera is compared.
    EXPECT_LT(manager->GUICamera()->GetRect().Size().x, 1.0f);
    EXPECT_TRUE(Engine::Vectors::Approximately(second->HubCamera()->GetRect().Size(), whole.Size()));

    loader->UnLoadPopup();
    Step();
    EXPECT_FALSE(registered());
    // The key itself has to be gone, not just lead to no camera.
    EXPECT_THAT(manager->RegisteredKeys(), testing::Not(testing::Contains(TavixNetworkHubMoreTavix::HUB_CAMERA_NAME)));
}

class HubAudioTest : public EngineTest {};

// Pausing depends on the type of advertisement, and resuming must touch only what that pause had
// stopped. A pause made by somebody else has to survive.
TEST_F(HubAudioTest, AShowingPausesTheVoiceAndLoopsButLeavesTheEffectsPoolPlaying) {
    using AdType = Tavix::Advertisements::AdConfig::AdType;
    const Engine::Ref<AudioManager> audio = AudioManager::Instance();
    const Engine::Ref<Engine::AudioClip> tap = SteadyClip(0.2f, 1.0f, "Tap");
    Step();

    TavixNetworkHubAdHandler::PauseAudio(AdType::Video);
    EXPECT_TRUE(audio->MusicPaused());
    EXPECT_TRUE(audio->IsVOSFXPaused());
    audio->PlaySFX(tap);
    EXPECT_TRUE(audio->IsSFXPlaying(tap));
    TavixNetworkHubAdHandler::UnPauseAudio();
    EXPECT_FALSE(audio->MusicPaused());
    EXPECT_FALSE(audio->IsVOSFXPaused());

    // An interstitial leaves music and effects alone; muted effects are not paused, so nothing is resumed later.
    TavixNetworkHubAdHandler::PauseAudio(AdType::Interstitial);
    EXPECT_FALSE(audio->MusicPaused() || audio->IsVOSFXPaused());
    TavixNetworkHubAdHandler::UnPauseAudio();
    audio->MuteSFX(true);
    TavixNetworkHubAdHandler::PauseAudio(AdType::HubButton);
    EXPECT_TRUE(audio->MusicPaused());
    EXPECT_FALSE(audio->IsVOSFXPaused());
    // Stands for a pause from elsewhere while the advertisement is showing. The hub had not paused
    // these sounds, as they were muted, so its resume must leave them paused.
    audio->PauseVOSFX();
    TavixNetworkHubAdHandler::UnPauseAudio();
    EXPECT_TRUE(audio->IsVOSFXPaused());
}

class HubWidgetTest : public EngineTest {};

// The image and video views lower the same panel and blurb, one after the other, so their amounts
// add up: the panel goes from 1000 to 692 and then to 424. Nothing stops at zero, and the blurb
// ends at -176.
TEST_F(HubWidgetTest, PortraitPopupsLowerTheirContentAndTheVideoOneWaitsForThePlacement) {
    const auto popup = Make(R"(
children:
  Content:
    UIContentContainer: {m_PanelTransform: ./Panel, m_BlurbTransform: ./Blurb}
    children:
      Panel: {CanvasRect: {sizeDelta: [500, 1000]}}
      Blurb: {CanvasRect: {sizeDelta: [500, 400]}}
  Image: {MoreTavixPortraitImagePopupView: {}}
  Video: {MoreTavixPortraitVideoView: {}}
)");
    const auto height = [&](const char* path) {
        return popup->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::CanvasRect>()->SizeDelta().y;
    };
    auto record = std::make_shared<CachedAd>();
    record->AdEntry.CloseButtonTimer = 4;
    popup->GetTransform()
        ->Find("Image")
        ->GetGameObject()
        ->GetComponent<MoreTavixPortraitImagePopupView>()
        ->CreateLayout(nullptr);
    EXPECT_FLOAT_EQ(height("Content/Panel"), 1000.0f - 308.0f);
    EXPECT_FLOAT_EQ(height("Content/Blurb"), 400.0f - 308.0f);

    const auto video =
        popup->GetTransform()->Find("Video")->GetGameObject()->GetComponent<MoreTavixPortraitVideoView>();
    // Asked before a record is set, the view must answer zero instead of reading a record that is
    // not there. Afterwards it gives the 4 from the record's entry.
    EXPECT_EQ(video->CloseButtonTimer(), 0.0f);  // nothing to wait for before a record
    video->CachedAd(record);
    EXPECT_EQ(video->CloseButtonTimer(), 4.0f);
    EXPECT_FALSE(video->ShouldCheckForAspect());
    video->CreateLayout(nullptr);
    EXPECT_FLOAT_EQ(height("Content/Panel"), 1000.0f - 308.0f - 268.0f);
    EXPECT_FLOAT_EQ(height("Content/Blurb"), 400.0f - 308.0f - 268.0f);
}

// One tap has two results: the listener gets the icon's data, and the telemetry values name the
// app and the kind of action.
TEST_F(HubWidgetTest, ABannerTapIsRecordedLikeAnIconsAndReachesItsListeners) {
    const auto banner = Make<UIBanner>("UIBanner: {}");
    std::vector<std::string> tapped;
    const auto owner = std::make_shared<int>();
    banner->ButtonTapped.Add(owner, [&](const IconMetadata& icon) { tapped.push_back(icon.AppAcronym); });
    banner->SetupBanner(nullptr, {}, "com.tavix.kiteisland", "KTI", "KTI_banner.png");
    banner->OnIconClicked();
    EXPECT_EQ(tapped, std::vector<std::string>{"KTI"});
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::StoreActionType), "Ban");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::AppName), "KTI");
}

TEST_F(HubWidgetTest, TheLayoutRecordReadsItsObjectsByName) {
    using Layouts = TavixNetworkHubLayoutConfiguration;
    const Engine::Table layout{{"Name", "LargeIcons"}, {"Sections", Engine::List{"LargeIcons", "ImagePopup"}}};
    const auto read = Layouts::Layout::FromHashtable(layout);
    EXPECT_EQ(read.Name(), eLayout::LargeIcons);
    EXPECT_EQ(read.Sections(), (std::vector<std::string>{"LargeIcons", "ImagePopup"}));
    // "Poster" is no known layout and is dropped from the supported ones instead of failing the
    // whole record. The sections above stay plain strings.
    const Engine::Table targeted{{"Location", "RoundWin"}, {"SupportedLayouts", Engine::List{"ImagePopup", "Poster"}}};
    const auto where = Layouts::TargetedLocation::FromHashtable(targeted);
    EXPECT_EQ(where.m_Location, "RoundWin");
    EXPECT_EQ(where.m_SupportedLayouts, std::vector<eLayout>{eLayout::ImagePopup});
}

}  // namespace
