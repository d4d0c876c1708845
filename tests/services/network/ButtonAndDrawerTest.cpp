/*
 * Feeds hand-written JSON documents to the hub button and the cross-promotion drawer and checks
 * the app order, states, scales, telemetry and links that come of them. A shared fixture loads the
 * save and the profile first, then a creatives document with the app codes that the other
 * documents name. Most tests then read a configuration or drive the drawer's singleton directly,
 * with no server reply. Save, telemetry, browser and audio are reached through static calls, so
 * the tests set or count their state before they act. The last ones cover the button's shine
 * effect, a tap whose preload fails, and the resizing of icons.
 */
#include "core/pausing/PauseManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/device/Browser.h"
#include "media/audio/AudioManager.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/network/button/TavixNetworkHubButton.h"
#include "services/network/button/TavixNetworkHubButtonVisuals.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/drawer/CrossPromo.h"
#include "services/network/drawer/CrossPromoItem.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "support/EngineTest.h"

using namespace TavixStudios::TavixNetwork;
using namespace Tavix::CrossPromo;

namespace {

/// A profile and a creatives document that knows the apps that the documents below name.
class NetworkDocumentsTest : public EngineTest {
protected:
    // The save is loaded before the profile and the service. The creatives come last, and are in
    // place before a test reads a document that refers to them.
    NetworkDocumentsTest() {
        SaveManager::Instance()->Load();
        m_Service.LoadProfile();
        m_Service.Initialize("VLK");
        m_Creatives = TavixStudios::Configurations::DynamicConfiguration::Create<TavixNetworkCreativesConfiguration>();
        std::string apps;
        // Adds one entry for each code, with a comma before all but the first. A becomes "A":
        // {"IconURI": [{"URI": "A_icon.png"}], "StoreKey": "key.A"}. A code left out here, such as
        // NOPE, is unknown to the creatives.
        for (const char* code : {"A", "B", "C", "D", "E", "F", "G", "H", "MRB"})
            apps += std::string(apps.empty() ? "" : ",") + "\"" + code + "\": {\"IconURI\": [{\"URI\": \"" + code +
                    "_icon.png\"}], \"StoreKey\": \"key." + code + "\"}";
        m_Creatives->LoadFromJsonString("{\"Creatives\": {" + apps + "}}");
    }
    template <class T>
    Engine::Owned<T> Read(const std::string& json) {
        // A new record for each document, so that no field carries over from one case to the next.
        auto configuration = TavixStudios::Configurations::DynamicConfiguration::Create<T>();
        configuration->LoadFromJsonString(json);
        return configuration;
    }
    // Takes the codes as one string, separated by commas, and puts it into the profile's
    // telemetry. Call it before reading a document whose order depends on the installed apps.
    static void SetInstalled(const std::string& apps) {
        TavixNetworkService::User()->UserTelemetry().ListOfInstalledApps = apps;
    }

    TavixNetworkService m_Service;
    // Held by the fixture for the whole test. The vote test loads another document into this same
    // record.
    Engine::Owned<TavixNetworkCreativesConfiguration> m_Creatives;
};

TEST_F(NetworkDocumentsTest, TheButtonsAppsPutInstalledOnesLastOrDropThemAndAreCut) {
    SetInstalled("B,D");
    // B and D are installed. Of eight apps the six others remain; of four, B and D move to the
    // back in their own order. A limit of 3 is applied after the reordering, which gives A, C, E
    // and not A, B, C. With the reordering switched off the document's order stands.
    const struct {
        const char* json;
        std::vector<std::string> apps;
    } cases[] = {
        {R"({"Apps": ["A","B","C","D","E","F","G","H"]})", {"A", "C", "E", "F", "G", "H"}},
        {R"({"Apps": ["A","B","C","D"]})", {"A", "C", "B", "D"}},
        {R"({"Apps": ["A","B","C","D","E","F","G","H"], "MaxNbIconToShow": 3})", {"A", "C", "E"}},
        {R"({"Apps": ["A","B","C","D"], "ReprioritizeInstalledApps": false})", {"A", "B", "C", "D"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Read<TavixNetworkHubButtonConfiguration>(test.json)->Apps(), test.apps) << test.json;
    }
}

TEST_F(NetworkDocumentsTest, AButtonLocationNeedsAnObjectAndReadsItsOffsetInvariantly) {
    const auto bare = Read<TavixNetworkHubButtonConfiguration>(R"({"Apps": ["A"]})");
    ASSERT_TRUE(bare->Locations());
    // Without a "Locations" entry the node exists but is empty. That differs from a null node,
    // which throws, as checked at the end of this test.
    EXPECT_TRUE(TavixNetworkHubButtonConfiguration::GetLocationEntries(bare->Locations()).empty());
    EXPECT_EQ(bare->ComplexAnimations().front().Name, "Blurb_Wave");

    const auto full = Read<TavixNetworkHubButtonConfiguration>(R"({"Apps": ["A"], "FetchFromServerInHours": 0,
        "Locations": {"MainMenu": {"EnabledForPaidUser": true, "AppCycleTimeInSecs": "7", "ButtonOffsetPercentage": "2.5,-10",
                                   "ButtonTypes": ["Simple", "Complex"]}, "InGame": 3}})");
    const auto entries = TavixNetworkHubButtonConfiguration::GetLocationEntries(full->Locations());
    // "InGame" holds the number 3 instead of an object and is passed over without spoiling its
    // neighbour.
    ASSERT_EQ(entries.size(), 1u);
    const auto& menu = entries.at("MainMenu");
    EXPECT_TRUE(menu.EnabledForPaidUser);
    EXPECT_FALSE(menu.EnabledForFreeUser);
    // The document gives this number as the text "7", and it is still read as an integer.
    EXPECT_EQ(menu.AppCycleTimeInSecs, 7);
    // The comma parts x from y and the point marks the decimals, so "2.5,-10" becomes 2.5 and -10.
    EXPECT_EQ(menu.OffsetPercentage(), Engine::Vector2(2.5f, -10.0f));
    // The document says 0 hours, which is raised to 1.
    EXPECT_EQ(full->FetchFromServerInHours(), 1);
    EXPECT_THROW(TavixNetworkHubButtonConfiguration::GetLocationEntries(nullptr), Engine::ArgumentNull);
    EXPECT_THROW(TavixNetworkHubButtonConfiguration::GetRemoteTextureUris(nullptr, "", ""), Engine::ArgumentNull);
}

TEST_F(NetworkDocumentsTest, TheDrawersRotationStartsWhereItWasSavedAndPinsItsApp) {
    // Saved before the document is read, so that the rotation finds it. Positions count from 0, so
    // 5 is F, and the order wraps round from G to A.
    SaveManager::Instance()->Save(CrossPromoConfiguration::APP_POSITION_SAVE_KEY, 5);
    const auto resumed =
        Read<CrossPromoConfiguration>(R"({"CycleType": "ResumeCycle", "AppDetails": ["A","B","C","D","E","F","G"]})");
    std::vector<std::string> order;
    for (const auto& [code, app] : resumed->AppDetails()) order.push_back(code);
    EXPECT_EQ(order, (std::vector<std::string>{"F", "G", "A", "B", "C", "D", "E"}));
    resumed->SaveAppCycleSettings();
    // Saving moves the start on by one, from 5 to 6, so the next resumed cycle would begin with G.
    EXPECT_EQ(SaveManager::Instance()->Load(CrossPromoConfiguration::APP_POSITION_SAVE_KEY, 0), 6);

    const auto orderOf = [this](const std::string& json) {
        std::vector<std::string> codes;
        for (const auto& [code, app] : Read<CrossPromoConfiguration>(json)->AppDetails()) codes.push_back(code);
        return codes;
    };
    // These documents name no cycle type and begin with their first app, although position 6 is
    // still saved. MRB is pinned to the fifth place, or to the last one if there are fewer apps.
    EXPECT_EQ(orderOf(R"({"AppDetails": ["MRB","A","B"]})"), (std::vector<std::string>{"A", "B", "MRB"}));
    EXPECT_EQ(orderOf(R"({"AppDetails": ["MRB","A","B","C","D","E","F","G"]})"),
              (std::vector<std::string>{"A", "B", "C", "D", "MRB", "E", "F", "G"}));
    // The limit is met by A and B, so nothing after them appears in the list.
    EXPECT_EQ(orderOf(R"({"AppDetails": ["A","B","NOPE","C","D","E"], "MaxNbIconToShow": 2})"),
              (std::vector<std::string>{"A", "B"}));
}

TEST_F(NetworkDocumentsTest, TheDrawersStartRuleHidesClosesOrOpensByTheCount) {
    const auto drawer = CrossPromoDrawer::Instance();
    const auto controller = drawer->Controller();
    ASSERT_TRUE(controller);
    using State = CrossPromoController::eState;
    // Below hiddenUntil even the tray button is hidden; below closedUntil the drawer stays closed
    // with its button. From there it opens at every frequency-th count: with closedUntil 3 and
    // frequency 2 it opens at 3 and 5 but not at 4. A frequency of 0 leaves it closed.
    const struct {
        int count, closedUntil, hiddenUntil, frequency;
        State before, after;
    } cases[] = {
        {1, 0, 2, 1, State::SHOW, State::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON},
        {2, 0, 2, 1, State::HIDE_WITH_TRAY_BUTTON, State::SHOW},
        {2, 3, 1, 2, State::SHOW, State::HIDE_WITH_TRAY_BUTTON},
        {3, 3, 1, 2, State::HIDE_WITH_TRAY_BUTTON, State::SHOW},
        {5, 3, 1, 2, State::HIDE_WITH_TRAY_BUTTON, State::SHOW},
        {4, 3, 1, 2, State::HIDE_WITH_TRAY_BUTTON, State::HIDE_WITH_TRAY_BUTTON},
        {4, 0, 0, 0, State::HIDE_WITH_TRAY_BUTTON, State::HIDE_WITH_TRAY_BUTTON},
    };
    for (const auto& test : cases) {
        // The controller keeps its state between rows, so each row sets its own. Where a change is
        // expected, the state before differs from the one after.
        controller->ChangeState(test.before);
        controller->EvaluateStartState(true, test.count, test.closedUntil, test.hiddenUntil, test.frequency);
        EXPECT_EQ(controller->CurrentState(), test.after) << test.count << " " << test.closedUntil;
    }
    controller->ChangeState(State::HIDE_WITH_TRAY_BUTTON);
    // The same numbers opened the drawer in the second row. With false as the first argument they
    // leave the state alone.
    controller->EvaluateStartState(false, 2, 0, 2, 1);
    EXPECT_EQ(controller->CurrentState(), State::HIDE_WITH_TRAY_BUTTON);
}

TEST_F(NetworkDocumentsTest, TheDrawersCountersWrapBeforeTheLargestNumber) {
    // One below the largest signed 32-bit number. The next step gives 0 and not 2147483647, and
    // the following 1 shows that the 0 was saved as well.
    SaveManager::Instance()->Save("SomeCounter", 2147483646);
    EXPECT_EQ(CrossPromoDrawer::IncrementAndSaveCounter("SomeCounter"), 0);
    EXPECT_EQ(CrossPromoDrawer::IncrementAndSaveCounter("SomeCounter"), 1);
}

TEST_F(NetworkDocumentsTest, AnEnablingBeforeTheFirstReplyDisablesWithoutTouchingTheTray) {
    // Offline no reply comes: the drawer has no visuals yet, and neither enabling nor disabling may reach them.
    const auto drawer = CrossPromoDrawer::Instance();
    drawer->Enable("LandingPage");
    Step();
    // The test does not disable the drawer itself, yet one step after the enabling the instance is
    // gone.
    EXPECT_TRUE(CrossPromoDrawer::IsInstanceNull());
}

TEST_F(NetworkDocumentsTest, ATapOnAGameToComeOnlyAsksTheVoteAndAnotherOpensItsPage) {
    // Replaces the fixture's creatives. V alone carries the flag that asks for the player's
    // interest, so the two taps differ in their app as well as in the gate.
    m_Creatives->LoadFromJsonString(R"({"Creatives": {
        "V": {"IconURI": [{"URI": "V_icon.png"}], "StoreKey": "key.V", "CheckUserInterest": true},
        "A": {"IconURI": [{"URI": "A_icon.png"}], "StoreKey": "key.A"}}})");
    const auto drawer = CrossPromoDrawer::Instance();
    // Writes the drawer's document, builds one item for the app and calls the button's response
    // directly, so no touch input is involved.
    const auto tap = [&](const std::string& code, bool gate) {
        drawer->Configuration()->LoadFromJsonString(std::string(R"({"AppDetails": ["V", "A"], "ShowAgeGate": )") +
                                                    (gate ? "true" : "false") + "}");
        const auto item = Make<CrossPromoItem>("extends: Prefabs/CrossPromoScrollDataItem");
        item->ParentScrollDataItem()->SetItemId(code);
        item->SetStore("key." + code);  // as the controller does once the creatives are in
        item->Button()->ButtonFiredResponse();
    };
    // The list of opened links may already hold entries from before, so the test compares its
    // length and looks only at the last link.
    const std::size_t linksBefore = Engine::Browser::Opened().size();
    tap("V", true);
    // The vote takes the place of the page: no exit gate is asked for, and no page opens.
    EXPECT_NE(AgeGateTelemetry::GetProperty(AgeGateTelemetry::EntryPoint), "Drawer");
    EXPECT_EQ(Engine::Browser::Opened().size(), linksBefore);

    // The gate is off here, so the page opens within the tap itself and can be checked at once.
    tap("A", false);
    ASSERT_EQ(Engine::Browser::Opened().size(), linksBefore + 1);
    EXPECT_THAT(Engine::Browser::Opened().back(), testing::HasSubstr("key.A"));
    EXPECT_THAT(Engine::Browser::Opened().back(), testing::HasSubstr("utm_medium=Ico"));
    EXPECT_THAT(Engine::Browser::Opened().back(), testing::HasSubstr("utm_source=Drawer"));
}

TEST_F(NetworkDocumentsTest, TheTraysTabsScaleWithTheScreensShapeAgainstItsTarget) {
    const auto drawer = CrossPromoDrawer::Instance();
    const auto ui = drawer->Controller()->GetComponent<CrossPromoUI>();
    Step();  // the visuals take their authored sizes as they start
    const auto tabs = ui->GetTransform()->Find("BottomAnchor/Root/TopButtons");
    ASSERT_TRUE(tabs);
    std::vector<float> scales;
    ui->TrayScaleChange.Add(ui, [&scales](float scale) { scales.push_back(scale); });
    // The scale is the scaler times the screen's height over width, divided by the target. 960 /
    // 540 is 1.777778, so a target of 1.333333 gives 1.333333, and a scaler of 0.5 with a matching
    // target gives 0.5.
    const struct {
        const char* document;
        float scale;  // on the 540 x 960 screen of the tests
    } cases[] = {{R"({"TrayScaler": 1, "TrayTargetAspectRatio": 1.777778})", 1.0f},
                 {R"({"TrayScaler": 1, "TrayTargetAspectRatio": 1.333333})", 1.333333f},
                 {R"({"TrayScaler": 0.5, "TrayTargetAspectRatio": 1.777778})", 0.5f}};
    for (const auto& test : cases) {
        drawer->Configuration()->LoadFromJsonString(test.document);
        ui->UpdateTrayScale(*drawer->Configuration());
        EXPECT_NEAR(tabs->LocalScale().x, test.scale, 1e-4f) << test.document;
        // The inverse has to follow each change: for the second row it is 0.75, for the third 2.
        EXPECT_NEAR(ui->InverseTrayScaler(), 1.0f / test.scale, 1e-4f) << test.document;
    }
    // A scaler of 0 turns scaling off: nothing changes, and no scale is announced.
    drawer->Configuration()->LoadFromJsonString(R"({"TrayScaler": 0})");
    ui->UpdateTrayScale(*drawer->Configuration());
    // 0.5 is what the last row left behind, and the three announcements are those of the three
    // rows.
    EXPECT_NEAR(tabs->LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(scales.size(), 3u);
}

TEST_F(NetworkDocumentsTest, TheTraysTimeOpenAddsUpInWholeSecondsOverItsOpenings) {
    const auto ui = CrossPromoDrawer::Instance()->Controller()->GetComponent<CrossPromoUI>();
    Step();
    std::vector<int> opened;
    ui->TrayOpened.Add(ui, [&opened] { opened.push_back(1); });
    // The two openings last 5.6 seconds together and are reported as 5, not rounded up to 6. The
    // second must add to the first and not replace it.
    for (const float seconds : {3.4f, 2.2f}) {
        ui->Show();
        ui->Show();  // an open tray does not open again
        RunFor(seconds);
        ui->Hide(true, false, true);
    }
    // Show is called four times, but only the two calls that find the tray closed are announced.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(DrawerUserActivity::GetTelemetry(DrawerUserActivity::Duration), "5");
    EXPECT_EQ(DrawerUserActivity::GetTelemetry(DrawerUserActivity::DrawerDisplayed), "true");
}

TEST_F(NetworkDocumentsTest, ALandingPageClosedWithoutTheTrayReportsItsDefaults) {
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, "LandingPage");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, "A,B");
    DrawerUserActivity::CloseTNLandingPage();
    EXPECT_EQ(DrawerUserActivity::GetTelemetry(DrawerUserActivity::DrawerDisplayed), "");  // emptied after the summary

    DrawerUserActivity::IconTapped("A", "A_icon.png");
    DrawerUserActivity::IconTapped("B", "B_icon.png");
    DrawerUserActivity::AddDrawerAppTappedPosition(1);
    DrawerUserActivity::AddDrawerAppTappedPosition(2);
    SetInstalled("AB");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppName, "B");
    // Opening the prompt works out the installed flag from the app's name and the list of
    // installed apps, so both are set before it.
    DrawerUserActivity::OpenTNPromptDrawer();
    EXPECT_EQ(DrawerUserActivity::GetTelemetry(DrawerUserActivity::AppCurrentlyInstalled), "true");
    // The tapped positions are gathered one by one, and this call joins them with commas in the
    // order of the taps.
    DrawerUserActivity::SetDrawerAppsTappedPosition();
    EXPECT_EQ(DrawerUserActivity::GetTelemetry(DrawerUserActivity::POSITION_GAME_TAPPED), "1,2");
}

TEST_F(NetworkDocumentsTest, AHubVisitFromTheButtonStillsTheGameAndGivesTheSoundBackAsThePlayerSetIt) {
    using TavixStudios::Settings::Configurations::UserPreferences;
    const auto manager = TavixNetworkHubButtonManager::Instance();
    const auto audio = AudioManager::Instance();
    const auto pause = PauseManager::Instance();
    // Runs once with the game going and once with it paused beforehand, because the end of the
    // visit must resume only what the visit itself paused.
    for (const bool wasPaused : {false, true}) {
        if (wasPaused) pause->Pause();
        manager->Pause(true);
        EXPECT_TRUE(pause->IsPaused());
        EXPECT_TRUE(audio->IsMusicMuted() && audio->IsSFXMuted());
        EXPECT_FALSE(audio->IsVOEnabled());
        manager->Pause(false);
        EXPECT_EQ(pause->IsPaused(), wasPaused);  // a game paused before stays paused
        // The sound is compared with the player's preferences. Music and effects report being
        // muted and voice reports being enabled, hence the negation on the first two alone.
        EXPECT_EQ(audio->IsMusicMuted(), !UserPreferences::MusicEnabled());
        EXPECT_EQ(audio->IsSFXMuted(), !UserPreferences::SoundEffectsEnabled());
        EXPECT_EQ(audio->IsVOEnabled(), UserPreferences::VoiceoversEnabled());
        // Ends the pause that the second round keeps on purpose, so that the test does not leave
        // the game paused.
        pause->Resume();
    }
}

// Needs the engine alone, without the profile and the creatives that NetworkDocumentsTest loads.
class HubButtonEffectTest : public EngineTest {};

TEST_F(HubButtonEffectTest, TheShineSwitchesTheIconOnceAlsoWhenALongFrameStepsOverItsStretch) {
    // The shine switches while its band crosses 1.1 to 1.2 of its 0 to 2 sweep; a slow frame can jump past that.
    for (const double frame : {1.0 / 60.0, 0.2}) {
        const auto shine = Make<TavixNetworkHubButtonUIShine>(R"(
extends: Prefabs/TavixNetworkHubButton/Button
with: {y: 0}
children:
  Container/Slide/Button:
    TavixNetworkHubButton: {m_TavixNetworkHubButtonUIEffect: .}
    TavixNetworkHubButtonUIShine: {m_Renderer: ./Size/Icon, m_ShiningTime: 0.5}
)");
        const auto button = shine->GetGameObject()->GetComponent<TavixNetworkHubButton>();
        int switches = 0;
        const auto owner = std::make_shared<int>();
        // Other status changes may come through the same handler, so only the icon switch is
        // counted.
        button->Service().onHubButtonStatusChanged = {owner, [&](eTavixNetworkHubButtonStatus status) {
                                                          if (status == eTavixNetworkHubButtonStatus::SWITCH_ICON)
                                                              ++switches;
                                                      }};
        // The frame length is set before the effect starts, so that the whole sweep runs at this
        // rate.
        Clock().SetFrameSeconds(frame);
        shine->StartEffect();
        RunFor(1.0f);
        // At 60 frames a second several frames can fall within the stretch, so at least one switch
        // is asked for. The slow frame must give exactly one.
        EXPECT_GE(switches, 1) << frame;
        if (frame > 0.1) {
            EXPECT_EQ(switches, 1);
        }
        // The run lasts twice the shining time, and the sweep must stop exactly at its end however
        // long the frames are.
        EXPECT_FLOAT_EQ(shine->ShineLerp(), 2.0f);
    }
}

TEST_F(NetworkDocumentsTest, ATapWhosePreloadFailedOpensNoHubAtALaterPreload) {
    // Reports the network as reachable by hand, in the text form that the callback takes.
    TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
    const auto manager = TavixNetworkHubButtonManager::Instance();
    manager->Initialize(false);
    manager->ShowHubButton("MainMenu");
    int taps = 0, openings = 0;
    const auto owner = std::make_shared<int>();
    manager->OnTavixNetworkHubButtonTapped.Add(owner, [&] { ++taps; });
    manager->OnTavixNetworkHubButtonOpening.Add(owner, [&] { ++openings; });

    // No promotions are running here, so the tap's preload fails at once. Neither another placement's preload nor a
    // later one of this button's own may then open the hub unasked.
    manager->OpenTavixNetworkHub();
    // The results are raised by hand. The first names another placement; the second names this
    // button's own, made of its location "MainMenu" and "HubButton".
    auto& preloads = Tavix::Advertisements::AdvertisementHelper::OnPreloadResult();
    preloads(true, "InGameHubButton");
    preloads(true, "MainMenuHubButton");
    // The tap itself is still announced once, so the missing opening is not due to a tap that went
    // unheard.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(openings, 0);
}

TEST(HubButtonTextures, ABicubicResizeToTheSameSizeKeepsAFlatPictureAndNeedsOne) {
    // In a picture of one colour each sample blends equal values, so a resize has to give back
    // exactly that colour, alpha included.
    Engine::Image flat(2, 2, {200, 100, 50, 255});
    const Engine::Image same =
        TavixStudios::TavixNetwork::Textures::BicubicTexture2DProcessor::SampleBicubic(&flat, {2.0f, 2.0f});
    ASSERT_EQ(same.Width(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(same.GetPixel(x, y), flat.GetPixel(x, y));
    Engine::Image wide(4, 2, {10, 20, 30, 255});
    wide.SetPixel(3, 1, {250, 250, 250, 255});
    Tavix::CrossPromo::Textures::BicubicTexture2DProcessor drawer;
    // The drawer's processor takes its target size beforehand and keeps it, while the button's
    // gets the size with each call.
    drawer.SetSize({4.0f, 2.0f});
    EXPECT_EQ(drawer.Process(&wide).Width(), 4);
    EXPECT_THROW(drawer.Process(nullptr), Engine::ArgumentNull);
}

}  // namespace
