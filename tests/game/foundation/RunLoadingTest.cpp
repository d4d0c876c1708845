/*
 * Exercises what a run needs before it starts: choosing segments for a difficulty window, loading
 * a list of assets and announcing the end, counting the users of textures, and filling pools. Most
 * loading tests build a LoadingManager from text or take the shared instance, drive it with Step
 * or synchronous loads, and look at the result through its getters. LoadingManager and
 * ReferenceCounter work on the same textures: loading adds a user, returning removes one, and
 * SetUnloadAssetOnZero decides whether a texture without users goes at once or waits for
 * UnloadFlagged. The segment tests leave the manager out and ask SegmentLibrary directly.
 */
#include "core/random/Root.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loading/AtlasReference.h"
#include "game/foundation/loading/BundleHashGenerator.h"
#include "game/foundation/loading/LoadingList.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/MaterialTextureMap.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/road/ObjectSpawner.h"
#include "game/run/road/ObstacleSpawnerConfig.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr const char* kTexture = "Textures/Terrain/RoadSpriteMap";
constexpr const char* kMaterial = "Materials/Terrain/City/RoadSpriteMap";

class RunLoading : public EngineTest {
protected:
    RunLoading() { SeededRandom::Root::Initialize(1); }

    // Registers the content and also puts its path on the loading list, from which the library
    // picks run segments. Content registered without the list entry can still be reached by a path
    // in the configuration.
    void AddSegment(const std::string& name, int min, int max) {
        AddContent("Tests/" + name, fmt::format("{{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, "
                                                "m_Difficulty: {{Min: {}, Max: {}}}}}",
                                                min, max));
        m_List->segments.push_back("Tests/" + name);
    }

    // Uses a new library for each call, so that results under different configurations do not add
    // up. The window is fixed at 3 to 7, and the names come back in load order without their
    // folder.
    std::vector<std::string> LoadedNames(const SegmentConfig::SegmentConfiguration& config) {
        SegmentLibrary library;
        library.LoadSegmentConfig(*m_List, config, {3, 7});
        std::vector<std::string> names;
        for (const Ref<Segment>& segment : library.AddRunSegments()) names.push_back(segment->Name());
        return names;
    }

    Owned<LoadingList> m_List = Create<LoadingList>();
};

TEST_F(RunLoading, SegmentsMustTouchAnEndOfTheWindowAfterTheirOverrides) {
    AddSegment("Low", 1, 3);
    AddSegment("Inside", 4, 5);
    AddSegment("High", 7, 9);
    AddSegment("Any", 0, 0);
    AddSegment("Spare", 20, 20);
    // A lesson that is played once, and has been.
    AddContent("Tests/Once", "{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, m_IsSingleSpawn: true}");
    m_List->segments.push_back("Tests/Once");
    // The tutorial manager is told the bare name, while the loading list holds the whole path.
    TavixStudios::Velkar::FTUX::FTUXManager::Instance()->CompleteSingleSpawnSegment("Once");
    // Against the window 3 to 7, Low ends on 3 and High begins on 7, so both touch an end. Inside
    // (4 to 5) lies between the ends and Spare (20) beyond them, so both are left out, while a
    // rating of 0 to 0 fits any window.
    EXPECT_EQ(LoadedNames({}), (std::vector<std::string>{"Low", "High", "Any"}));

    SegmentConfig::SegmentConfiguration config;
    // Low is switched off. Inside becomes 3 to 5 and now touches 3. High still touches 7 but gives
    // its place to Spare, which loads in spite of its own rating of 20 and of the extension in the
    // path. Any is dropped, since its replacement cannot be found; the original does not step in.
    config.OverrideData = {{.ID = "Tests/Low", .IsDisabled = true},
                           {.ID = "Tests/Inside", .Difficulty = {3, 5}},
                           {.ID = "Tests/High", .Difficulty = {7, 7}, .OverrideSegmentID = "Tests/Spare.asset"},
                           {.ID = "Tests/Any", .OverrideSegmentID = "Tests/Nowhere"}};
    ExpectError("Trying to replace segment Tests/Any with Tests/Nowhere. Path invalid.");
    EXPECT_EQ(LoadedNames(config), (std::vector<std::string>{"Inside", "Spare"}));
}

TEST_F(RunLoading, SpacingSegmentsLoadWhateverTheirRatingAndADirectLoadKeepsThemOutOfEveryDeal) {
    AddSegment("Low", 1, 3);
    for (const char* name : {"Gap", "Pause"}) {
        // Not on the loading list and rated outside the window, so only the spacing lists can
        // bring these two in.
        AddContent(fmt::format("Tests/{}", name),
                   "{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, "
                   "m_Difficulty: {Min: 10, Max: 12}}");
    }
    SegmentConfig::SegmentConfiguration config;
    // Two entries for one game mode are reported as an error, yet the segments of both are loaded.
    // Low is on the loading list too and would pass with 1 to 3, but it is handed out as a spacing
    // segment and not again as a run segment, so AddRunSegments comes back empty.
    config.SegmentSpacingData = {{.GameModeType = "DODGING_STATE-CITY", .Segments = {"Tests/Gap", "Tests/Low"}},
                                 {.GameModeType = "DODGING_STATE-CITY", .Segments = {"Tests/Pause"}}};
    ExpectError("Error with Segment config. Segment Spacing list for DODGING_STATE-CITY contains 2 entries.");

    // Queued segments keep their rating; those loaded at once can never be dealt by difficulty.
    for (const auto& [isDirect, rating] : {std::pair{false, MinMaxInt{10, 12}}, {true, MinMaxInt{999, 999}}}) {
        SegmentLibrary library;
        library.LoadSegmentConfig(*m_List, config, {3, 7});
        std::vector<std::string> names;
        for (const Ref<Segment>& segment : library.AddSpacingSegments(isDirect)) names.push_back(segment->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"Gap", "Low", "Pause"}));
        EXPECT_TRUE(library.AddRunSegments().empty());
        EXPECT_EQ(library.GetSegment("Gap")->m_Difficulty.Min, rating.Min);
        EXPECT_EQ(library.GetSegment("Pause")->m_Difficulty.Max, rating.Max);
    }
}

TEST_F(RunLoading, CompletesOnceAfterLoadHasReturnedWhateverWasAskedFor) {
    // The second list names one effect twice and another that adds nothing: a single particle
    // system must remain, and completion must still come.
    for (const char* list : {"{}", "{prefabs: [Particles/Explosion, Particles/Explosion, Particles/Missing]}"}) {
        for (const bool isStaggered : {true, false}) {
            const auto loader = Make<LoadingManager>(
                fmt::format("LoadingManager: {{m_LoadingList: {}, m_PriorityList: [GameObject]}}", list));
            // Made before loading starts, so it has to become initialized through the end of
            // loading.
            const auto spawner = Make<ObjectSpawner>("ObjectSpawner: {}");
            loader->SetLoadStaggered(isStaggered);
            loader->Load();
            int completions = 0;
            // The handler is added after Load has returned. Completion therefore has to wait for a
            // later step even when the list is empty or loading is not staggered; announced inside
            // Load, it would leave the count at 0.
            loader->OnLoadingDone.Add(loader, [&] { ++completions; });
            Step(10);
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(spawner->IsInitialized());
            // The second character tells the lists apart: it is the closing brace only in the
            // empty one.
            EXPECT_EQ(loader->GetParticleSystemList().size(), list[1] == '}' ? 0u : 1u);
        }
    }
}

TEST_F(RunLoading, AHandlerAddedAfterCompletionRunsOnceALaterAssetHasArrived) {
    const auto loader = Make<LoadingManager>("LoadingManager: {m_LoadingList: {}, m_PriorityList: [GameObject]}");
    loader->Load();
    Step(3);
    ASSERT_TRUE(loader->FinishedLoading());
    int completions = 0;
    loader->OnLoadingDone.Add(loader, [&] { ++completions; });
    Step(3);
    // Completion was announced before the handler was added, and adding one does not replay it.
    EXPECT_EQ(completions, 0);

    loader->LoadTexture(kTexture, eLoadingMode::FORCE_ASYNC);
    Step(5);
    EXPECT_TRUE(loader->GetTexture(kTexture));
    EXPECT_EQ(completions, 1);
    // Asking again for a texture that is already held must not run the handler a second time.
    loader->LoadTexture(kTexture, eLoadingMode::FORCE_ASYNC);
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(RunLoading, PathsLoseTheirRootAndExtension) {
    // The bundle's own folder counts as part of the root and goes too. A path with neither root
    // nor extension passes unchanged.
    EXPECT_EQ(LoadingManager::FormatPath("Assets/BundleSources/zarvo_resources/Materials/Road.mat"), "Materials/Road");
    EXPECT_EQ(LoadingManager::FormatPath("Prefabs/Pickups/Coin"), "Prefabs/Pickups/Coin");
}

TEST_F(RunLoading, ATextureStaysUntilItsLastUserReturnsIt) {
    const Ref<LoadingManager> loader = LoadingManager::Instance();
    const auto material = Resources::Load<Material>(kMaterial);
    // Cleared first, so that the check below proves the load has put the texture back on the
    // material.
    material->SetMainTexture(nullptr);
    loader->LoadTexture(kTexture, eLoadingMode::FORCE_SYNC);
    EXPECT_TRUE(material->MainTexture());
    EXPECT_TRUE(loader->GetTexture(kTexture));

    // The load and the successful GetTexture each count as a user, so one load needs two returns
    // here: 2 becomes 1, then 0, and the texture goes.
    loader->ReturnTexture(kTexture);
    // There is one entry for each texture, not for each user, so a size of 1 only says that this
    // texture is still counted.
    EXPECT_EQ(ReferenceCounter::Instance()->TextureCounts().size(), 1u);
    loader->ReturnTexture(kTexture);
    EXPECT_FALSE(loader->GetTexture(kTexture));
}

TEST_F(RunLoading, AnEntityTakesItsTexturesOnceEachTimeItShowsAndHoldsNoneAfterTheRun) {
    const Ref<LoadingManager> loader = LoadingManager::Instance();
    loader->LoadTexture(kTexture, eLoadingMode::FORCE_SYNC);
    const Ref<Texture> texture = loader->GetTexture(kTexture);
    // Load and GetTexture made 2 users; this return leaves 1, which holds the texture through the
    // test and is the base of the counts below.
    loader->ReturnTexture(kTexture);
    const auto material = Resources::Load<Material>(kMaterial);
    material->SetMainTexture(nullptr);
    // Two of its materials show the one texture.
    const auto atlases = Make<AtlasReference>(
        fmt::format("AtlasReference: {{m_MaterialReferences: [{{Material: {0}, TexturePath: {1}}}, "
                    "{{Material: {0}, TexturePath: {1}}}]}}",
                    kMaterial, kTexture));
    const auto users = [&] { return ReferenceCounter::Instance()->TextureCounts().at(texture); };

    atlases->LoadTextureReferences();
    EXPECT_EQ(material->MainTexture(), texture);
    // Each material reference counts as a user, even though both show the same texture: 1 + 2 = 3.
    EXPECT_EQ(users(), 3);
    atlases->UnloadTextureReferences();
    // The repeat must change nothing. The first call takes 3 down to 1; giving the two users back
    // again would fall below the one the test holds.
    atlases->UnloadTextureReferences();
    EXPECT_EQ(users(), 1);

    atlases->LoadTextureReferences();
    // The loader goes first. Without it, destroying the entity gives nothing back, and the count
    // stays at 3.
    DestroyImmediate(loader->GetGameObject());
    DestroyImmediate(atlases->GetGameObject());
    EXPECT_EQ(users(), 3);
}

TEST_F(RunLoading, AFlaggedAssetThatIsUsedAgainIsKept) {
    const Ref<LoadingManager> loader = LoadingManager::Instance();
    const Ref<ReferenceCounter> counter = ReferenceCounter::Instance();
    // With this off, a texture that loses its last user is kept until UnloadFlagged runs.
    counter->SetUnloadAssetOnZero(false);
    loader->LoadTexture(kTexture, eLoadingMode::FORCE_SYNC);
    loader->ReturnTexture(kTexture);
    // More than a look: GetTexture counts a new user after the last one had gone, and that is what
    // keeps the texture through the UnloadFlagged below.
    const Ref<Texture> texture = loader->GetTexture(kTexture);
    counter->UnloadFlagged();
    EXPECT_TRUE(loader->GetTexture(kTexture));

    // With true, the texture is given up although the GetTexture calls above still count as users,
    // and the next UnloadFlagged frees it.
    EXPECT_TRUE(counter->UnloadAsset(texture, true));
    counter->UnloadFlagged();
    EXPECT_FALSE(loader->GetTexture(kTexture));
}

TEST_F(RunLoading, AForcedUnloadEmptiesThePoolsAndFreesTheTexturesEvenWhileTheyAreShown) {
    // The pools are registered with the service locator here, since ForceUnload is handed no
    // reference to what it must empty.
    const auto pools = Make<RoadObjectPool>(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools})");
    pools->Init();
    AddContent("Tests/Cone", "GameEntity: {}");
    pools->CreateEntityPool("Cone", Resources::Load<GameObject>("Tests/Cone"), 1);
    const Ref<GameEntity> idle = pools->GetEntity("Cone");
    // Back in its pool, the entity is no longer in use, but the pool still keeps it alive until
    // the unload.
    pools->ReleaseEntity("Cone", idle);

    ReferenceCounter::Instance()->SetUnloadAssetOnZero(false);
    // The coil asks for its lightning, which is kept as the entity itself: the counter has nothing to free for it.
    const auto loader = Make<LoadingManager>(
        "LoadingManager: {m_LoadingList: {prefabs: [Prefabs/GameEntities/RobotMode/TeslaCoil]}, "
        "m_PriorityList: [GameObject]}");
    loader->Load();
    ASSERT_TRUE(RunUntil([&] { return loader->FinishedLoading(); }, 1.0f));
    ASSERT_TRUE(loader->GetAsset("Prefabs/GameEntities/RobotMode/TeslaCoilLightning").As<GameEntity>());
    loader->LoadTexture(kTexture, eLoadingMode::FORCE_SYNC);
    ASSERT_TRUE(loader->GetTexture(kTexture));
    // The texture still has users from the load and from GetTexture, and unloading on zero is off,
    // so only the forced unload can remove it.
    loader->ForceUnload();
    Step();
    EXPECT_FALSE(idle);
    EXPECT_FALSE(loader->GetTexture(kTexture));
}

TEST_F(RunLoading, ASpriteTakesItsAtlasFromTheBundleAndMayShowItThroughItsOwnMaterial) {
    const auto material = Resources::Load<Material>(kMaterial);
    // The sprite starts on another atlas and picture, so the values checked below must come from
    // the BundleSpriteLoader. Braces are doubled because this text passes through fmt; the text
    // further down does not, and has single ones.
    const auto sprite = Make<TavixSprite>(fmt::format(R"(
TavixSprite: {{m_AtlasData: Shots, m_CurrentSprite: BulletHero}}
BundleSpriteLoader:
  {{m_Sprite: ., m_AtlasName: CharacterSelect_BraxorData, m_SpriteName: Braxor_Card, m_CustomMaterial: {}}})",
                                                      kMaterial));
    EXPECT_EQ(sprite->AtlasData()->Name(), "CharacterSelect_BraxorData");
    EXPECT_EQ(sprite->CurrentSprite(), "Braxor_Card");
    EXPECT_EQ(sprite->GetMeshRenderer()->SharedMaterial(), material);
    // The atlas page is set on the material resource itself, not on a copy, so whatever else
    // shares that material shows the page as well.
    EXPECT_EQ(material->MainTexture(), Resources::Load<Texture>("Atlases/Pages/CharacterSelect_Braxor_Page0"));

    ExpectError("Get asset Nowhere failed!");
    const auto stays = Make<TavixSprite>(R"(
TavixSprite: {m_AtlasData: Shots, m_CurrentSprite: BulletHero}
BundleSpriteLoader: {m_Sprite: ., m_AtlasName: Nowhere, m_SpriteName: Braxor_Card})");
    // When the atlas cannot be had, the sprite name is not applied on its own either, and the
    // sprite stays as it was.
    EXPECT_EQ(stays->CurrentSprite(), "BulletHero");
}

TEST_F(RunLoading, MaterialsGetTheirTexturesBack) {
    const auto map = Create<MaterialTextureMap>();
    const auto material = Resources::Load<Material>(kMaterial);
    // The pair has to be taken while the material still has its texture: once cleared, the map is
    // the only place it can be restored from.
    map->m_MaterialTexturePairs = {{material, material->MainTexture()}};
    map->ClearTextureReferences();
    EXPECT_FALSE(material->MainTexture());
    map->RestoreTextureReferences();
    EXPECT_TRUE(material->MainTexture());
}

TEST_F(RunLoading, ABundleHashIgnoresOrderAndCase) {
    std::vector<std::string> some{"b", "A"};
    std::vector<std::string> same{"a", "B"};
    EXPECT_EQ(BundleHashGenerator::GenerateBundleHash("Road", some),
              BundleHashGenerator::GenerateBundleHash("road", same));
    // Keeps a hash that ignores its input from passing: the same asset names under another bundle
    // name must give another value.
    EXPECT_NE(BundleHashGenerator::GenerateBundleHash("Road", some),
              BundleHashGenerator::GenerateBundleHash("Sky", same));
}

TEST_F(RunLoading, AnObjectSpawnerMadeAfterLoadingIsReadyAtOnce) {
    const auto loader = Make<LoadingManager>("LoadingManager: {m_LoadingList: {}, m_PriorityList: [GameObject]}");
    loader->Load();
    Step(3);
    ASSERT_TRUE(loader->FinishedLoading());
    // No step runs between making the spawner and asking it, and the end of loading has already
    // been announced. It therefore has to notice for itself that loading is finished.
    EXPECT_TRUE(Make<ObjectSpawner>("ObjectSpawner: {}")->IsInitialized());
}

TEST_F(RunLoading, AnObstacleSettingThatIsAbsentKeepsItsDefault) {
    const auto config = Create<ObstacleSpawnerConfig>();
    config->LoadFromJsonString(R"({"BaseConeChance": 0.2})");
    const std::vector<float> settings{config->BaseJumpChance(),
                                      config->JumpChanceGrowth(),
                                      config->BaseConeChance(),
                                      config->ConeChanceGrowth(),
                                      config->DistanceBetweenRandomTries(),
                                      config->ObstacleListReshuffleAtPercentage(),
                                      config->BaseObstacleChancePerMeters(),
                                      config->ObstacleChanceIncreasePerMeters()};
    // Only the third value, 0.2, comes from the JSON; the other seven are defaults. The numbers
    // follow the order of the getters above, so the two lists must be changed together.
    EXPECT_THAT(settings,
                testing::Pointwise(testing::FloatEq(), {0.05f, 0.05f, 0.2f, 0.01f, 1.0f, 0.5f, 0.01f, 0.001f}));
}

TEST_F(RunLoading, PoolsAreToppedUpResetWhatReturnsAndReportTheirSizes) {
    const auto pools = Make<RoadObjectPool>("extends: Prefabs/Run/Pools");
    pools->Init();
    AddContent("Tests/Cone", "GameEntity: {}");
    // The size is a target, not an addition: 3 makes three, 5 adds two and 2 adds none, so the log
    // shows 5 and not 10.
    for (const int size : {3, 5, 2}) pools->CreateEntityPool("Cone", Resources::Load<GameObject>("Tests/Cone"), size);

    const Ref<BoxCollider2D> box = pools->GetBoxCollider2D();
    // A layer set by one user must not reach the next. Getting the same box back proves that a
    // recycled object is looked at and not a new one, which would have layer 0 anyway.
    box->GetGameObject()->SetLayer(9);
    pools->ReleaseCollider2D(box);
    EXPECT_EQ(pools->GetBoxCollider2D(), box);
    EXPECT_EQ(box->GetGameObject()->Layer(), 0);

    // Taking from an unknown pool quietly gives null, whereas releasing into one reports an error.
    EXPECT_FALSE(pools->GetEntity("Barrel"));
    ExpectError("Game Entity pool: Barrel does not exist");
    pools->ReleaseEntity("Barrel", pools->GetEntity("Cone"));

    pools->LogPoolInfo();
    const std::string log = Files::ReadAllText(Files::ListFiles(DataFolder() + "/Logs").at(0));
    // One Cone was taken above and never came back to its pool, yet the log says 5: the figure is
    // the size of the pool, not the number lying idle.
    EXPECT_NE(log.find("\n\tm_RootGameobjectPool: 20\n\tCone: 5\n"), std::string::npos) << log;
}

}  // namespace
