/*
 * Counts game loops across simulated sessions to find when the rating prompt appears, then checks
 * how store addresses and queries are built. Restart ends a session but keeps saved values, so
 * lifetime loops and the rated flag carry over while the session count begins again. Connectivity
 * is set anew after each restart.
 */
#include "core/web/TavixInternetReachability.h"
#include "persistence/save/SaveManager.h"
#include "services/settings/rating/AppDistributionPlatform.h"
#include "services/settings/rating/RateThisAppConfiguration.h"
#include "services/settings/rating/RateThisAppManager.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RateThisApp : public EngineTest {
protected:
    static void SetOnline(bool isOnline) {
        // The callback takes the state as text, not as a bool.
        TavixInternetReachability::Instance()->InternetIsReachableCallback(isOnline ? "true" : "false");
    }
    /// Which of that many loops showed the prompt, counting from 1.
    static std::vector<int> PromptedLoops(int loops) {
        std::vector<int> prompted;
        for (int loop = 1; loop <= loops; ++loop) {
            // Each call also counts one completed loop, whether or not the prompt appears.
            if (RateThisAppManager::Instance()->TriggerPopup()) prompted.push_back(loop);
        }
        return prompted;
    }
};

TEST_F(RateThisApp, AsksOncePerSessionAfterEnoughLoopsUntilRated) {
    SetOnline(true);
    // The lifetime minimum is 6, so loop 6 prompts; loops 7 and 8 stay silent because this session
    // has already asked.
    EXPECT_THAT(PromptedLoops(8), testing::ElementsAre(6));
    EXPECT_EQ(RateThisAppManager::GameLoopsCompletedLifetime(), 8);

    Restart();
    SetOnline(true);
    EXPECT_THAT(PromptedLoops(3), testing::ElementsAre(2)) << "a new session needs two loops again";

    Restart();
    SetOnline(false);
    // The two offline loops still count, so the first loop after going online prompts at once.
    EXPECT_THAT(PromptedLoops(2), testing::IsEmpty()) << "offline";
    SetOnline(true);
    EXPECT_THAT(PromptedLoops(1), testing::ElementsAre(1));

    Restart();
    SetOnline(true);
    RateThisAppManager::SetIsAppRated(true);
    EXPECT_THAT(PromptedLoops(4), testing::IsEmpty());
    EXPECT_EQ(RateThisAppManager::Instance()->GameLoopsCompletedThisSession(), 4) << "loops still count";
}

TEST_F(RateThisApp, StorePagesAreBuiltFromTheConfiguredAddress) {
    const auto config = Create<RateThisAppConfiguration>();
    EXPECT_EQ(config->Url(), "https://play.google.com/store/apps/details");
    config->LoadFromJsonString(R"({"Url": {"GOOGLEPLAY": "https://store.example/app?x=1", "DEFAULT": "d"}})");
    // The platform's own entry wins over DEFAULT, and the query after the question mark is cut
    // off.
    EXPECT_EQ(config->Url(), "https://store.example/app");
    EXPECT_EQ(config->MinLoopsLifetime(), 6);

    using Parameters = AppDistributionPlatform::Parameters;
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(Parameters{{"id", "com.example.game"}}), "?id=com.example.game");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(Parameters{}), "");
    // Missing parameters give no string at all, unlike an empty table, which gives an empty
    // string.
    EXPECT_FALSE(AppDistributionPlatform::ToQueryString(std::nullopt));
    // The number in the JSON is returned as text; an empty result list gives an empty string.
    EXPECT_EQ(AppleAppStore::FindTrackId(R"({"results": [{"trackId":12345, "trackName": "x"}]})"), "12345");
    EXPECT_EQ(AppleAppStore::FindTrackId(R"({"results": []})"), "");
    EXPECT_THROW(AppDistributionPlatform::Create(nullptr), ArgumentNull);
}

}  // namespace
