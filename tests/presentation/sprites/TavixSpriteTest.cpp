/*
 * Exercises sprites from choosing a frame to building their atlas, with the generated atlases of
 * SpriteFixture. The central question is which material a sprite ends up with: a plain sprite
 * wears the page material itself, while one given a foreign material keeps that look and shows the
 * page's texture through a copy. The other tests cover nine-slice meshes, the choice of
 * resolution, sprites driven by curves, sequences or animators, and the atlas builder's settings
 * and sorting. Materials are compared by identity where sharing matters and by shader or texture
 * where a copy is expected.
 */
#include "presentation/sprites/TavixSprite.h"

#include "core/animation/TavixAnimator.h"
#include "core/logging/Detavix.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "presentation/sprites/SpriteFixture.h"
#include "presentation/sprites/TavixAnimationCurveSprite.h"
#include "presentation/sprites/TavixAnimatorStarter.h"
#include "presentation/sprites/TavixSpriteSequencer.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "presentation/sprites/builder/TavixSpriteAtlasBuilder.h"

namespace {

using namespace Engine;
using TavixSpriteTest = SpriteFixture;

TEST_F(TavixSpriteTest, AWrongNameShowsTheFirstSpriteAndFailsValidation) {
    const auto sprite = Make<TavixSprite>("TavixSprite: {m_AtlasData: Test, m_SpriteId: 2}");
    EXPECT_EQ(sprite->CurrentSprite(), "F_02");
    // The atlas has ids 0 to 4, so 5 is ignored and F_02 stays. An unknown name acts differently
    // and falls back to the first sprite.
    sprite->SetSpriteId(5);
    EXPECT_EQ(sprite->CurrentSprite(), "F_02");
    sprite->SwitchSprite("Nope");
    EXPECT_EQ(sprite->CurrentSprite(), "F_00");

    AddContent("Wrong", "TavixSprite: {m_AtlasData: Test, m_CurrentSprite: Nope}");
    EXPECT_THROW(Resources::Load<TavixSprite>("Wrong")->OnValidate(), KeyNotFound);
}

TEST_F(TavixSpriteTest, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
    const auto sprite =
        Make<TavixSprite>("TavixSprite: {m_AtlasData: Test, m_CurrentSprite: Panel, size: [300, 0], m_Alpha: 0.5}");
    // The mesh is a grid of four by four vertices, counted row by row from the lower left, so 5
    // and 10 are opposite corners of the middle piece and 15 is the upper right corner.
    const auto vertex = [&](int index) { return sprite->SpriteMesh()->Vertices()[index]; };
    // A size of 0 means the sprite's own, so the height stays 60.
    EXPECT_EQ(sprite->GetMeshRenderer()->GetBounds().Size(), Vector3(300, 60, 0));
    // The left edge at -150 plus a border of 10 gives -140, and the bottom at -30 plus 12 gives
    // -18. On the other side 150 less 20 is 130, and 30 less 6 is 24.
    EXPECT_EQ(vertex(5).position, Vector3(-140, -18, 0));
    EXPECT_EQ(vertex(10).position, Vector3(130, 24, 0));
    // The uv follows the picture's own size, not the stretched one: 1 - 20/100 is 0.8 and 1 - 6/60
    // is 0.9.
    EXPECT_TRUE(Vectors::Approximately(vertex(10).uv, Vector2(0.8f, 0.9f)));
    EXPECT_EQ(vertex(15).color.a, 0.5f);

    // The side borders need 10 + 20 = 30 but get 15, so the middle column shrinks to nothing and
    // its two edges meet instead of crossing.
    sprite->SetSize({15, 0});
    EXPECT_NEAR(vertex(5).position.x, vertex(6).position.x, 1e-4f);
}

TEST_F(TavixSpriteTest, AForeignMaterialStaysAndGetsThePageWithoutChangingForOthers) {
    const auto plain = Make<TavixSprite>("TavixSprite: {m_AtlasData: Test}");
    const auto glow =
        Make<TavixSprite>("{TavixSprite: {m_AtlasData: Test}, MeshRenderer: {material: Materials/Engine/Additive}}");
    const auto page = Resources::Load<Material>("Pages/Other");
    const auto additive = Resources::Load<Material>("Materials/Engine/Additive");
    for (const auto& sprite : {plain, glow}) sprite->SwitchCollectionAndSprite(TavixSpriteAtlasData::Load("Other"), 1);

    EXPECT_EQ(plain->SharedMaterial(), page);
    EXPECT_EQ(glow->SharedMaterial()->GetShader(), additive->GetShader());
    EXPECT_EQ(glow->SharedMaterial()->MainTexture(), page->MainTexture());
    // The loaded material still has no texture, so the page went into a copy. Writing to the
    // shared one would change whatever else uses it.
    EXPECT_FALSE(additive->MainTexture());

    // Sprites of a bundle too: two on other pages through one material each show their own page.
    const auto bundle = AssetBundle::Open("zarvo_resources");
    ASSERT_TRUE(bundle);
    // Both sprites start from the same material and are kept alive together. If their copy were
    // chosen by that material alone, the second page would show on both.
    std::vector<Ref<TavixSprite>> glows;
    for (const char* atlas : {"Test", "Other"}) {
        glows.push_back(Make<TavixSprite>(
            "{TavixSprite: {m_AtlasData: Test}, MeshRenderer: {material: Materials/Engine/Additive}}"));
        const auto data = TavixSpriteAtlasData::Load(atlas);
        data->SetSourceBundle(bundle);
        glows.back()->SwitchCollectionAndSprite(data, 1);
    }
    EXPECT_EQ(glows[0]->SharedMaterial()->MainTexture(), Resources::Load<Material>("Pages/Test")->MainTexture());
    EXPECT_EQ(glows[1]->SharedMaterial()->MainTexture(), page->MainTexture());
    EXPECT_FALSE(additive->MainTexture());
}

// A renderer left without a material is no foreign one: the sprite goes on showing the pages it moves to.
TEST_F(TavixSpriteTest, ASpriteRebuiltWithoutItsMaterialShowsThePagesAgain) {
    const auto sprite = Make<TavixSprite>("TavixSprite: {m_AtlasData: Test}");
    // This rebuilds the sprite, which must come back with its page and still follow it to the next
    // atlas. Were the page taken for a foreign material here, the sprite would get a copy below
    // and not the page itself.
    sprite->SetUseVertexColor(false);
    EXPECT_EQ(sprite->SharedMaterial(), Resources::Load<Material>("Pages/Test"));
    sprite->SwitchCollectionAndSprite(TavixSpriteAtlasData::Load("Other"), 1);
    EXPECT_EQ(sprite->SharedMaterial(), Resources::Load<Material>("Pages/Other"));
}

// Switched before it wakes, as a sprite of a hidden panel is, a sprite keeps the material it was given.
TEST_F(TavixSpriteTest, ASpriteSwitchedBeforeItWakesKeepsItsForeignMaterial) {
    const auto glow = Make<TavixSprite>(
        "{active: false, TavixSprite: {m_AtlasData: Test}, MeshRenderer: {material: Materials/Engine/Additive}}");
    // The switch comes while the object is inactive, before the sprite has noted that its material
    // is foreign. It must not put the page material in its place.
    glow->SwitchSprite("F_02");
    glow->GetGameObject()->SetActive(true);
    EXPECT_EQ(glow->SharedMaterial()->GetShader(), Resources::Load<Material>("Materials/Engine/Additive")->GetShader());
    EXPECT_EQ(glow->SharedMaterial()->MainTexture(), Resources::Load<Material>("Pages/Test")->MainTexture());
}

TEST_F(TavixSpriteTest, AMaterialIsLoadedOncePerPath) {
    AddContent("Bundles/Pages", "{class: AssetBundle, folders: [BundlePages]}");
    AddContent("BundlePages/Glow",
               "{class: Material, shader: TavixSprite/UnlitBlend, mainTexture: Textures/Ramps/Alarm}");
    AddAtlas("Glowing", Resolution(1, "BundlePages/Glow"));
    const auto atlas = TavixSpriteAtlasData::Load("Glowing");
    // The page lies in a folder of this bundle, so the bundle is set before the sprite first asks
    // for the material.
    atlas->SetSourceBundle(AssetBundle::Open("Pages"));
    const auto sprite = Make<TavixSprite>("TavixSprite: {m_AtlasData: Test}");
    sprite->SwitchCollectionAndSprite(atlas, 1);
    const auto loaded = sprite->SharedMaterial();
    ASSERT_TRUE(loaded);

    // Loading the path again would now give another material.
    AddContent("BundlePages/Glow",
               "{class: Material, shader: TavixSprite/UnlitBlend, mainTexture: Textures/Ramps/Storm}");
    // F_02 names the same material path as the sprite before it, so the material already loaded
    // must be used again. A fresh load would give a different one and fail the comparison.
    sprite->SetCurrentSprite("F_02");
    EXPECT_EQ(sprite->SharedMaterial(), loaded);
}

TEST_F(TavixSpriteTest, ChoosesTheLargestScaleThatFitsAndHasTheSprite) {
    // Listed from fine to coarse, so index 0 has scale 4, index 1 scale 2 and index 2 scale 1.
    AddAtlas("Scaled", Resolution(4, "Pages/Test") + ", " + Resolution(2, "") + ", " + Resolution(1, "Pages/Other"));
    const auto sprite = Make<TavixSprite>("TavixSprite: {m_AtlasData: Scaled}");
    // The atlas takes the largest scale not above the screen's: 3.99 gives scale 2 at index 1, and
    // 4 gives index 0. At 0.5 none fits and the smallest is used, while -1 gives the finest. Where
    // the atlas picks scale 2, the sprite itself falls to scale 1. The last case repeats 2 to
    // check the way back down from scale 4.
    const struct {
        float screenScale;
        int atlasIndex;
        float spriteScale;
    } cases[] = {{0.5f, 2, 1}, {2, 1, 1}, {3.99f, 1, 1}, {4, 0, 4}, {-1, 0, 4}, {2, 1, 1}};
    for (const auto& each : cases) {
        TavixSprite::SetScreenScale(each.screenScale);
        EXPECT_EQ(sprite->AtlasData()->GetCurrentResolutionIndex(), each.atlasIndex) << each.screenScale;
        EXPECT_EQ(sprite->Resolution().Scale(), each.spriteScale) << each.screenScale;
        // The page of a finer resolution is the sprite's own too, and the next one replaces it.
        EXPECT_EQ(sprite->SharedMaterial(),
                  Resources::Load<Material>(each.spriteScale == 4 ? "Pages/Test" : "Pages/Other"))
            << each.screenScale;
    }
}

TEST_F(TavixSpriteTest, ACurveSpriteRoundsItsIdAndHidesBelowTheThreshold) {
    const auto sprite = Make<TavixAnimationCurveSprite>(
        "TavixAnimationCurveSprite: {m_AtlasData: Test, m_IsAnimatingSpriteId: true, m_IsAnimatingRenderer: true, "
        "m_IsRendererEnabled: 0.49}");
    // The setter cuts 2.7 down to 2 at once, and the sprite's own update in the next Step rounds
    // it to 3.
    sprite->SetAnimationSpriteId(2.7f);
    EXPECT_EQ(sprite->SpriteId(), 2);
    Step();
    EXPECT_EQ(sprite->SpriteId(), 3);
    // The authored 0.49 lies just under the threshold of 0.5 and reads back as 0, whereas exactly
    // 0.5 shows the renderer.
    EXPECT_EQ(sprite->IsRendererEnabled(), 0);
    sprite->SetRendererEnabled(0.5f);
    EXPECT_TRUE(sprite->Renderer()->IsEnabled());
}

TEST_F(TavixSpriteTest, ASequencePlaysOnceAndReturnsToItsFirstName) {
    const auto sequencer = Make<TavixStudios::Velkar::Common::TavixSpriteSequencer>(
        "{TavixSprite: {m_AtlasData: Test}, "
        "TavixSpriteSequencer: {m_TavixSprite: ., m_Sequence: [F_01, F_03], m_FramesPerSecond: 10}}");
    int ends = 0;
    sequencer->PlayOnce({sequencer, [&] { ++ends; }});
    // At 10 frames a second F_01 lasts until 0.1 and F_03 until 0.2, so 0.15 falls in the middle
    // of the second.
    RunFor(0.15f);
    EXPECT_EQ(sequencer->GetComponent<TavixSprite>()->CurrentSprite(), "F_03");
    // Long enough for several more rounds, so a sequence that looped would raise the count of ends
    // above one.
    RunFor(1);
    EXPECT_EQ(sequencer->GetComponent<TavixSprite>()->CurrentSprite(), "F_01");
    EXPECT_EQ(ends, 1);
}

// A pooled pickup names its animation while its starter still sleeps; the starter plays it once it is enabled.
TEST_F(TavixSpriteTest, AStarterToldItsAnimationBeforeItWakesPlaysItWhenEnabled) {
    const auto starter = Make<TavixStudios::Velkar::Common::TavixAnimatorStarter>(R"(
active: false
TavixAnimatorStarter: {}
TavixAnimator: {}
Animator: {controller: {slots: 1, Idle: {length: 1}, Spin: {length: 1}}})");
    // Idle is listed before Spin, so asking for Spin tells the stored request from a plain start
    // of the first state.
    starter->SetAnimationToStart("Spin");
    starter->GetGameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(starter->GetComponent<TavixStudios::TavixAnimations::TavixAnimator>()->IsPlaying("Spin"));
}

TEST_F(TavixSpriteTest, ABuilderMigratesItsSettingsAndSortsItsPictures) {
    const auto builder = Make<TavixSpriteAtlasBuilder>("TavixSpriteAtlasBuilder: {m_UseDicing: true}");
    // The dicing flag was authored on the builder itself, yet it is read back from the settings'
    // JSON, which shows that it was moved over.
    const std::string json = TavixSpriteAtlasBuildSettings::SerializeToJson(builder->Settings());
    EXPECT_THAT(json, testing::StartsWith(R"({"ShaderType":1,)"));
    TavixSpriteAtlasBuildSettings read;
    TavixSpriteAtlasBuildSettings::DeserializeJson(json, read);
    EXPECT_TRUE(read.UseDicing && read.IsInitialized);

    // A text that cannot be read changes nothing, and its error is tagged for the log's listeners.
    std::string tags;
    Detavix::AddDetavixLogger(
        {builder, [&](const auto& heard, auto, const auto&) { tags += Detavix::JoinTags(heard); }});
    ExpectError("parse error");
    // The text breaks off after a valid UseDicing of false. That value must not reach the
    // settings, which still hold true from the first read.
    TavixSpriteAtlasBuildSettings::DeserializeJson(R"({"UseDicing": false,)", read);
    EXPECT_TRUE(read.UseDicing);
    EXPECT_EQ(tags, "TavixSpriteAtlasBuildSettings,");

    auto& pictures = builder->TextureInfoContainer();
    // Neither the order given nor the folders agree with the order wanted: a/icon_10 has to come
    // after b/icon_9.
    for (const char* path : {"a/icon_10.png", "icon_100.png", "", "b/icon_9.png"}) pictures.Add(path);
    pictures.SortByName();
    std::string order;
    for (int i = 0; i < pictures.Count(); ++i) order += pictures[i].Name() + ",";
    // Numbers in names are compared by value, so 9 comes before 10 and 100, where plain text order
    // would put icon_9 last. The empty path sorts first and leaves the leading comma.
    EXPECT_EQ(order, ",icon_9,icon_10,icon_100,");
}

}  // namespace
