/*
 * Tests for debug-only components, each built from short content text through the fixture's Make
 * and then driven directly. Where a result depends on whether the build keeps its debug tools, the
 * test asks ::DebugTools::Enabled() and checks one outcome or the other, so the same source passes
 * in both kinds of build. Destruction shows up after a Step, and a Ref to a destroyed object then
 * tests false, which is how the tests see that something is gone. The remaining cases check plain
 * results such as paths, reports, counts and sizes, with no regard to the build option.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/pools/GameObjectPool.h"
#include "core/touch/TouchManager.h"
#include "debug/DebugTools.h"
#include "debug/authoring/EditorHelpers.h"
#include "debug/dashboard/SampleDashboard.h"
#include "debug/gui/GameConsole.h"
#include "debug/testing/TestBehaviours.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class DebugHelpers : public EngineTest {};

TEST_F(DebugHelpers, TheSampleDashboardReportsEachControlOnItsLabel) {
    const Ref<GameObject> dashboard = Make(R"(
SampleDashboard: {m_SampleDropdown: ./Canvas/List, m_SampleToggle: ./Canvas/Check, m_SampleButton: ./Canvas/Press,
                  m_SampleSlider: ./Canvas/Slider, m_SampleSliderInput: ./Canvas/Number, m_OutputText: ./Canvas/Out}
children:
  Canvas:
    CanvasRect: {}
    Canvas: {renderMode: ScreenSpaceOverlay}
    children:
      List: {CanvasRect: {}, Dropdown: {}}
      Check: {CanvasRect: {}, Toggle: {}}
      Press: {CanvasRect: {}, Button: {}}
      Slider: {CanvasRect: {}, Slider: {minValue: 0, maxValue: 2}}
      Number: {CanvasRect: {}, InputField: {}}
      Out: {CanvasRect: {}, TXUIText: {}})");
    // Without the debug tools there is nothing to operate: one frame later the Ref tests false,
    // and the lookups below would have no object to start from.
    if (!::DebugTools::Enabled()) {
        Step();
        EXPECT_FALSE(dashboard) << "a dashboard of its own, so it goes as it wakes";
        return;
    }
    // Paths are relative to the dashboard's own transform, and each control is looked up anew. A
    // misspelt path would fail here through a null result, not in an expectation.
    const auto find = [&](const char* path) { return dashboard->GetTransform()->Find(path)->GetGameObject(); };
    const Ref<CanvasLabel> out = find("Canvas/Out")->GetComponent<CanvasLabel>();
    EXPECT_EQ(out->Text(), "Option 1") << "the dropdown's default, told at once";
    find("Canvas/Check")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(out->Text(), "Toggle: True");
    find("Canvas/Press")->GetComponent<Button>()->Click.Raise();
    EXPECT_EQ(out->Text(), "Button clicked");
    const Ref<InputField> number = find("Canvas/Number")->GetComponent<InputField>();
    // One entry sets off a chain: the label reports the typed 5, the slider takes it but stops at
    // its maxValue of 2, and the field is then rewritten to 2. That write-back must not be
    // reported as new typing, or the label would read 2 instead of 5.
    number->SetText("5");
    EXPECT_EQ(out->Text(), "5") << "the number as typed";
    EXPECT_FLOAT_EQ(find("Canvas/Slider")->GetComponent<Slider>()->Value(), 2) << "the slider within its range";
    EXPECT_EQ(number->Text(), "2") << "the slider writes its value back";

    // ClearUI has to detach the listeners. The label still holds the 5 from the earlier entry, so
    // an unchanged text after the click proves that the button no longer reaches it.
    dashboard->GetComponent<SampleDashboard>()->ClearUI();
    find("Canvas/Press")->GetComponent<Button>()->Click.Raise();
    EXPECT_EQ(out->Text(), "5") << "cleared controls say nothing";
}

TEST_F(DebugHelpers, AShippedBuildKeepsNoDashboardConsoleOrGizmoOfTheScreensAndAFifthFingerOpensNothing) {
    for (const char* dashboard :
         {"Prefabs/Debug/MenuDashboard", "Prefabs/Debug/BossListDashboard", "Prefabs/Debug/RunDashboard"}) {
        SCOPED_TRACE(dashboard);
        const Ref<GameObject> made = Make(fmt::format("extends: {}", dashboard));
        // The search includes inactive objects because the console may sit under a canvas that is
        // closed.
        const Ref<GameConsole> console = made->GetComponentInChildren<GameConsole>(Search::IncludeInactive);
        ASSERT_TRUE(console);
        Step();
        if (::DebugTools::Enabled()) {
            EXPECT_TRUE(made && console);
            EXPECT_FALSE(made->GetComponentInChildren<Canvas>(Search::IncludeInactive)->GetGameObject()->IsActiveSelf())
                << "closed until its button is tapped";
            // Each pass must leave the scene empty before the next prefab is made, since the
            // console is reached through a single static instance.
            Destroy(made);
            Step();
            continue;
        }
        EXPECT_FALSE(made) << "gone with everything under it";
        EXPECT_FALSE(console);
        EXPECT_TRUE(GameConsole::IsInstanceNull());
        // Finger ids count from zero, so id 4 is the fifth finger.
        TouchManager::Instance()->OnTouchEnded.Raise(Touch{.fingerId = 4});
        EXPECT_FALSE(GameConsole::ShowConsole()) << "no console is left to hear the fifth finger";
    }
}

TEST(DetectUnusedPrefabs, TheReportGoesBesideTheContentFolderWhateverItsParentsAreCalled) {
    // Only a last path component that is exactly Assets is removed, with or without a trailing
    // slash. MyAssets merely ends in that word and assets differs in case, so both paths come back
    // whole.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/dev/Velkar/Assets", "/home/dev/Velkar"},
        {"/home/dev/Velkar/Assets/", "/home/dev/Velkar"},
        {"/work/Assets/Velkar/Assets", "/work/Assets/Velkar"},  // a parent of that name stays
        {"/work/MyAssets", "/work/MyAssets"},
        {"/work/build/assets", "/work/build/assets"},
    };
    for (const auto& [dataPath, folder] : cases) EXPECT_EQ(DetectUnusedPrefabs::ReportFolder(dataPath), folder);
}

TEST_F(DebugHelpers, UnusedTemplatesAreListedByNameAndAllUsedGivesAnEmptyReport) {
    AddContent("Prefabs/Test/Used", "GameEntity: {}");
    AddContent("Prefabs/Test/Spare", "GameEntity: {}");
    const Ref<DetectUnusedPrefabs> detector =
        Make<DetectUnusedPrefabs>("DetectUnusedPrefabs: {m_CheckEntities: [Prefabs/Test/Used, Prefabs/Test/Spare]}");
    // Each inner list holds names in use, and a template counts as used if it appears in any of
    // them. Coins is not among the checked entities and has no effect on the report.
    EXPECT_EQ(detector->FindUnused({{"Prefabs/Test/Used"}, {"Prefabs/Test/Spare", "Coins"}}), "");
    // Naming Used twice does not make up for Spare. A report line is a line break followed by the
    // last part of the template's path, so Prefabs/Test/Spare becomes Spare.
    EXPECT_EQ(detector->FindUnused({{"Prefabs/Test/Used", "Prefabs/Test/Used"}}), "\nSpare");
}

TEST_F(DebugHelpers, OnlyTheNumberedTexturesThatExistAreLoadedAndEachIsCountedOnce) {
    // The gap at 2 is deliberate: loading must go past a missing number and still reach 3.
    AddContent("Textures/1", "{class: Texture}");
    AddContent("Textures/3", "{class: Texture}");
    const Ref<referenceCountTester> tester = Make<referenceCountTester>("referenceCountTester: {}");
    tester->LoadTexture();
    EXPECT_EQ(tester->TextureCount(), 2u);
    // The tester's own tally and the shared counter must agree: two textures, two entries.
    EXPECT_EQ(ReferenceCounter::Instance()->TextureCounts().size(), 2u);
    tester->UnloadTextures();
    EXPECT_EQ(tester->TextureCount(), 0u);
}

TEST_F(DebugHelpers, ReturningFiveGivesBackEveryHeldCopyAtOnce) {
    const Ref<GameObjectPoolTest> test = Make<GameObjectPoolTest>("GameObjectPoolTest: {m_TemporalFillCount: 0}");
    // Eight is more than five, so the final count tells a full return from one that stops after
    // five.
    for (int i = 0; i < 8; ++i) test->Get();
    EXPECT_EQ(test->Pool()->CountActive(), 8);
    test->ReturnFive();
    EXPECT_EQ(test->HeldCount(), 0u);
    // Inactive copies are the ones back in the pool. The tester must also let go of its own list,
    // which is why HeldCount is checked as well.
    EXPECT_EQ(test->Pool()->CountInactive(), 8) << "all eight, not five";
}

TEST_F(DebugHelpers, ASegmentOfTwoUnitsLiesOnARoadAreaFiftyLongAndAllLanesWide) {
    // The height grows with the length, 2 units giving 50, while the width of 17.5 covers the
    // lanes. A centre at 25, half the height, means that the box starts at zero and extends upward
    // rather than lying around the origin.
    const Ref<SegmentEditorComponent> segment = Make<SegmentEditorComponent>("SegmentEditorComponent: {m_Length: 2}");
    const SegmentEditorComponent::Box box = segment->Underlay();
    EXPECT_FLOAT_EQ(box.size.x, 17.5f);
    EXPECT_FLOAT_EQ(box.size.y, 50);
    EXPECT_FLOAT_EQ(box.centre.y, 25);
}

}  // namespace
