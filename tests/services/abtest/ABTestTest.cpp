/*
 * Checks how the A/B tests decide whether a player is new, which depends on the install count in
 * the network profile. Start loads that profile first and then starts the A/B tests, so a saved
 * profile must be in place before it is called.
 */
#include "persistence/clock/ValidatedTime.h"
#include "persistence/json/JsonConvert.h"
#include "persistence/save/SaveManager.h"
#include "services/abtest/ABTest.h"
#include "services/network/core/TavixNetwork.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"

namespace Tavix::ABTest {
namespace {

using TavixStudios::TavixNetwork::TavixNetworkService;
using TavixStudios::TavixNetwork::TavixNetworkTracking;

class ABTestTest : public EngineTest {
protected:
    ABTestTest() {
        TavixTelemetry::Initialize();
        ValidatedTime::PrewarmInstance();
    }

    /// The maker network's profile, which starts before the A/B tests, then the A/B tests.
    static void Start() {
        TavixNetworkService service;
        service.LoadProfile();
        service.Initialize("VLK");
        ABTest::Initialize();
    }
};

TEST_F(ABTestTest, APlayerIsNewUntilTheProfileHasCountedASecondInstall) {
    Start();
    EXPECT_TRUE(ABTest::Configuration()->IsUserNew());
}

TEST_F(ABTestTest, AReinstalledPlayerIsNotNewAndThatIsKept) {
    TavixNetworkTracking restored = TavixNetworkTracking::Created();
    // One install is already on record, so this start counts as the second.
    restored.TotalNbInstall = 1;
    SaveManager::Instance()->Save("TavixNetwork",
                                  std::string_view(TavixStudios::JsonUtilities::JsonConvert::Serialize(restored)));
    Start();
    EXPECT_FALSE(ABTest::Configuration()->IsUserNew());
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(SaveManager::Instance()->Load("ABTestIsUserNew", true));
}

}  // namespace
}  // namespace Tavix::ABTest
