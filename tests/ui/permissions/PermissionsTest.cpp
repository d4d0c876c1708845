/*
 * Drives the permission guide, the saved permission statuses, the storage start screen and the
 * expansion file downloader through the engine, without a real device. Overridden native calls
 * stand in for the system's answers, and waiting popups are read and pressed as a player would.
 * Scenes are added as text and then loaded, and time moves only when a test steps or runs frames.
 * Overrides and saved values therefore have to be in place before the scene or object that reads
 * them is created.
 */
#include <filesystem>
#include <fstream>

#include "engine/device/NativeBridge.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "host/native/NativePopups.h"
#include "persistence/save/SaveManager.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/permissions/Permissions.h"

using namespace Tavix::Permissions;
using Engine::List;
using Engine::Value;

namespace {

class PermissionsTest : public EngineTest {
protected:
    /// The player's answer to the storage permission, as the system keeps it.
    void Grant(bool isGranted) {
        // The flag is captured by value because the handler runs long after this call has
        // returned. Calling Grant again changes the answer in the middle of a test, as the start
        // screen test does when it goes from false to true.
        Engine::NativeBridge::Override(Permissions::JAVA_CLASS, "AreRequiredPermissionsGranted",
                                       [isGranted](const List&) { return Value(isGranted); });
    }
    // Adds both scenes before loading, so that the launcher named in m_TargetedView exists by the
    // time the screen moves on to it.
    Engine::Ref<OBBDownloaderView> StartScreen() {
        AddContent("Scenes/Launcher", "children: {Launched: {}}");
        AddContent("Scenes/Storage", "children: {Storage: {OBBDownloaderView: {m_TargetedView: Launcher}}}");
        Engine::SceneManager::LoadSceneNow("Storage");
        return Engine::GameObject::Find("Storage")->GetComponent<OBBDownloaderView>();
    }
    // Needs a waiting popup, since it takes the front of the list unchecked. Callers first assert
    // that exactly one is waiting.
    const Host::NativePopups::Popup& Popup() { return Host::NativePopups::Waiting().front(); }
};

TEST_F(PermissionsTest, TheGuideFramesTheSystemsDialogAndAsksForTheCameraUntilItIsAnswered) {
    std::vector<std::string> requests;
    // Has to be overridden before the guide is made, because the guide sends its first request
    // while it is being set up. Each call is recorded as its three arguments joined by spaces.
    Engine::NativeBridge::Override(Permissions::JAVA_CLASS, "RequestPermission", [&requests](const List& arguments) {
        requests.push_back(arguments.at(0).ToString() + " " + arguments.at(1).ToString() + " " +
                           arguments.at(2).ToString());
        return Value();
    });
    const auto camera = CameraManager::Instance()->GUICamera();
    // The texts start at x and y 9, away from their final places, so the checks below pass only if
    // the guide moves them. Their depth of 4 has to survive the move.
    const auto guide = Make<PermissionsGuide>(R"(
PermissionsGuide: {m_Arrow: ./Arrow, m_TopText: ./Top, m_LeftText: ./Left, m_RightText: ./Right, m_BottomText: ./Bottom}
children:
  Top: {position: [9, 9, 4], BoxCollider: {}}
  Left: {position: [9, 9, 4], BoxCollider: {}}
  Right: {position: [9, 9, 4], BoxCollider: {}}
  Bottom: {position: [9, 9, 4], BoxCollider: {}}
  Arrow: {position: [0, 0, 3]}
)");
    // The viewport corners (0, 0) and (1, 1) give the visible area in world units, the same space
    // the dialog's bounds are compared in.
    const Engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
    const Engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
    const Engine::Bounds popup = Permissions::NativePopupBounds();
    const auto box = [&](const char* name) {
        return guide->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::BoxCollider>();
    };
    // The four texts fill the screen around the dialog, each at its own depth.
    EXPECT_NEAR(box("Top")->GetTransform()->Position().y, (high.y + popup.Max().y) / 2, 0.01f);
    // If the screen's top is at 100 and the dialog's top at 30, this text is 70 high and centred
    // on 65.
    EXPECT_NEAR(box("Top")->Size().y, high.y - popup.Max().y, 0.01f);
    EXPECT_NEAR(box("Bottom")->Size().y, popup.Min().y - low.y, 0.01f);
    EXPECT_NEAR(box("Left")->GetTransform()->Position().x, (low.x + popup.Min().x) / 2, 0.01f);
    EXPECT_NEAR(box("Right")->Size().x, high.x - popup.Max().x, 0.01f);
    // The side text is only as tall as the dialog, so the bottom, side and top heights add up to
    // the full screen height.
    EXPECT_NEAR(box("Right")->Size().y, popup.Size().y, 0.01f);
    EXPECT_FLOAT_EQ(box("Left")->GetTransform()->Position().z, 4.0f);
    // The arrow stands below and left of the dialog's button and points at it.
    const Engine::Bounds button = Permissions::NativeOkButtonBounds();
    const auto arrow = guide->GetTransform()->Find("Arrow");
    EXPECT_NEAR(arrow->Position().x, button.Min().x - 20, 0.01f);
    EXPECT_NEAR(arrow->Position().y, button.Min().y - 40, 0.01f);
    // The arrow's own depth is replaced by 0 so that it does not tilt the direction. For a button
    // 40 wide and 20 high the arrow is 40 left of and 50 below the centre, giving about (0.62,
    // 0.78). The dot product of two unit vectors reaches 1 only when they point the same way.
    const Engine::Vector3 towards =
        glm::normalize(button.center - Engine::Vector3(arrow->Position().x, arrow->Position().y, 0.0f));
    EXPECT_NEAR(glm::dot(arrow->Up(), towards), 1.0f, 0.001f);
    // Without a screen flow it asks at once: the desktop has no camera to grant.
    EXPECT_THAT(requests, testing::ElementsAre(testing::MatchesRegex("0 " + guide->GetGameObject()->Name() +
                                                                     ".* OnPermissionsComplete")));

    // Set only now, since the first request above depended on the camera not being granted yet.
    Engine::NativeBridge::Override(Permissions::JAVA_CLASS, "CheckPermission", [](const List&) { return Value(true); });
    guide->OnViewLoaded({});
    EXPECT_EQ(requests.size(), 1u);  // granted already: nothing more is asked
    guide->RequestMicPermission();
    ASSERT_EQ(requests.size(), 2u);
    // The microphone request goes out even though CheckPermission now answers true, and its first
    // argument is 1 where the camera's was 0.
    EXPECT_EQ(requests[1], "1 " + guide->GetGameObject()->Name() + " OnPermissionsComplete");
}

TEST_F(PermissionsTest, TheDesktopGrantsStorageAndKeepsTheGamesOwnStatus) {
    EXPECT_EQ(Permissions::GetDeviceStatus(eMediaType::STORAGE), eStatusType::GRANTED);
    EXPECT_EQ(Permissions::GetDeviceStatus(eMediaType::CAMERA), eStatusType::UNKNOWN);
    EXPECT_EQ(Permissions::GetTavixStatus(eMediaType::MIC), eStatusType::UNKNOWN);
    Permissions::SetTavixStatus(eMediaType::MIC, eStatusType::DENIED);
    // The key is the media type's name followed by a fixed suffix, and DENIED is stored as 2. The
    // default of 0 would come back if nothing had been written.
    EXPECT_EQ(SaveManager::Instance()->Load("MIC_TAVIX_PERMISSION_STATUS", 0), 2);
    EXPECT_EQ(Permissions::GetTavixStatus(eMediaType::MIC), eStatusType::DENIED);
}

TEST_F(PermissionsTest, TheStartScreenExplainsAsksAndGoesOnOnceStorageIsGranted) {
    Grant(false);
    const auto screen = StartScreen();
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_EQ(Popup().title, "Not All Required Permissions Are Enabled");
    EXPECT_EQ(Popup().message, screen->JustificationMessage());
    EXPECT_FALSE(Popup().isCancellable);

    Host::NativePopups::Press(0);  // the explanation is dismissed for good, and the request follows
    // The default is true, so a missing key counts as "not explained yet"; false can only come
    // from a saved value.
    EXPECT_FALSE(SaveManager::Instance()->Load(std::string(OBBDownloaderView::INITIAL_EXPLANATION_KEY), true));
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);  // refused: the player is told why
    Host::NativePopups::Press(0);
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_THAT(Popup().message, testing::HasSubstr("go to the application settings"));

    Grant(true);  // granted in the system's settings
    // No button is pressed on the waiting settings message: the screen has to notice the new grant
    // by itself.
    ASSERT_TRUE(RunUntil([] { return bool(Engine::GameObject::Find("Launched")); }));
    Step();
    EXPECT_FALSE(Engine::GameObject::Find("Storage"));
}

// The check after the frame must not load the launcher a second time on the frame it was first loaded.
TEST_F(PermissionsTest, WithStorageGrantedTheLauncherLoadsOnceAndNothingIsAsked) {
    Grant(true);
    AddContent("Scenes/AppLauncher", "children: {Launched: {}}");
    // m_TargetedView is left out here, so the screen falls back to the AppLauncher scene added
    // above.
    AddContent("Scenes/Storage", "children: {Storage: {OBBDownloaderView: {}}}");
    int launches = 0;
    const auto owner = std::make_shared<int>();
    // Subscribed before the first load so that no launch is missed. Storage's own load arrives
    // here too, hence the check on the name.
    Engine::SceneManager::SceneLoaded().Add(owner,
                                            [&launches](Engine::Ref<Engine::Scene> scene, Engine::LoadSceneMode) {
                                                if (scene->Name() == "AppLauncher") ++launches;
                                            });
    Engine::SceneManager::LoadSceneNow("Storage");
    // Several frames are run so that a repeated load on a later frame would raise the count to 2.
    Step(3);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(Engine::GameObject::Find("Launched"));
    EXPECT_FALSE(Engine::GameObject::Find("Storage"));
    EXPECT_TRUE(Host::NativePopups::Waiting().empty());
}

TEST_F(PermissionsTest, ASecondRefusalAfterTheSettingsMessageQuits) {
    Grant(false);
    // Marks the explanation as already seen, which has to happen before the screen starts; the
    // first popup is then the settings message.
    SaveManager::Instance()->Save(std::string(OBBDownloaderView::INITIAL_EXPLANATION_KEY), false);
    StartScreen();
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_THAT(Popup().message, testing::HasSubstr("go to the application settings"));
    Host::NativePopups::Press(0);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(PermissionsTest, TheScreensTextsFollowTheSystemsLanguage) {
    // The two Chinese entries need the region to tell them apart, while fr_CA shows a region and
    // nl a bare language code. The unknown xx_YY falls back to English.
    const std::pair<const char*, const char*> cases[] = {{"fr_CA", "Toutes les autorisations"},
                                                         {"zh_TW", "並非所有所需權限"},
                                                         {"zh_CN", "还有必要的许可"},
                                                         {"nl", "Niet alle vereiste"},
                                                         {"xx_YY", "Not All Required"}};
    for (const auto& [locale, title] : cases)
        EXPECT_THAT(OBBDownloaderView::TextsFor(locale).title, testing::StartsWith(title)) << locale;
}

TEST_F(PermissionsTest, TheExpansionFilesAreThereOrFetched) {
    const auto downloader = OBBDownloader::Instance();
    std::vector<std::string> outcomes;
    downloader->m_DownloadSucceeded = {downloader, [&outcomes] { outcomes.push_back("done"); }};
    downloader->m_DownloadFailed = {downloader, [&outcomes](std::string reason) { outcomes.push_back(reason); }};
    EXPECT_FALSE(downloader->GetMainOBBPath());
    downloader->DownloadOBB();
    // With no main file present, success is not reported inside the call but arrives within the
    // next two frames.
    EXPECT_TRUE(outcomes.empty());
    Step(2);
    EXPECT_THAT(outcomes, testing::ElementsAre("done"));
    downloader->DownloadFailed("2");
    EXPECT_EQ(outcomes.back(), "FETCHING_URL");
    // The expected error is announced before the call that logs it. The whole text has to be a
    // number: "2x" is not read as 2 but reported as UNKNOWN.
    ExpectError("The download failure reason \"2x\" is no number: UNKNOWN.");
    downloader->DownloadFailed("2x");
    EXPECT_EQ(outcomes.back(), "UNKNOWN");
    EXPECT_THAT(*downloader->GetExpansionFilePath(),
                testing::EndsWith("/Android/obb/" + Engine::Application::Identifier()));

    // With the main file in place success comes at once; a patch file is found beside it.
    const std::string folder = *downloader->GetExpansionFilePath();
    // For build 7 of com.example.game, the main file would be main.7.com.example.game.obb.
    const std::string name =
        fmt::format("{}.{}.obb", Engine::Application::BuildNumber(), Engine::Application::Identifier());
    EXPECT_FALSE(downloader->GetPatchOBBPath(folder));
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the data is on disk
    // before the downloader looks for it.
    for (const char* kind : {"main", "patch"}) std::ofstream(folder + "/" + kind + "." + name) << "data";
    // Emptied so that the "done" from the first download cannot satisfy the check below.
    outcomes.clear();
    downloader->DownloadOBB();
    EXPECT_THAT(outcomes, testing::ElementsAre("done"));
    EXPECT_EQ(downloader->GetMainOBBPath(), folder + "/main." + name);
    EXPECT_EQ(downloader->GetPatchOBBPath(folder), folder + "/patch." + name);
}

}  // namespace
