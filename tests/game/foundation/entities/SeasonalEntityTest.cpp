/*
 * Checks that a seasonal prop stays hidden without an event, shows and scores while one runs, and
 * then returns to its own pool. The fixture writes an event and its dates into the configuration
 * and makes a pool for the prop, but leaves the event manager alone. The test can thus place the
 * prop once before the event is known and once after.
 */
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "game/foundation/entities/GameEntitySeasonal.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/ProgressionTest.h"
#include "game/meta/progression/events/EventManager.h"
#include "presentation/sprites/TavixSprite.h"

namespace {

using namespace Engine;
using TavixStudios::Velkar::WorldWideEvents::EventManager;

// Serves both as the asset to load and as the key of its pool.
constexpr const char* PROP = "Prefabs/GameEntities/Props/SeasonalProp";

// Only its type matters to the prop, which is touched by a direct call and not through physics.
struct Hero final : ICollisionHandler {
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Ref<Collider2D> Collider() const override { return nullptr; }
};

/// A seasonal event whose first target has no look, on the test's day.
class SeasonalEntityTest : public ProgressionTest {
protected:
    SeasonalEntityTest() {
        // One touch scores 1, well below the tier's requirement of 5, so no reward comes into
        // play.
        AddText("Configs/EventConfig", R"({"EventVariety": {"SpawnRate": 0, "ObjectList": []}, "Events": [
            {"DataID": 1, "Type": "SEASONAL", "Name": "EVENT_CONES", "Targets": ["Acorn", "Leaf", "Snowflake"],
             "Tiers": [{"ScoreRequirement": 5, "SoftCurrency": 10, "HardCurrency": 1, "Fuel": 1}]}]})");
        AddText("Configs/EventDates",
                R"({"Events": [{"DataID": 1, "InstanceID": 1, "StartDate": "3/1/2027", "EndDate": "3/11/2027"}]})");
        m_Pools = Make<RoadObjectPool>(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools})");
        m_Pools->Init();
        m_Pools->CreateEntityPool(PROP, Resources::Load<GameObject>(PROP), 1);
    }

    // Unlike a road layout, this gives the prop no record, so what it shows comes from its prefab
    // and the event.
    Ref<GameEntity> Place() {
        const Ref<GameEntity> prop = m_Pools->GetEntity(PROP);
        prop->SeedRandom(std::make_shared<SeededRandom::Random>(1));
        prop->Initialize(nullptr);
        return prop;
    }

    // The pool is chosen by the prop's current ID, so a prop that came back under another ID would
    // miss its own pool.
    void Remove(Ref<GameEntity> prop) {
        prop->OnRemoved();
        m_Pools->ReleaseEntity(prop->ID(), prop);
    }

    Ref<RoadObjectPool> m_Pools;
};

TEST_F(SeasonalEntityTest, ATokenCountsForItsTargetAndGoesBackToItsOwnPool) {
    const Ref<GameEntity> prop = Place();
    EXPECT_FALSE(prop->GetGameObject()->IsActiveSelf()) << "no event yet";
    Remove(prop);

    // The manager is made first, then told that the internet can be reached, and only then enters
    // the game scene. The prop placed next finds the event running.
    EventManager::PrewarmInstance();
    TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
    EventManager::Instance()->OnEnterGameScene(nullptr);
    ASSERT_EQ(Place(), prop);
    EXPECT_TRUE(prop->GetGameObject()->IsActiveSelf());
    // The event's first target has no look of its own, so the general one is shown.
    EXPECT_EQ(prop->GetComponentInChildren<TavixSprite>()->CurrentSprite(), "Pickup");

    Hero hero;
    prop.As<GameEntitySeasonal>()->DoTriggerEnter(hero);
    EXPECT_EQ(EventManager::Instance()->CurrentScore(), 1);

    Remove(prop);
    // Still the prefab's path after a placement as a token, which is why the next Place finds it.
    EXPECT_EQ(prop->ID(), PROP);
    EXPECT_EQ(Place(), prop) << "the pool has it back";
}

}  // namespace
