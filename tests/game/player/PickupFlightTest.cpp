#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupCollector.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class PickupFlight : public EngineTest {
protected:
    /// How far a pickup that set off 100 units away still is from the collector after that much flight.
    float LeftAfter(double frameSeconds, float seconds) {
        Clock().SetFrameSeconds(frameSeconds);
        const auto pickup = Make<Pickup>("{extends: Prefabs/GameEntities/Bases/Collectible, with: {class: Pickup}}");
        pickup->Initialize(nullptr);
        pickup->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        const auto collector = Make("{}")->AddComponent<PickupCollector>();
        collector->GetTransform()->SetPosition({0.0f, 100.0f, 0.0f});
        pickup->PickedUp(collector);
        for (int frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
            Step();
            pickup->OnPhysicsUpdate();
        }
        return 100.0f - pickup->GetTransform()->Position().y;
    }
};

// The pull gathers pace with time, not with frames: a faster screen brings the pickup in no sooner.
TEST_F(PickupFlight, ThePullGrowsWithTimeWhateverTheFrameRate) {
    const float atSixty = LeftAfter(1.0 / 60.0, 0.5f);
    EXPECT_GT(atSixty, 0.5f);
    EXPECT_NEAR(LeftAfter(1.0 / 120.0, 0.5f) / atSixty, 1.0f, 0.3f);
}

}  // namespace
