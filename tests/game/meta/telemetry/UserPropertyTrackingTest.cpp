#include "game/meta/telemetry/UserPropertyTracking.h"

#include "engine/device/Platform.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

namespace {

std::string Property(std::string_view key) {
    return TelemetryServiceManager::GetUserProperty(key).value_or("(none)");
}

using UserPropertyTrackingTest = EngineTest;

TEST_F(UserPropertyTrackingTest, ARunThatReachesItsBossKeepsItsOwnLength) {
    UserPropertyTracking& tracker = *UserPropertyTracking::Instance();
    tracker.RunStarted();
    RunFor(60.0f);
    tracker.BossFightStarted("Whirrel", "ZARVO", 1);
    EXPECT_EQ(Property("Whirrel"), "ZARVO.2");
    RunFor(20.0f);
    tracker.BossFightEnded("Whirrel");
    tracker.RunEnded("Whirrel");
    tracker.RewardGiven("Whirrel", 100, 3);

    tracker.RunStarted();
    RunFor(40.0f);
    tracker.RunEnded("Whirrel");
    tracker.RewardGiven("Whirrel", 300, 1);

    EXPECT_EQ(Property("Whirrel.totalfights"), "1");
    EXPECT_NEAR(std::stof(Property("Whirrel.avgfightlength")), 20.0f, 0.5f);
    EXPECT_EQ(Property("Whirrel.totalruns"), "2");
    EXPECT_NEAR(std::stof(Property("Whirrel.avgrunlength")), 60.0f, 0.5f);  // (80 + 40) / 2
    EXPECT_EQ(Property("Whirrel.avgsoftcurrency"), "200.0");
    EXPECT_EQ(Property("Whirrel.avghardcurrency"), "2.0");

    // A reward for a boss whose run was never counted is an average of one run, not a division by none.
    tracker.RewardGiven("Kestrel", 50, 0);
    EXPECT_EQ(Property("Kestrel.avgsoftcurrency"), "50.0");
}

TEST_F(UserPropertyTrackingTest, FuelRunOutsCountPerDayWhateverTheStoredDateSays) {
    struct Case {
        const char* stored;  // under "fuel.empty.timestamp", with 5 run-outs that day
        const char* locale;
        int expected;
    };
    const Case cases[] = {
        {"", "en-US", 1},            // the first ever
        {"not a date", "en-US", 1},  // damaged
        {"12/31/1999", "de-DE", 1},  // written in another language
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        Engine::Platform::Current().systemLocale = each.locale;
        SaveManager::Instance()->Save("fuel.empty.timestamp", std::string_view(each.stored));
        SaveManager::Instance()->Save("fuel.empty", 5);
        SaveManager::Instance()->Save();
        Restart();  // the tracker reads the saved day when it starts
        UserPropertyTracking::Instance()->FuelDepleted();
        EXPECT_EQ(Property("fuel.empty"), std::to_string(each.expected));
    }
    // The same day, in the language it was written in, goes on counting; a day later starts again.
    UserPropertyTracking::Instance()->FuelDepleted();
    EXPECT_EQ(Property("fuel.empty"), "2");
    Clock().Advance(24 * 3600);
    UserPropertyTracking::Instance()->FuelDepleted();
    EXPECT_EQ(Property("fuel.empty"), "1");
}

}  // namespace
