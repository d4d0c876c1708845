/*
 * Checks how sprites are recoloured: by ramps picked by name, id or difficulty, by timed
 * transitions between ramp textures, and by flashes of a multiplier. Ramp choices show in RampName
 * and in the sprite's vertex colour, while transitions and flashes show in the floats and keywords
 * of materials. Many checks compare with the page material loaded by its path, because that one is
 * shared by the sprites of an atlas. A change meant for one sprite must therefore go to a copy.
 */
#include "engine/assets/Resources.h"
#include "presentation/ramps/ApplyColorOnRenderers.h"
#include "presentation/ramps/ColorMultiplyFlicker.h"
#include "presentation/ramps/ColorizeController.h"
#include "presentation/ramps/ColorizeableCollection.h"
#include "presentation/ramps/MultiColorRampData.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/ramps/ProgressionColorRamp.h"
#include "presentation/sprites/SpriteFixture.h"
#include "presentation/sprites/TavixSprite.h"

namespace {

using namespace Engine;
using ColorRampTest = SpriteFixture;

TEST_F(ColorRampTest, AProfilePicksRampsByNameAlsoBeforeTheSpritesWake) {
    const auto progression = Make<TavixStudios::Velkar::Common::ProgressionColorRamp>(R"(
ProgressionColorRamp: {m_MultiColorRampInitializer: .}
MultiColorRampInitilizer:
  m_MultiColorRampData: Prefabs/Ramps/StandardRamps
  m_ReplacementShader: Shaders/TavixSprite/ColorRamp
  m_DefaultProfileId: Hard
  m_ColorRampProfiles:
    - {Id: Hard, DefaultRamp: Blue, ColorRampInfos: [{SpriteIdSubstring: arm, RampName: Red}]}
    - {Id: Easy}
children:
  left_arm_02: {TavixSprite: {m_AtlasData: Test, m_Alpha: 0.5}}
  head: {TavixSprite: {m_AtlasData: Test}, active: false})");
    // The inactive head has to be included in the search, and the order follows the children: the
    // arm is first, the head second.
    const auto ramps = progression->GetComponentsInChildren<MultiColorRamp>(Search::IncludeInactive);
    ASSERT_EQ(ramps.size(), 2u);
    const auto arm = ramps[0]->GetComponent<TavixSprite>();
    // The name left_arm_02 contains "arm", so the arm gets Red instead of the default Blue. The
    // ramp sets the first three channels, and the fourth keeps the sprite's own alpha of 0.5.
    EXPECT_EQ(arm->GetColor(), (Color{0, -1, 1, 0.5f}));
    EXPECT_TRUE(arm->SharedMaterial()->GetTexture("_RampTex"));
    EXPECT_EQ(ramps[1]->RampName(), "Blue");

    // Numbers outside the difficulties, -1 and 99, give the default profile Hard and so Blue,
    // while 0 and 5 end without a ramp, as Easy names none. Because 99 comes after 5, its Blue
    // must have been set anew and cannot be left over.
    const std::pair<int, const char*> cases[] = {
        {-1, "Blue"}, {0, "No Color Ramp"}, {5, "No Color Ramp"}, {99, "Blue"}};
    for (const auto& [difficulty, ramp] : cases) {
        progression->UpdateProgressionVisuals(difficulty);
        EXPECT_EQ(ramps[1]->RampName(), ramp) << difficulty;
    }
}

TEST_F(ColorRampTest, ARampIdOutsideTheSetChangesNothing) {
    const auto ramp = Make<MultiColorRamp>(
        "{TavixSprite: {m_AtlasData: Test}, MultiColorRamp: {m_RampData: Prefabs/Ramps/StandardRamps}}");
    // Id 1 is Red here, which gives the refused ids a name to leave in place.
    ramp->SetRamp(1);
    const int count = ramp->RampData()->RampCount();
    // Ids run from 0 to count - 1. Both neighbours of that range keep Red, and the last valid id
    // takes the name read from the data, so the test holds when ramps are added.
    for (const auto& [id, name] :
         {std::pair{-1, "Red"}, {count, "Red"}, {count - 1, ramp->RampData()->Ramps().back().Name.c_str()}}) {
        ramp->SetRamp(id);
        EXPECT_EQ(ramp->RampName(), name) << id;
    }
}

TEST_F(ColorRampTest, EnemiesWearTheRampOfTheirDifficultyButTheirShadowsDoNot) {
    for (const char* enemy :
         {"Prefabs/TurretVisuals/Turret_Double_Blaster", "Prefabs/GameEntities/Enemies/Drones/PeltaDrone"}) {
        const auto root = Make(fmt::format("extends: {}", enemy));
        const auto body = root->GetComponentInChildren<MultiColorRamp>(Search::IncludeInactive);
        // The same object goes through all three difficulties in turn, so each must replace the
        // ramp of the one before.
        const std::pair<int, const char*> cases[] = {{0, "No Color Ramp"}, {5, "Gunmetal"}, {8, "Red"}};
        for (const auto& [difficulty, ramp] : cases) {
            root->GetComponent<TavixStudios::Velkar::Common::ProgressionColorRamp>()->UpdateProgressionVisuals(
                difficulty);
            EXPECT_EQ(body->RampName(), ramp) << enemy << " " << difficulty;
        }
        // Difficulty 8 came last, so this is the vertex colour of Red, the same as the arm's in
        // the profile test but with full alpha.
        EXPECT_EQ(body->GetComponent<TavixSprite>()->GetColor(), (Color{0, -1, 1, 1})) << enemy;
        for (const auto& sprite : root->GetComponentsInChildren<MultiColorRamp>(Search::IncludeInactive)) {
            // Shadows are told by their object's name. They must still be without a ramp after the
            // body has worn Gunmetal and Red.
            if (sprite->Name().find("Shadow") != std::string::npos) {
                EXPECT_EQ(sprite->RampName(), "No Color Ramp");
            }
        }
    }
}

TEST_F(ColorRampTest, ARampNameIsTakenOnce) {
    const auto data = Make<MultiColorRampData>("MultiColorRampData: {m_ColorRampDataList: [{Name: Red}]}");
    ExpectError("Color ramp with name Red already exists!");
    // The refused call brings a colour of its own, so the White read below shows that the first
    // Red was not overwritten. With Blue added the count is 2, not 3.
    data->AddColorRampData("Red", Color{0, -1, 1, 1});
    data->AddColorRampData("Blue", Color{6, -1, 1, 1});
    ASSERT_EQ(data->RampCount(), 2);
    EXPECT_EQ(data->GetVertexColorForColorRamp("Red"), Color::White);
    EXPECT_EQ(data->Ramps()[1].Name, "Blue");
}

// The lists of renderers change at once; the materials only when they are read again.
TEST_F(ColorRampTest, ACollectionReadsSharedMaterialsFirstAndOnlyWhenAsked) {
    // One renderer stands in both lists, so its two materials can be compared: the shared entry is
    // the page itself, the instanced one a copy.
    const auto collection = Make<ColorizeableCollection>(
        "{TavixSprite: {m_AtlasData: Test}, ColorizeableCollection: {m_SharedRenderers: [.], m_InstancedRenderers: "
        "[.]}}");
    const auto renderer = collection->GetComponent<TavixSprite>()->GetMeshRenderer();
    const auto page = Resources::Load<Material>("Pages/Test");
    ASSERT_EQ(collection->Materials().size(), 2u);
    EXPECT_EQ(collection->Materials()[0], page);
    EXPECT_NE(collection->Materials()[1], page);
    // Between this call and UpdateMaterials the list of materials is out of date: it still holds
    // two, and then one, the copy.
    collection->RemoveSharedRenderer(renderer);
    EXPECT_EQ(collection->Materials().size(), 2u);
    collection->UpdateMaterials();
    ASSERT_EQ(collection->Materials().size(), 1u);
    EXPECT_NE(collection->Materials()[0], page);
}

TEST_F(ColorRampTest, ApplyingARampLeavesThePagesMaterialAlone) {
    const auto sprite = Make<TavixSprite>(
        "{TavixSprite: {m_AtlasData: Test}, ApplyColorOnRenderers: {m_TargetObject: ., m_RampName: Gold, "
        "m_RampData: Prefabs/Ramps/StandardRamps, m_RampReplacementShader: Shaders/TavixSprite/ColorRamp}}");
    Step();
    // Changing the sprite after the ramp was applied must not put the plain page material back,
    // which has no _RampTex.
    sprite->SwitchSprite("F_01");
    EXPECT_TRUE(sprite->SharedMaterial()->HasProperty("_RampTex"));
    EXPECT_FALSE(Resources::Load<Material>("Pages/Test")->HasProperty("_RampTex"));
}

TEST_F(ColorRampTest, ColourizingCountsUsersAndRunsOneTransitionAtATime) {
    const auto controller =
        Make<ColorizeController>("ColorizeController: {m_ColorizeShader: Shaders/TavixSprite/ColorRamp}");
    const auto material = Resources::Load<Material>("Pages/Test");
    const auto leaving = Resources::Load<Material>("Pages/Other");
    const auto alarm = Resources::Load<Texture>("Textures/Ramps/Alarm");
    // Added twice and removed once, the first material still has one user and takes part in the
    // transition. The other has a single user, so its one removal below takes it out.
    controller->AddColorizeMaterials({material, material, leaving});
    controller->RemoveColorizeMaterial(material);

    std::string log;
    controller->BeginTransition(nullptr, alarm, 1, {controller, [&] { log += "done "; }});
    // No Step has run yet: BeginTransition itself sets the ratio to 0, so the first frame does not
    // show an old value.
    EXPECT_EQ(material->GetFloat("_ColorizeRatio"), 0.0f) << "from the start ramp";
    // A second transition is turned down while one runs, but its callback is still called, ahead
    // of the first one's "done". The ratio of 0.5 below shows that the first went on undisturbed.
    controller->BeginTransition(alarm, nullptr, 1, {controller, [&] { log += "refused "; }});
    RunFor(0.5f);
    EXPECT_TRUE(material->IsKeywordEnabled("COLORIZE_ON"));
    EXPECT_NEAR(material->GetFloat("_ColorizeRatio"), 0.5f, 0.04f);

    // The last user's leaving ends its part in the transition but not the look it has.
    controller->RemoveColorizeMaterial(leaving);
    const float left = leaving->GetFloat("_ColorizeRatio");
    // Together with the half second before, this makes 1.1 seconds, past the end of the one-second
    // transition. The removed material keeps its ratio of about 0.5 and its keyword, while the
    // remaining one has its keyword switched off.
    RunFor(0.6f);
    EXPECT_FALSE(material->IsKeywordEnabled("COLORIZE_ON"));
    EXPECT_TRUE(leaving->IsKeywordEnabled("COLORIZE_ON"));
    EXPECT_EQ(leaving->GetFloat("_ColorizeRatio"), left);
    EXPECT_EQ(log, "refused done ");

    // A transition begun as one ends runs whole.
    controller->BeginTransition(
        alarm, nullptr, 1, {controller, [&] {
                                log += "first ";
                                controller->BeginTransition(nullptr, alarm, 1, {controller, [&] { log += "next"; }});
                            }});
    // Two transitions of one second each, with 0.2 seconds to spare for whole frames.
    RunFor(2.2f);
    EXPECT_EQ(log, "refused done first next");
}

TEST_F(ColorRampTest, AFlashDiesDownAndSwitchingOffEndsIt) {
    // Min and Max are equal in both ranges, which takes chance out of the flashes and lets the
    // multiplier be foretold at a given time.
    const auto flicker = Make<ColorMultiplyFlicker>(
        "{TavixSprite: {m_AtlasData: Test}, ColorMultiplyFlicker: {m_Renderers: [.], "
        "m_FlickerMultiplyRange: {Min: 1, Max: 1}, m_FlickerDelayRange: {Min: 0.5, Max: 0.5}}}");
    const auto material = Resources::Load<Material>("Pages/Test");
    flicker->SetEnabled(true);
    RunFor(1.5f);
    EXPECT_NEAR(material->GetFloat("_Multiplier"), 1.5f, 0.03f);
    flicker->SetEnabled(false);
    // Read without a Step in between: switching off puts the multiplier back to 1 at once, even
    // halfway through a flash.
    EXPECT_EQ(material->GetFloat("_Multiplier"), 1);

    // Authored as on, it flashes without being switched on.
    Make(
        "{TavixSprite: {m_AtlasData: Other}, ColorMultiplyFlicker: {m_Renderers: [.], m_MultiplyEnabled: true, "
        "m_FlickerMultiplyRange: {Min: 1, Max: 1}, m_FlickerDelayRange: {Min: 0.5, Max: 0.5}}}");
    // Just past the delay of 0.5 seconds, while the flash is still bright. The other atlas is used
    // because the flash is written to the shared page, where the first sprite has already left its
    // value.
    RunFor(0.6f);
    EXPECT_GT(Resources::Load<Material>("Pages/Other")->GetFloat("_Multiplier"), 1.5f);
}

}  // namespace
