/*
 * Checks the order in which bosses are met, how progress is saved and restored, and how enemy
 * tuning follows that progress. Most tests first put a ladder of three bosses in place of the
 * shipped document, then write saves, and only then ask BossDataManager for the ladder. The
 * manager's states, the saved index and the difficulty level are three views of the same progress,
 * so the tests compare them with each other. The tuning tests load documents into the configs and
 * check which values apply, and what is kept when a value cannot be read.
 */
#include "core/initialization/ModuleInitializer.h"
#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/ladder/BossConfig.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "support/EngineTest.h"

namespace {

using enum BossData::eBossState;
using TavixStudios::Velkar::Enemy::EnemyConfig;
using testing::ElementsAre;

// A test that does not call UseSmallLadder runs on the shipped bosses; one that does calls it
// before anything reads the ladder.
class BossLadderTest : public EngineTest {
protected:
    /// Three bosses, out of order.
    void UseSmallLadder() {
        // The points set the order, so the ladder runs Ay, Bee, Cee. Bee's points are a string on
        // purpose: "200" must sort as a number between 100 and 300.
        AddText("Configs/BossConfig", R"({"Bosses": {
            "Cee": {"Points": 300, "Type": "MULTI_TYPE", "VisualType": "GRAVOK_HELI", "Reward": {}},
            "Ay": {"Points": 100, "Type": "PLANE", "VisualType": "PELTA_1", "Reward": {"Fuel": 2}},
            "Bee": {"Points": "200", "Type": "MORTAR", "VisualType": "ZOBBO", "Reward": {}}}})");
    }

    // The states in ladder order, so the position in the list is the boss's index.
    static std::vector<BossData::eBossState> States() {
        std::vector<BossData::eBossState> states;
        for (const auto& boss : BossDataManager::Instance()->GetAllBossDatas()) states.push_back(boss->State());
        return states;
    }

    // The fallback of 99 is no index of a ladder, so a missing save cannot pass for -1, which
    // stands for no boss beaten.
    static int SavedIndex() { return SaveManager::Instance()->Load("LastDefeatedBossIndex", 99); }
};

TEST_F(BossLadderTest, ANewPlayerMeetsTheBossWithTheFewestPoints) {
    UseSmallLadder();
    const auto ladder = BossDataManager::Instance();
    EXPECT_THAT(States(), ElementsAre(ACTIVE, INACTIVE, INACTIVE));
    EXPECT_EQ(ladder->GetActiveBoss()->BossName(), "Ay");
    // Levels count from 1 and saved indexes from 0, with -1 before the first win: index -1 gives
    // level 1, and index 0 gives level 2.
    EXPECT_EQ(ladder->UpdateDifficultyLevel(), 1);
    EXPECT_EQ(SavedIndex(), -1);
    EXPECT_THAT(ladder->GetBossAtDifficulty(3)->Phases(), ElementsAre(eBossTypes::MORTAR, eBossTypes::HELICOPTER));
    EXPECT_FALSE(ladder->GetBossAtDifficulty(4));
}

// A boss fought in a single phase answers with empty phase lists, not an error.
TEST_F(BossLadderTest, OnlyAFightInPhasesHasPhases) {
    UseSmallLadder();
    for (const int level : {1, 2}) {
        const auto boss = BossDataManager::Instance()->GetBossAtDifficulty(level);
        EXPECT_TRUE(boss->Phases().empty()) << boss->BossName();
        EXPECT_TRUE(boss->PhasesVisualType().empty()) << boss->BossName();
    }
    // The third boss does have phases, yet its list of visuals is empty here, so the two lists
    // need not be equally long.
    EXPECT_TRUE(BossDataManager::Instance()->GetBossAtDifficulty(3)->PhasesVisualType().empty());
}

// Index 0 means that Ay has fallen, so Ay reads as DEFEATED despite its garbage, Bee is next, and
// Cee is INACTIVE although its own save says ACTIVE.
TEST_F(BossLadderTest, TheSavedIndexHoldsOverDamagedStates) {
    UseSmallLadder();
    SaveManager::Instance()->Save("LastDefeatedBossIndex", 0);
    SaveManager::Instance()->Save("Ay_State", "garbage");
    SaveManager::Instance()->Save("Cee_State", "ACTIVE");
    EXPECT_THAT(States(), ElementsAre(DEFEATED, ACTIVE, INACTIVE));
    EXPECT_EQ(BossDataManager::Instance()->UpdateDifficultyLevel(), 2);
}

// No index is saved here, only the states, and the index is worked out from them: the last of
// three bosses gives 2. The level stays at 3, since there is no fourth boss to move on to.
TEST_F(BossLadderTest, AnOldSaveWithEveryBossBeatenStaysAtTheTop) {
    UseSmallLadder();
    for (const char* key : {"Ay_State", "Bee_State", "Cee_State"}) SaveManager::Instance()->Save(key, "DEFEATED");
    EXPECT_FALSE(BossDataManager::Instance()->HasBoss());
    EXPECT_EQ(SavedIndex(), 2);
    EXPECT_EQ(BossDataManager::Instance()->UpdateDifficultyLevel(), 3);
}

TEST_F(BossLadderTest, ABadDocumentLeavesTheLadderAsItWas) {
    UseSmallLadder();
    // The good ladder has to be loaded before the bad document arrives, or there would be nothing
    // to keep.
    BossDataManager::PrewardBossData();
    ExpectError("SUBMARINE");
    ConfigLoader::Instance()->GetBossConfig()->LoadFromJsonString(
        R"({"Bosses": {"Dee": {"Points": 1, "Type": "SUBMARINE", "VisualType": "ZOBBO"}}})");
    EXPECT_EQ(ConfigLoader::Instance()->GetBossConfig()->Bosses.size(), 3u);
    EXPECT_EQ(States().size(), 3u);
}

TEST_F(BossLadderTest, ARewardKeepsTheUpgradeThatWasPicked) {
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    const auto reward = boss->Reward();
    EXPECT_EQ(reward.CrateType, CrateConfig::eCrateType::BOSS);
    // A single second read could agree by chance; ten make a reward that is picked anew on each
    // read show itself.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(boss->Reward(), reward);
}

// The localization module is initialized first because the names, quotes and taunts are looked up
// through it.
TEST_F(BossLadderTest, EveryShippedBossHasItsTextsPortraitAndVoice) {
    Engine::Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")
        ->Initialize();
    for (const auto& boss : BossDataManager::Instance()->GetAllBossDatas()) {
        SCOPED_TRACE(boss->BossName());
        EXPECT_EQ(boss->LocalizedBossName(), boss->BossName());
        EXPECT_THAT(boss->LocalizedQuoteText(), testing::EndsWith("."));
        if (boss->HasTaunt()) Tavix::Localization::ValidateKey(boss->TauntKey());
        TavixSpriteAtlasData::Load("BossPortraits")->ExpectSprite(boss->BossName() + "_Portrait");
        EXPECT_TRUE(AudioManager::FindSFX("ZUMO_VOC_" + boss->BossName()));
        EXPECT_EQ(boss->Phases().size(), boss->PhasesVisualType().size());
    }
}

TEST_F(BossLadderTest, TheVillainsNameIsCalledInEveryLanguage) {
    Engine::Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")
        ->Initialize();
    const auto texts = Tavix::Localization::Services::ILocalizationService::Find();
    for (const auto& locale : texts->SupportedLocales()) {
        const std::string name = texts->GetText("DROSK_NAME_GRAVOK", locale, "");
        SCOPED_TRACE(name);
        // The clip's name is built from the translated name with its spaces taken out, so changing
        // a translation also changes which clip is looked for.
        EXPECT_TRUE(AudioManager::FindSFX("ZUMO_VOC_" + Engine::Strings::Replace(name, " ", "")));
    }
}

TEST_F(BossLadderTest, EnemyTuningFollowsTheLevel) {
    UseSmallLadder();
    SaveManager::Instance()->Save("LastDefeatedBossIndex", 0);
    const auto config = Engine::Create<EnemyConfig>();
    // One boss is beaten, so the level is 2 and the section "1" applies: its health of 8 replaces
    // the base 2. The 2.9 units are cut to 2, not rounded. Level 3 is not listed and takes the 8
    // seconds of level 2, while level 1 has 10.
    config->LoadFromJsonString(R"({"TotalHealth": 2, "MaxTotalUnits": 2.9, "ChaseStateMaxSecondsPerBossLevel": {"2": 8},
        "ProgressionOverrides": {"0": {"TotalHealth": 6}, "1": {"TotalHealth": 8}, "2": {"TotalHealth": 20}}})");
    EXPECT_EQ(config->TotalHealth(), 8);
    EXPECT_EQ(config->MaxTotalUnits(), 2);
    EXPECT_EQ(config->ChaseStateMaxSecondsPerBossLevel(), (EnemyConfig::ChaseSeconds{{1, 10}, {2, 8}, {3, 8}}));
}

// A run reloads the same document after a boss has fallen: the sections of the new level apply, and a section that
// cannot be read leaves every value as it was.
TEST_F(BossLadderTest, EachRunReadsTheEnemyTuningOfItsLevel) {
    UseSmallLadder();
    AddText("Configs/EnemyConfig", R"({"ProgressionOverrides": {"0": {"TotalHealth": 6},
        "1": {"TotalHealth": 8, "AttackInterval": 0.5}, "2": {"AttackInterval": 0.25, "MaxTotalUnits": "many"}}})");
    const auto ladder = BossDataManager::Instance();
    const auto config = ConfigLoader::Instance()->GetEnemyConfig();
    config->Load();
    EXPECT_EQ(config->TotalHealth(), 6);

    // The defeat is recorded first, then the level moves up, and only then is the document read
    // again, since the level decides which section applies.
    const auto beatActiveBoss = [&] {
        ladder->GetActiveBoss()->UpdateState(DEFEATED);
        ladder->UpdateDifficultyLevel();
        config->Load();
    };
    beatActiveBoss();
    EXPECT_EQ(config->TotalHealth(), 8);
    EXPECT_EQ(config->AttackInterval(), 0.5f);

    // The interval of 0.25 in section "2" is readable by itself, but "many" beside it spoils the
    // section, so the interval stays at the 0.5 of section "1".
    ExpectError("\"EnemyConfig\" cannot be read");
    beatActiveBoss();
    EXPECT_EQ(config->AttackInterval(), 0.5f);
    EXPECT_EQ(config->MaxTotalUnits(), 4);
}

// A null is no number: the document is told and read as not at all, in place of a value of 0.
TEST_F(BossLadderTest, ANullEnemyTuningValueChangesNothing) {
    UseSmallLadder();
    const auto config = Engine::Create<EnemyConfig>();
    for (const char* document : {R"({"TotalHealth": 3, "MaxTotalUnits": null})",
                                 R"({"TotalHealth": 3, "ChaseStateMaxSecondsPerBossLevel": {"2": null}})"}) {
        ExpectError("\"EnemyConfig\" cannot be read");
        config->LoadFromJsonString(document);
        // A fresh config holds 4 for both values, so the readable health of 3 was dropped together
        // with the null.
        EXPECT_EQ(config->TotalHealth(), 4) << document;
        EXPECT_EQ(config->MaxTotalUnits(), 4) << document;
        EXPECT_FALSE(config->ChaseStateMaxSecondsPerBossLevel()) << document;
    }
}

// Here each field stands alone, unlike the enemy tuning: three bad fields are reported and keep
// their defaults, while Health is still read. Its list has two entries, so difficulty 12 takes the
// last one, the string "800", as a number.
TEST_F(BossLadderTest, ABadListOfAFlyingBossKeepsItsDefault) {
    ExpectError("BulletSpeeds");
    ExpectError("BulletDamage");
    ExpectError("TargetRatioBomberMode");
    const auto config = Engine::Create<PlaneConfig>();
    config->LoadFromJsonString(
        R"({"BulletSpeeds": [], "BulletDamage": "lots", "Health": [500, "800"], "TargetRatioBomberMode": "often"})");
    EXPECT_EQ(config->TargetRatioBomberMode, 0.0f);
    EXPECT_EQ(FlyingBossConfig::AtDifficulty(config->BulletSpeeds, 0), 15.0f);
    EXPECT_EQ(FlyingBossConfig::AtDifficulty(config->BulletDamage, 12), 25.0f);
    EXPECT_EQ(FlyingBossConfig::AtDifficulty(config->Health, 12), 800.0f);
}

}  // namespace
