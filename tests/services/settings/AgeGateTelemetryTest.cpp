/*
 * Checks what the age gate reports to telemetry: the names of the events and the values of the
 * properties kept beside them. The properties are reached through static functions and outlive a
 * single challenge, so the fixture clears them before each test. Event names are collected in
 * order by a listener, while property values are read back directly.
 */
#include "persistence/clock/ValidatedTime.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/network/core/TavixNetwork.h"
#include "services/settings/agegate/AgeGateChallenge.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace TavixStudios::TavixNetwork;

namespace {

class AgeGateTelemetryTest : public EngineTest {
protected:
    AgeGateTelemetryTest() {
        // Subscribes before telemetry is initialised, so events raised by the initialisation would
        // be recorded too. The members the listener uses have initialisers and exist before this
        // body runs.
        TavixTelemetry::EventReported().Add(
            m_Owner, [this](const std::string& name, std::string_view) { m_Events.push_back(name); });
        TavixTelemetry::Initialize();
        ValidatedTime::PrewarmInstance();
        AgeGateTelemetry::ClearAgeGateTelemetry();
    }
    std::shared_ptr<int> m_Owner = std::make_shared<int>();
    std::vector<std::string> m_Events;
};

TEST_F(AgeGateTelemetryTest, EveryTestedAnswerIsReportedWithItsCountAndResult) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, "Settings");
    SequenceChallenge challenge;
    challenge.SetAnswer("1234");
    // Three digits against a four-digit answer are not tested, so there is no event and no attempt
    // is counted. The two full-length answers below bring the count to "2".
    challenge.Attempt("123", nullptr);
    EXPECT_THAT(m_Events, testing::IsEmpty());
    challenge.Attempt("1235", nullptr);
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AttemptResult), "Failed");
    challenge.Attempt("1234", nullptr);
    EXPECT_THAT(m_Events, testing::ElementsAre("AttemptGate", "AttemptGate"));
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::Attempts), "2");
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AttemptResult), "Succeed");
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::GateType), "Sequence");
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AppCurrentlyInstalled), "N/A");

    // With the properties cleared no app name is set, and the attempt fills in "NotCrossPromo" and
    // "false" by itself.
    AgeGateTelemetry::ClearAgeGateTelemetry();
    AgeGateTelemetry::AttemptAgeGate();
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AppName), "NotCrossPromo");
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AppCurrentlyInstalled), "false");
}

TEST_F(AgeGateTelemetryTest, AnAppCountsAsInstalledOnlyByItsExactName) {
    TavixNetworkService service;
    service.LoadProfile();
    service.Initialize("VLK");
    // Names are compared whole, without trimming: "b" is found in "a,b,c", but " b" and the empty
    // name are not.
    TavixNetworkService::User()->UserTelemetry().ListOfInstalledApps = "a,b,c";
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled("b"), "true");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled(" b"), "false");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled(""), "false");
    // The name has to be set first, since opening the exit gate works out the installed flag from
    // it.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, "c");
    AgeGateTelemetry::OpenExitGate();
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::AppCurrentlyInstalled), "true");
    EXPECT_THAT(m_Events, testing::Contains("OpenExitGate"));
}

TEST_F(AgeGateTelemetryTest, OlderResultEventsNameTheResultAndTheMixedGateIsReportedOnce) {
    TelemetryEvents::LogResult("AgeGateView", "SETTINGS", AgeGate::eChallengeType::AGE, AgeGate::eResult::CANCELLED, 1,
                               "DRAWER");
    TelemetryEvents::LogResult("Store", "", AgeGate::eChallengeType::AGE, AgeGate::eResult::SUCCESS, 0, "");
    // The expected name follows the player's current age state, so the test holds for either.
    const std::string mixed = Tavix::Advertisements::AdvertisementHelper::IsUnderage() ? "UnderAge" : "OverAge";
    EXPECT_THAT(m_Events, testing::ElementsAre("DRAWER.AgeGate.AGE.Closed", "AgeGate", "MixedGate." + mixed,
                                               "MixedGate", "AgeGate.AGE.Success", "Store"));

    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPoint, "Reward");
    // Opened and closed with no time run and no answer given, hence a duration and an attempt
    // count of "0".
    AgeGateTelemetry::OpenGate();
    AgeGateTelemetry::CloseGate();
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::Duration), "0");
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::Attempts), "0");
    // Events from the results logged above are still in the list, so only the presence of these
    // two is checked.
    EXPECT_THAT(m_Events, testing::IsSupersetOf({"OpenGate", "CloseGate"}));
}

}  // namespace
