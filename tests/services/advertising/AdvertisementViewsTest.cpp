/*
 * Follows the launch screens for warning, intro and age gate from the action that opens them to
 * the view they lead to. The fixture adds their actions and scenes to the base flow, with plain
 * views standing at the destinations. A test triggers an action, lets time run and compares
 * ViewKey(). As the gate is only a plain view, CloseGate delivers its result by hand. One further
 * test checks that the sound is given back after a request.
 */
#include "engine/base/DateTime.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/AdvertisementTestService.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateConfiguration.h"

namespace Tavix::Advertisements::Testing {
namespace {

// Spliced into the flow text of the base fixture, so each view named here needs an entry in the
// constructor's list. The gate and the dialog prompt share one popup view.
constexpr const char* kActions = R"(
  <action key="TO_WARNING" view="WARNING"/>
  <action key="TO_INTRO" view="INTRO"/>
  <action key="TO_ADGATE" view="ADGATE"/>
  <action key="GO_TO_MAIN_MENU" view="MENU" queue="true"/>
  <action key="GO_TO_START_AD_LEGAL_MESSAGE" view="LEGAL" queue="true"/>
  <action key="GO_TO_AGE_GATE" view="GATE" popup="true"/>
  <action key="GO_TO_DIALOG_PROMPT" view="GATE" popup="true"/>)";

class AdvertisementViews : public AdvertisementTest {
protected:
    AdvertisementViews()
        : AdvertisementTest(kActions,
                            {{"WARNING", "QZAdvertisementWarningView: {}"},
                             {"INTRO", "AdvertisementIntroView: {m_ActionKey: GO_TO_MAIN_MENU}"},
                             {"MENU", "View: {}"},
                             {"LEGAL", "View: {}"},
                             {"GATE", "View: {}"},
                             {"ADGATE", "AdvertisementAgeGate: {m_MessageBox: ./Box}, children: {Box: {}}"}}) {}

    std::string ViewKey() { return flow->CurrentViewKey(); }

    /// Starts with the launch warning on, leading to that view, and opens it.
    void OpenWarning(std::string_view viewAction) {
        // The documents come before the action, so the settings are there when the view opens.
        // Only the extra text goes through fmt, because the braces of a whole document would be
        // read as placeholders.
        StartWith(
            FrontDocument(fmt::format(R"("AdvertisementWarningEnabled": true, "WarningViewAction": "{}")", viewAction)),
            ServiceDocument(Placement("RoundLoss")));
        flow->TriggerAction("TO_WARNING");
        RunFor(1.0f);
    }

    /// What the gate screen would report as it closes.
    void CloseGate(AgeGate::eResult result) {
        ASSERT_EQ(ViewKey(), "GATE");
        // Taken before the popup closes, since afterwards CurrentView() is another view and the
        // parameter can't be reached through it.
        const auto closed = flow->CurrentView()->GetParameter(AgeGateFlowParameterKeys::CLOSED_ACTION);
        flow->TriggerAction("CLOSE");
        Step(10);
        closed.As<Engine::Action<AgeGate::eResult>>()(result);
        // The actions that lead on are queued in the flow, so they need frames before ViewKey()
        // shows their effect.
        Step(10);
    }
};

TEST_F(AdvertisementViews, TheLaunchWarningWaitsForTheCountryAtMostTenSeconds) {
    country = "XX";
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    flow->TriggerAction("TO_WARNING");
    // Nine seconds are inside the limit of ten, and 9 + 2 = 11 are past it, with the country still
    // unknown.
    RunFor(9.0f);
    EXPECT_EQ(ViewKey(), "WARNING");
    RunFor(2.0f);
    EXPECT_EQ(ViewKey(), "MENU");

    // A known country, or no internet, lets it decide at once.
    flow->TriggerAction("TO_WARNING");
    // Changed after the action but before a frame has run, so the view finds a known country and
    // one second is enough.
    country = "CA";
    RunFor(1.0f);
    EXPECT_EQ(ViewKey(), "MENU");
}

TEST_F(AdvertisementViews, TheGameShowsItsOwnScreenInPlaceOfTheMessageBox) {
    OpenWarning("MESSAGE_BOX");
    EXPECT_EQ(ViewKey(), "LEGAL");
}

TEST_F(AdvertisementViews, APassedGateIsSavedAndMovesOnOnce) {
    OpenWarning("AGE_GATE");
    ASSERT_EQ(ViewKey(), "GATE");
    EXPECT_EQ(flow->CurrentView()->GetParameter(AgeGateFlowParameterKeys::MAX_ATTEMPTS).ToInt(), 1);
    CloseGate(AgeGate::eResult::SUCCESS);
    // The default is false, so only a flag that was really saved passes.
    EXPECT_TRUE(SaveManager::Instance()->Load("PASSED_ADVERTISEMENT_AGEGATE", false));
    EXPECT_EQ(ViewKey(), "MENU");
}

TEST_F(AdvertisementViews, TheGatesOwnConfigurationDecidesWhetherATapAnywhereClosesTheGate) {
    // The front's own value is true, so the false found on the gate below can only come from the
    // gate's configuration.
    EXPECT_TRUE(AdvertisementHelper::FullScreenCloseButtonEnabled());
    // The launch step comes first so that there is a configuration to load the text into.
    AgeGateInitializer::OnApplicationLaunch();
    AgeGateInitializer::Configuration()->LoadFromJsonString(R"({"FullScreenCloseButtonEnabled": false})");
    OpenWarning("AGE_GATE");
    ASSERT_EQ(ViewKey(), "GATE");
    EXPECT_FALSE(flow->CurrentView()->GetParameter(AgeGateFlowParameterKeys::FULL_SCREEN_CLOSE_BUTTON).ToBool());
}

TEST_F(AdvertisementViews, AnAdultWithABirthYearPassesWithoutGateOrMessage) {
    // Saved before the warning opens: a known age of 40 makes the gate unnecessary although
    // AGE_GATE is asked for.
    SaveManager::Instance()->Save("BIRTHYEAR", Engine::DateTime::Now().Year() - 40);
    OpenWarning("AGE_GATE");
    EXPECT_EQ(ViewKey(), "MENU");
}

TEST_F(AdvertisementViews, AGatePassedByAChildShowsTheMessageBeforeMovingOn) {
    OpenWarning("AGE_GATE_MESSAGE_BOX");
    // The birth year is saved while the gate is open, as if entered there. At 8 years the player
    // is still a child, although the gate reports success.
    SaveManager::Instance()->Save("BIRTHYEAR", Engine::DateTime::Now().Year() - 8);
    CloseGate(AgeGate::eResult::SUCCESS);
    // The gate's closing does not move on while the message is due; the legal screen stands in for it here.
    EXPECT_EQ(ViewKey(), "LEGAL");
}

TEST_F(AdvertisementViews, TheIntroMovesOnWhenNothingComesInTime) {
    // The service's own limit of 30 seconds is far off, so the move between 4 and 6 seconds is
    // made by the intro view itself.
    StartWith(FrontDocument(), ServiceDocument(Placement("IntroVideo"), R"("AdHandlerWaitTime": 30)"));
    TheScript().load = Script::Answer::Silent;
    flow->TriggerAction("TO_INTRO");
    RunFor(4.0f);
    EXPECT_EQ(ViewKey(), "INTRO");
    RunFor(2.0f);
    EXPECT_EQ(ViewKey(), "MENU");

    // Where no advertisement can come it does not wait at all.
    Reply("AdvertisementHelper", FrontDocument(R"("Enabled": false)"));
    flow->TriggerAction("TO_INTRO");
    // Half a second is far less than the wait above, so the view can't have waited for an
    // advertisement.
    RunFor(0.5f);
    EXPECT_EQ(ViewKey(), "MENU");
}

TEST_F(AdvertisementViews, ARefusedAdvertisementGivesTheSoundBack) {
    const Engine::Ref<AudioManager> audio = AudioManager::Instance();
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    // RoundLoss can be served and Nowhere has no placement, so the sound must come back after a
    // display as well as after a refusal.
    for (const char* location : {"RoundLoss", "Nowhere"}) {
        // Marks the sound as taken before the request, as the check below confirms; only the
        // outcome of the request can release it.
        audio->OnAdStarted();
        EXPECT_FALSE(audio->ShouldHandleFocusChange());
        AdvertisementHelper::PreloadAdvertisement(location, false);
        AdvertisementHelper::ShowAdvertisement(location, 0.0f);
        Step(10);
        EXPECT_TRUE(audio->ShouldHandleFocusChange()) << location;
    }
}

TEST_F(AdvertisementViews, TheFrameworksBirthYearScreenLetsEveryPlayerPassAtOnce) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    flow->TriggerAction("TO_ADGATE");
    RunFor(1.0f);
    // No birth year was entered and no result was delivered, yet the gate is saved as passed and
    // the flow has moved on within a second.
    EXPECT_TRUE(SaveManager::Instance()->Load("PASSED_ADVERTISEMENT_AGEGATE", false));
    EXPECT_EQ(ViewKey(), "MENU");
}

}  // namespace
}  // namespace Tavix::Advertisements::Testing
