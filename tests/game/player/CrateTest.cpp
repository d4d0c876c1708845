#include "core/events/GameEventDispatcher.h"
#include "core/random/Root.h"
#include "engine/assets/Resources.h"
#include "engine/physics/colliders/Collider2D.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/pickups/Crate.h"
#include "game/player/pickups/DynamicHardCurrencyConfig.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/player/pickups/ObjectClusterPickup.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "game/run/road/SegmentSpawnEvent.h"
#include "persistence/json/JSONFile.h"
#include "support/EngineTest.h"

using namespace Engine;
using enum ePickup;

namespace {

class CrateTest : public EngineTest {
protected:
    static constexpr const char* kCrate = "Prefabs/GameEntities/Crates/SupplyCrate";

    CrateTest() {
        AddText("Configs/EntityAttributes", R"({
            "ShieldOrCoins": {"Health": 1, "CrateDrop": {"SoftCurrencyPickup": 0.001, "ShieldPickup": 1}},
            "ShieldOnly": {"Health": 1, "CrateDrop": {"ShieldPickup": 1}}})");
        SeededRandom::Root::Initialize(1);  // the premium currency's rationing draws from it as it wakes
        m_Gems->GetGameObject()->SetActive(true);
        m_Pools->Init();
        m_Pickups->OnAwake();  // as the run's ordered loop wakes it
        for (const ePickup kind : {SOFT_CURRENCY_PICKUP, SHIELD_PICKUP, HARD_CURRENCY_PICKUP, SOFT_CURRENCY_BUNDLE}) {
            const std::string path = CarUtilities::GetPickupPath(kind);
            m_Pools->CreatePickupPool(path, Resources::Load<GameObject>(path), 4);
        }
        m_Pools->CreateEntityPool(kCrate, Resources::Load<GameObject>(kCrate), 1);
        if (!BoostDataManager::Instance()->IsPickupUnlocked(SHIELD_PICKUP))
            BoostDataManager::Instance()->UpgradePickup(SHIELD_PICKUP, false);
    }

    /// What a crate with the drop chances of this attribute row drops when it is broken open.
    ePickup Drop(const std::string& row) {
        const auto crate = m_Pools->GetEntity(kCrate).As<Crate>();
        crate->SeedRandom(std::make_shared<SeededRandom::Random>(1));
        crate->Data->m_AttributeID = row;
        crate->Initialize(nullptr);
        m_Pickups->NotInSegmentPickups.clear();
        crate->OnDestroyEntity({}, {});
        m_Pools->ReleaseEntity(kCrate, crate);
        return m_Pickups->NotInSegmentPickups.empty() ? NONE : m_Pickups->NotInSegmentPickups.back()->PickupType();
    }

    Ref<GameObject> m_Run = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Pickups:PickupController, ./Gems:HardCurrencySpawnController]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Pickups: {PickupController: {}}
  Gems: {active: false, HardCurrencySpawnController: {}}
)");
    Ref<RoadObjectPool> m_Pools = m_Run->GetComponentInChildren<RoadObjectPool>();
    Ref<PickupController> m_Pickups = m_Run->GetComponentInChildren<PickupController>();
    Ref<HardCurrencySpawnController> m_Gems =
        m_Run->GetComponentInChildren<HardCurrencySpawnController>(Search::IncludeInactive);
};

// A second copy of a power-up on the road becomes coins, unless the crate has nothing else to give.
TEST_F(CrateTest, ACrateGivesCoinsInPlaceOfAPowerUpAlreadyOnTheRoadUnlessItHasNothingElse) {
    EXPECT_EQ(Drop("ShieldOrCoins"), SHIELD_PICKUP);
    m_Pickups->OnScreenPickups.push_back(m_Pools->GetPickup(CarUtilities::GetPickupPath(SHIELD_PICKUP)));
    EXPECT_EQ(Drop("ShieldOrCoins"), SOFT_CURRENCY_PICKUP);
    EXPECT_EQ(Drop("ShieldOnly"), SHIELD_PICKUP);
}

// A run scene opened without the screens seeds nothing: the crate draws from a stream of its own.
TEST_F(CrateTest, ACrateThatNoRoadSeededStillDrops) {
    const auto crate = m_Pools->GetEntity(kCrate).As<Crate>();
    crate->Data->m_AttributeID = "ShieldOrCoins";
    crate->Initialize(nullptr);
    m_Pickups->NotInSegmentPickups.clear();
    ASSERT_TRUE(crate->Random());
    crate->OnDestroyEntity({}, {});
    EXPECT_EQ(m_Pickups->NotInSegmentPickups.size(), 1u);
}

// A wall across the way stops a thrown coin where its box touches it, whichever way the coin was thrown at it.
TEST_F(CrateTest, AThrownCoinStopsAgainstAWall) {
    Make("{layer: IndestructibleWall, position: [0, 3], BoxCollider2D: {size: [40, 1]}}");
    const auto bundle = m_Pools->GetPickup(CarUtilities::GetPickupPath(SOFT_CURRENCY_BUNDLE)).As<ObjectClusterPickup>();
    bundle->GetTransform()->SetPosition(Vectors::Zero);
    const auto coin = m_Pools->GetPickup(CarUtilities::GetPickupPath(SOFT_CURRENCY_PICKUP));
    Step();
    const Vector2 half = coin->Collider()->GetBounds().extents;
    const Vector2 slant = Vectors::Normalized(Vector2(0.6f, 0.8f));
    EXPECT_NEAR(bundle->ClearDistance(*coin, slant, 5.0f),
                2.5f / slant.y - std::max(half.x / slant.x, half.y / slant.y), 1e-3f);
    EXPECT_EQ(bundle->ClearDistance(*coin, {0.0f, -1.0f}, 1.5f), 1.5f);  // away from the wall
    const float straight = bundle->ClearDistance(*coin, {0.0f, 1.0f}, 5.0f);
    EXPECT_TRUE(std::isfinite(straight));
    EXPECT_GE(straight, 0.0f);
}

// A pickup destroyed with its scene is only forgotten when the pickups left behind are put away.
TEST_F(CrateTest, APickupDestroyedOffTheRoadIsForgotten) {
    const auto coin = m_Pools->GetPickup(CarUtilities::GetPickupPath(SOFT_CURRENCY_PICKUP));
    m_Pickups->NotInSegmentPickups = {coin};
    DestroyImmediate(coin->GetGameObject());
    m_Pickups->OnPhysicsUpdate();
    EXPECT_TRUE(m_Pickups->NotInSegmentPickups.empty());
}

// The world is moved back to the origin under the run's objects; a coin in mid-throw goes along with it.
TEST_F(CrateTest, ACoinInMidThrowLandsBesideItsBundleThoughTheWorldShifts) {
    const auto bundle = m_Pools->GetPickup(CarUtilities::GetPickupPath(SOFT_CURRENCY_BUNDLE));
    bundle->GetTransform()->SetPosition(Vectors::Zero);
    bundle->SeedRandom(std::make_shared<SeededRandom::Random>(1));
    bundle->Initialize(nullptr);
    ASSERT_FALSE(m_Pickups->NotInSegmentPickups.empty());
    RunFor(0.2f);
    m_Pickups->GetTransform()->Translate({0.0f, -5000.0f, 0.0f});
    RunFor(1.0f);
    for (const Ref<Pickup>& coin : m_Pickups->NotInSegmentPickups) {
        EXPECT_LE(glm::length(Vector2(coin->GetTransform()->Position()) - Vector2(0.0f, -5000.0f)), 2.0f);
    }
}

// A cluster authored with a range that cannot be drawn from is put right as it is checked, and a maximum raised
// above its minimum is noted with its new value.
TEST_F(CrateTest, AClusterPutsRightTheRangesItCannotDrawFrom) {
    struct Case {
        const char* authored;
        const char* note;  // empty when nothing is noted
        float raisedTo;
    };
    const Case cases[] = {
        {"m_AnimationDurationMin: 0, m_AnimationDurationMax: 0.3", "Animation speed max", 0.5f},
        {"m_AnimationDurationMin: 0.7, m_AnimationDurationMax: -1", "Animation speed max", 0.8f},
        {"m_AnimationDurationMin: -1, m_AnimationDurationMax: 0", "", 0.0f},
        {"m_DistanceFromSpawnerMin: 0, m_DistanceFromSpawnerMax: 0.05", "Distance from spawner max", 0.2f},
        {"m_DistanceFromSpawnerMin: 0.3, m_DistanceFromSpawnerMax: -2", "Distance from spawner max", 0.4f},
        {"m_ScaleUpMin: 0.5, m_ScaleUpMax: 1", "", 0.0f},
        {"m_ScaleUpMin: 1.15, m_ScaleUpMax: 0.9", "Scale up max", 1.35f},
        {"m_ObjectAmountMin: -3, m_ObjectAmountMax: 0", "", 0.0f},
        {"m_ObjectAmountMin: 4, m_ObjectAmountMax: 2", "Object amount max", 5.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.authored);
        std::vector<std::string> notes;
        const int listener = Log::AddListener([&notes](LogLevel, std::string_view line) { notes.emplace_back(line); });
        Make<ObjectClusterPickup>(
            fmt::format("{{extends: Prefabs/Pickups/SoftCurrencyBundle, ObjectClusterPickup: {{{}}}}}", test.authored))
            ->OnValidate();
        Log::RemoveListener(listener);
        std::erase_if(notes, [](const std::string& line) { return line.find(" was less then ") == std::string::npos; });
        if (*test.note == '\0') {
            EXPECT_TRUE(notes.empty()) << notes.front();
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_TRUE(notes[0].starts_with(test.note)) << notes[0];
        EXPECT_NEAR(std::stof(notes[0].substr(notes[0].rfind(' '))), test.raisedTo, 1e-4f) << notes[0];
    }
}

// A newer document of the gem ration counts from when it comes, for a run already under way too.
TEST_F(CrateTest, ARevivalDrawsGemsByTheNewestDocument) {
    ConfigLoader::Instance()->HardCurrencyConfig()->LoadFromJsonString(R"({"CallForBackupHardCurrencyChance": 0})");
    int extras = 0;
    const int listener = Log::AddListener([&extras](LogLevel, std::string_view line) {
        if (line.find("Called for backup!") != std::string_view::npos) ++extras;
    });
    for (int revival = 0; revival < 10; ++revival) m_Gems->CalledForBackup();
    Log::RemoveListener(listener);
    EXPECT_EQ(extras, 0);
}

class GemRationTest : public EngineTest {
protected:
    /// A ration that draws `count` gems for each group, and adds one at every revival with this chance.
    Ref<HardCurrencySpawnController> Ration(int count, float backupChance) {
        SeededRandom::Root::Initialize(1);
        const std::string weights = Format("{{\"{0}\": 1}}", count);
        ConfigLoader::Instance()->HardCurrencyConfig()->LoadFromJsonString(
            Format(R"({{"BasicWeights": {0}, "StatUpgradeWeights": {0}, "PurchaseWeights": {0}, "AdWatchWeights": {0},
                "CallForBackupHardCurrencyChance": {1}}})",
                   weights, backupChance));
        m_Run = Make(
            "InGameServiceLocator: {m_Services: [./Gems:HardCurrencySpawnController]}\n"
            "children: {Gems: {HardCurrencySpawnController: {}}}");
        return m_Run->GetComponentInChildren<HardCurrencySpawnController>();
    }

    /// Spawns one-unit segments until a gem is due, `most` of them at most; gives how many it spawned.
    static int WalkUntilDue(const HardCurrencySpawnController& gems, int most) {
        int walked = 0;
        for (; walked < most && !gems.ShouldSpawnHardCurrency(); ++walked) Walk(1);
        return walked;
    }

    static void Walk(int units) {
        for (int i = 0; i < units; ++i) {
            TavixStudios::Velkar::GameEvents::GameEventDispatcher::DispatchEvent(
                SegmentSpawnEvent(1, nullptr, nullptr));
        }
    }

    Ref<GameObject> m_Run;
};

// A group spreads its gems over what is left of it; those not placed carry over, so the next group spreads six.
TEST_F(GemRationTest, GemsNotPlacedCarryOverIntoTheNextGroup) {
    const auto gems = Ration(3, 0.0f);
    const int firstDue = WalkUntilDue(*gems, 100);
    EXPECT_LE(firstDue, 32);
    Walk(100 - firstDue);
    EXPECT_LE(WalkUntilDue(*gems, 100), 15);
}

// The extra gem of a revival while none is due waits for the next group.
TEST_F(GemRationTest, ARevivalsGemWhileNoneIsDueWaitsForTheNextGroup) {
    const auto gems = Ration(0, 1.0f);
    gems->CalledForBackup();
    EXPECT_EQ(WalkUntilDue(*gems, 99), 99);
    Walk(1);
    EXPECT_LT(WalkUntilDue(*gems, 100), 100);
}

// The gem ration's document may leave a value empty, and give its weights as texts.
TEST(GemRation, AnEmptyValueTakesItsDefaultAndWeightsMayBeTexts) {
    TavixStudios::JsonUtilities::JSONFile document;
    document.ParseFromString(
        R"({"StatUpgradeCount": "", "AdWatchLoopCount": "7", "BasicWeights": {"1": "7", "4": 2.5}})");
    DynamicHardCurrencyConfig config;
    config.ParseConfig(document.Values());
    EXPECT_EQ(config.Data().StatUpgradeCount, DynamicHardCurrencyConfig::Defaults::STAT_UPGRADE_COUNT);
    EXPECT_EQ(config.Data().AdWatchLoopCount, 7);
    EXPECT_EQ(config.Data().BasicHardCurrencyWeights, (DynamicHardCurrencyConfig::Weights{{1, 7.0f}, {4, 2.5f}}));
    EXPECT_EQ(config.Data().AdWatchCurrencyWeights, DynamicHardCurrencyConfig::Defaults::AdWatchCurrencyWeights());
}

}  // namespace
