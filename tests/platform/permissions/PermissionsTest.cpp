/*
 * Checks the permission statuses, the storage-permission screen and the expansion-file downloader
 * without a device. The screen tests first fix the system's answer, then load the screen's scene,
 * and from there press popup buttons and let engine time run, so their expectations depend on the
 * steps before them. SaveManager is the shared state: one test reads back what the code stored,
 * another stores a value beforehand to start the screen at a later stage.
 */
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "host/native/NativePopups.h"
#include "persistence/save/SaveManager.h"
#include "platform/permissions/Permissions.h"
#include "support/EngineTest.h"

using namespace Tavix::Permissions;
using Engine::List;
using Engine::Value;

namespace {

class PermissionsTest : public EngineTest {
protected:
    /// The player's answer to the storage permission, as the system keeps it.
    void Grant(bool isGranted) {
        // The lambda copies isGranted because it is called after Grant returns. A second Grant in
        // the same test changes the answer while the screen is running.
        Engine::NativeBridge::Override(Permissions::JAVA_CLASS, "AreRequiredPermissionsGranted",
                                       [isGranted](const List&) { return Value(isGranted); });
    }
    // Call Grant first, since the screen may put up its popup during the load. Launcher is
    // registered too because m_TargetedView names it, and finding its Launched object shows that
    // the screen has moved on.
    Engine::Ref<OBBDownloaderView> StartScreen() {
        AddContent("Scenes/Launcher", "children: {Launched: {}}");
        AddContent("Scenes/Storage", "children: {Storage: {OBBDownloaderView: {m_TargetedView: Launcher}}}");
        Engine::SceneManager::LoadSceneNow("Storage");
        return Engine::GameObject::Find("Storage")->GetComponent<OBBDownloaderView>();
    }
    // front() on an empty queue is undefined, so assert the queue's size before calling this.
    const Host::NativePopups::Popup& Popup() { return Host::NativePopups::Waiting().front(); }
};

TEST_F(PermissionsTest, TheDesktopGrantsStorageAndKeepsTheGamesOwnStatus) {
    EXPECT_EQ(Permissions::GetDeviceStatus(eMediaType::STORAGE), eStatusType::GRANTED);
    EXPECT_EQ(Permissions::GetDeviceStatus(eMediaType::CAMERA), eStatusType::UNKNOWN);
    EXPECT_EQ(Permissions::GetTavixStatus(eMediaType::MIC), eStatusType::UNKNOWN);
    Permissions::SetTavixStatus(eMediaType::MIC, eStatusType::DENIED);
    // The status is stored as an integer, 2 for DENIED. The default of 0 makes a missing key fail
    // here.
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
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(SaveManager::Instance()->Load(std::string(OBBDownloaderView::INITIAL_EXPLANATION_KEY), true));
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);  // refused: the player is told why
    Host::NativePopups::Press(0);
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_THAT(Popup().message, testing::HasSubstr("go to the application settings"));

    // No button is pressed from here on: the settings message is still waiting, and the screen has
    // to notice the new answer by itself.
    Grant(true);  // granted in the system's settings
    ASSERT_TRUE(RunUntil([] { return bool(Engine::GameObject::Find("Launched")); }));
    Step();
    EXPECT_FALSE(Engine::GameObject::Find("Storage"));
}

TEST_F(PermissionsTest, ASecondRefusalAfterTheSettingsMessageQuits) {
    Grant(false);
    // With the explanation marked as seen, the first popup is already the settings message, which
    // otherwise takes two presses to reach.
    SaveManager::Instance()->Save(std::string(OBBDownloaderView::INITIAL_EXPLANATION_KEY), false);
    StartScreen();
    RunFor(0.5f);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_THAT(Popup().message, testing::HasSubstr("go to the application settings"));
    Host::NativePopups::Press(0);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(PermissionsTest, TheScreensTextsFollowTheSystemsLanguage) {
    // Chinese is told apart by region, fr_CA gets the French text, a bare "nl" is enough, and an
    // unknown locale falls back to English.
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
    // The outcome is reported in a later step, not inside DownloadOBB.
    EXPECT_TRUE(outcomes.empty());
    Step(2);
    EXPECT_THAT(outcomes, testing::ElementsAre("done"));
    // The failure code comes in as text and reaches the callback as a name: "2" becomes
    // "FETCHING_URL".
    downloader->DownloadFailed("2");
    EXPECT_EQ(outcomes.back(), "FETCHING_URL");
    EXPECT_THAT(*downloader->GetExpansionFilePath(),
                testing::EndsWith("/Android/obb/" + Engine::Application::Identifier()));
}

}  // namespace
