/*
 * Tests for the debug dashboard, its panels, the on-screen console, the gizmos and their text
 * helpers. Scene objects are made from content text, frames are advanced with Step or RunFor, and
 * input is imitated by raising the same events that the controls and the touch manager raise.
 * Several cases read static or saved state, such as the counting panel's clears, the console
 * instance and the overlay key, so they set what they depend on first. Cases that need a living
 * dashboard or drawn gizmos branch or skip when the build does not keep the debug tools.
 */
#include <gmock/gmock.h>

#include "core/touch/TouchManager.h"
#include "debug/DebugTools.h"
#include "debug/dashboard/DebugDashboard.h"
#include "debug/dashboard/DebugDashboardUtility.h"
#include "debug/gizmos/Gizmo.h"
#include "debug/gui/DebugGUI.h"
#include "debug/gui/DeviceLabels.h"
#include "debug/gui/GameConsole.h"
#include "debug/panels/CharacterSelectDebugDashboard.h"
#include "debug/testing/RunTimeDashboard.h"
#include "engine/assets/Preferences.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/GameObject.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/run/progress/CarProgression.h"
#include "game/run/progress/RunDurationTracker.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Counts what the dashboard asks of its panels.
class CountingPanel final : public SubDashboard {
public:
    // The panel takes no fields from content, which is why the template gives it empty braces.
    static void Describe(Fields<CountingPanel>&) {}
    void SetupUI() override { ++setups; }
    void ClearUI() override { ++clears; }
    /// Outlives the panel, which goes with the dashboard.
    static inline int clears = 0;
    // The states are kept in order, so a test can tell a missing call from a repeated or reversed
    // one.
    void OnToggle(bool isOn) override { toggles.push_back(isOn); }

    int setups = 0;
    std::vector<bool> toggles;
};

}  // namespace

// The dashboard template below creates the panel by this class name.
ENGINE_CLASS(CountingPanel, SubDashboard);

namespace {

/// A dashboard with a counting panel and a cheat panel that drives a car's speed.
constexpr const char* DASHBOARD = R"(
name: Dashboard
DebugDashboard: {m_SubDashboards: [./Panels, ./Cheats]}
children:
  Canvas:
    CanvasRect: {}
    Canvas: {renderMode: ScreenSpaceOverlay, referenceResolution: [540, 960]}
    children:
      Faster: {CanvasRect: {sizeDelta: [200, 100]}, Button: {}}
  Panels: {CountingPanel: {}}
  Cheats: {CheatDebugDashboard: {m_GoFaster: ../Canvas/Faster, m_CarProgression: ../Car}}
  Car: {CarProgression: {m_SpeedUpCurve: {0: 0, 1: 1}}}
)";

// The fixture has the same name as the global DebugTools, so the tests write
// ::DebugTools::Enabled() with the leading colons. Without them the name would mean the fixture.
class DebugTools : public EngineTest {};

TEST_F(DebugTools, TheDashboardGoesAsItWakesUnlessTheBuildKeepsIt) {
    // The count is static and outlives each dashboard, so clears from an earlier test in the same
    // process would otherwise be added to this one.
    CountingPanel::clears = 0;
    const Ref<GameObject> dashboard = Make(DASHBOARD);
    // The search takes in inactive objects because the canvas is already switched off in either
    // build.
    const Ref<Canvas> canvas = dashboard->GetComponentInChildren<Canvas>(Search::IncludeInactive);
    if (!::DebugTools::Enabled()) {
        // Destruction takes effect only with the next frame, so the canvas must already be
        // inactive before Step, or the dashboard would flash up once.
        EXPECT_FALSE(canvas->GetGameObject()->IsActiveInHierarchy()) << "the frame that made it draws none of it";
        Step();
        EXPECT_FALSE(dashboard) << "a shipped build keeps no dashboard";
        EXPECT_FALSE(canvas);
        EXPECT_EQ(CountingPanel::clears, 1) << "the panels are cleared as it goes";
        return;
    }
    Step();
    ASSERT_TRUE(dashboard);
    const Ref<CountingPanel> panel = dashboard->GetComponentInChildren<CountingPanel>(Search::IncludeInactive);
    EXPECT_EQ(panel->setups, 1);
    EXPECT_FALSE(canvas->GetGameObject()->IsActiveSelf()) << "closed until the hidden button is tapped";

    const Ref<DebugDashboard> board = dashboard->GetComponent<DebugDashboard>();
    // The first call opens the canvas and the second closes it. The panel hears both, and the
    // expected list of true then false also shows that the initial closing is not announced to it.
    board->OnToggleButtonFired();
    EXPECT_TRUE(board->IsShowing());
    EXPECT_TRUE(canvas->GetGameObject()->IsActiveSelf());
    board->OnToggleButtonFired();
    EXPECT_FALSE(canvas->GetGameObject()->IsActiveSelf());
    EXPECT_THAT(panel->toggles, ElementsAre(true, false));
}

TEST_F(DebugTools, ACheatButtonChangesTheRunOncePerPressAfterASecondSetup) {
    if (!::DebugTools::Enabled()) GTEST_SKIP() << "the dashboard is kept only where the build option is on";
    const Ref<GameObject> dashboard = Make(DASHBOARD);
    Step();
    const Ref<CarProgression> car = dashboard->GetComponentInChildren<CarProgression>(Search::IncludeInactive);
    const Ref<Button> faster = dashboard->GetTransform()->Find("Canvas/Faster")->GetComponent<Button>();
    // The speed is compared with its value before the press, so the test does not depend on the
    // car's base speed.
    const float before = car->BaseCarSpeed();
    const Ref<DebugDashboard> board = dashboard->GetComponent<DebugDashboard>();
    // A clear followed by a second setup must leave a single listener on the button. If ClearUI
    // left the old one attached, one press would raise the speed by 2 instead of 1.
    board->ClearUI();
    board->SetupUI();
    faster->Click.Raise();
    EXPECT_FLOAT_EQ(car->BaseCarSpeed(), before + 1);
}

TEST_F(DebugTools, ATapIsForgottenAfterAQuarterOfASecond) {
    const Ref<DebugDashboard> board = Make<DebugDashboard>("DebugDashboard: {}");
    if (!board) GTEST_SKIP() << "destroyed at once";
    // One tap toggles at once, so the count never outlives its tap.
    board->OnToggleButtonFired();
    EXPECT_EQ(board->NumTaps(), 0);
    // The time passed in, 0.3 seconds, is longer than the quarter second after which a tap
    // expires. The count is already zero and must not drop below it.
    board->UpdateTapTime(0.3f);
    EXPECT_EQ(board->NumTaps(), 0);
}

TEST_F(DebugTools, GivingCurrencyNeverLeavesANegativeBalance) {
    PlayerFunds::SetAmount<SoftCurrency>(30);
    // Taking 50 from 30 would give -20, so the balance stops at 0. Taking 50 from 80 stays above
    // zero and leaves the exact difference of 30.
    CharacterSelectDebugDashboard::GiveSoftCurrency(-50);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), 0);
    PlayerFunds::SetAmount<SoftCurrency>(80);
    CharacterSelectDebugDashboard::GiveSoftCurrency(-50);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), 30);
    // This balance is not set beforehand, so the expected 7 relies on the hard currency starting
    // at zero.
    CharacterSelectDebugDashboard::GiveHardCurrency(7);
    EXPECT_EQ(PlayerFunds::GetAmount<HardCurrency>(), 7);
}

TEST_F(DebugTools, FreeCratesCycleTheirVisualsAndEventTiersWrapAtTen) {
    using VisualType = CrateConfig::VisualType;
    std::vector<VisualType> visuals;
    // The panel is a plain local object with no scene around it, so both button handlers must work
    // without any control being assigned.
    CharacterSelectDebugDashboard panel;
    for (int i = 0; i < 4; ++i) {
        // The visual is read before the click because the click moves on to the next one. Four
        // reads cover the three visuals and the return to SMALL.
        visuals.push_back(CharacterSelectDebugDashboard::NextFreeVisual());
        panel.ShowFreeCrateButtonClicked();
    }
    EXPECT_THAT(visuals, ElementsAre(VisualType::SMALL, VisualType::NORMAL, VisualType::LUCKY, VisualType::SMALL));
    std::vector<int> tiers;
    // Eleven reads are needed to see the wrap: tiers 0 to 9 and then 0 again. The tier is likewise
    // read before the click that advances it.
    for (int i = 0; i < 11; ++i) {
        tiers.push_back(CharacterSelectDebugDashboard::EventTier());
        panel.ShowEventCrateButtonClicked();
    }
    EXPECT_THAT(tiers, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0));
}

TEST_F(DebugTools, TheOverlaySwitchStaysOffInAShippedBuild) {
    // The saved switch is turned on in both kinds of build. It counts only where the debug tools
    // are kept, so the result must equal the build option itself.
    SaveManager::Instance()->Save(DebugGUI::DEBUG_GUI_ON_KEY, true);
    EXPECT_EQ(DebugGUI::IsGUIOn(), ::DebugTools::Enabled());
}

TEST_F(DebugTools, OnlyAFifthFingerOpensTheConsoleAndAHiddenOneKeepsTheTouches) {
    Make<GameConsole>("GameConsole: {}");
    // Finger ids start at zero: 3 is the fourth finger and must do nothing, 4 is the fifth.
    const auto lift = [](int finger) { TouchManager::Instance()->OnTouchEnded.Raise(Touch{.fingerId = finger}); };
    lift(3);
    EXPECT_FALSE(GameConsole::ShowConsole()) << "four fingers";
    lift(4);
    EXPECT_TRUE(GameConsole::ShowConsole());

    // With the preference at 0 the console is hidden though it was opened. It must then leave
    // touch handling on, otherwise the game would stop reacting to touches with nothing visible to
    // explain it.
    Preferences::SetInt("ShowDebug", 0);
    Step(2);
    EXPECT_FALSE(GameConsole::Instance()->DisabledTouches());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
    GameConsole::LogError("lost");
    // The newest entry is at the back of the list, and LogError must mark it with the error level.
    EXPECT_EQ(GameConsole::Instance()->Contents().back().level, GameConsole::eLevel::ERROR);
    GameConsole::Instance()->Close();
    EXPECT_FALSE(GameConsole::ShowConsole());
    // Closing must not leave the touches switched off either.
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
}

TEST_F(DebugTools, AGizmoGoesAfterItsSecondAndAHiddenOneComesBack) {
    const Ref<GameObject> dot = Make("GizmoDot: {}");
    // The dot keeps the default and destroys itself, while the line opts out so that hiding can be
    // watched for longer than a gizmo's usual second.
    const Ref<GizmoLine> line = Make<GizmoLine>("GizmoLine: {m_IsAutoDestroy: false}");
    Step();
    line->Hide(2);
    // The checks bracket both limits. The dot is alive at about 0.9 seconds and gone at about 1.1,
    // when the line, hidden for 2 seconds, is still hidden. One second later, at about 2.1, the
    // line is back.
    RunFor(0.9f);
    EXPECT_TRUE(dot);
    RunFor(0.2f);
    EXPECT_FALSE(dot) << "a second after it started";
    EXPECT_TRUE(line->IsHidden());
    RunFor(1.0f);
    EXPECT_FALSE(line->IsHidden());
    EXPECT_TRUE(line) << "kept without auto-destruction";
    EXPECT_FALSE(GizmoManager::Instance()->DrawGizmoDot({}, {}, 1, true, 1)) << "the factory makes nothing";
}

TEST_F(DebugTools, APolygonsOutlineIsClosedFromItsLastPointBackToItsFirst) {
    if (!::DebugTools::Enabled()) GTEST_SKIP() << "gizmos draw only where the build keeps the debug tools";
    // Drawing also needs the saved overlay switch, and the scene is given a camera tagged as the
    // main one before the gizmo is made.
    SaveManager::Instance()->Save(DebugGUI::DEBUG_GUI_ON_KEY, true);
    Make("tag: MainCamera\nCamera: {}");
    const Ref<GizmoPolygon> polygon = Make<GizmoPolygon>(R"(
GizmoPolygon: {m_IsAutoDestroy: false, m_Pollygon2D: ./Shape}
children:
  Shape: {position: [1, 2, 7], PolygonCollider2D: {points: [[0, 0], [4, 0], [0, 3]]}}
)");
    Step(2);
    using Line = std::pair<Vector3, Vector3>;
    // The points are moved by the shape's position and flattened to a depth of zero: [4, 0] at [1,
    // 2, 7] becomes (5, 2, 0), and [0, 3] becomes (1, 5, 0).
    const Vector3 a(1, 2, 0), b(5, 2, 0), c(1, 5, 0);
    // Three points give three lines. The last runs from c back to a, which a loop over
    // neighbouring pairs alone would miss.
    EXPECT_THAT(polygon->Lines(), ElementsAre(Line(a, b), Line(b, c), Line(c, a)));
}

TEST_F(DebugTools, TheInternalDeviceLineShowsOnlyOnTheStudiosDevices) {
    const Ref<GameObject> canvas = Make(R"(
CanvasRect: {}
Canvas: {renderMode: ScreenSpaceOverlay}
children:
  Label: {CanvasRect: {}, TXUIText: {}, InternalDeviceText: {m_Text: .}}
  Marker: {GodModeDisplay: {}})");
    Step();
    // The expected state is asked of the same check that the component uses, so the test holds on
    // whatever device it runs on.
    EXPECT_EQ(canvas->GetTransform()->Find("Label")->GetGameObject()->IsActiveSelf(),
              InternalDeviceText::IsInternalDevice());
    EXPECT_FALSE(canvas->GetTransform()->Find("Marker")) << "the god-mode marker removes itself";
}

TEST_F(DebugTools, TheRunClockShowsTheRunsOwnTime) {
    const Ref<RunDurationTracker> run = Make<RunDurationTracker>("name: GameScene\nRunDurationTracker: {}");
    // The clock is given only its label. It has to find the running tracker by itself.
    const Ref<GameObject> clock = Make(R"(
CanvasRect: {}
Canvas: {renderMode: ScreenSpaceOverlay}
children: {Time: {CanvasRect: {}, TXUIText: {}, RunTimeDashboard: {m_TimeText: .}}})");
    RunFor(3);
    const auto text = clock->GetTransform()->Find("Time")->GetComponent<CanvasLabel>()->Text();
    // The expected text is formatted from the tracker's current time, so no particular layout is
    // fixed here. Two empty strings would also be equal, hence the separate check for some text.
    EXPECT_EQ(text, TavixStudios::Velkar::WorldWideEvents::EventManager::FormatTime(run->ElapsedTime()));
    EXPECT_FALSE(text.empty());
}

TEST(DebugDashboardUtility, NumbersAreNeverNegativeAndNamesTakeOnlyPlainCharacters) {
    using namespace DebugDashboardUtility;
    // Negative and unreadable input both give 0. For whole numbers the entire text must be a
    // number: 12x is refused rather than read as 12.
    EXPECT_EQ(ParseFloat("-3"), 0);
    EXPECT_EQ(ParseFloat("abc"), 0);
    EXPECT_FLOAT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(ParseInt("12"), 12);
    EXPECT_EQ(ParseInt("12x"), 0);
    for (char32_t accepted : {U'a', U'Z', U'7', U'_', U'-'})
        EXPECT_EQ(OnNameInputValidateInput(U"", 0, accepted), accepted);
    // A refused character is answered with 0, an accepted one with itself. The last case shows
    // that letters beyond the plain alphabet are refused too.
    for (char32_t refused : {U' ', U'#', U'é'}) EXPECT_EQ(OnNameInputValidateInput(U"", 0, refused), 0);

    // A # shows a digit only when it is needed, even before the point, so 0.25 becomes .25 and 2.0
    // loses its point altogether. A 0 always takes up a digit, so 0.5 keeps its leading zero, and
    // 1.234 is cut to two decimals.
    const std::tuple<float, const char*, const char*> formats[] = {{1.5f, "#.##", "1.5"},
                                                                   {2.0f, "#.##", "2"},
                                                                   {0.25f, "#.##", ".25"},
                                                                   {1.234f, "0.00", "1.23"},
                                                                   {0.5f, "0.0", "0.5"}};
    for (const auto& [value, pattern, expected] : formats) EXPECT_EQ(FormatNumber(value, pattern), expected) << pattern;
}

TEST_F(DebugTools, ADropdownWithAnUnknownDefaultSelectsTheFirstAndSaysSoOnce) {
    const Ref<Dropdown> dropdown = Make<Dropdown>(R"(
CanvasRect: {}
Canvas: {renderMode: ScreenSpaceOverlay}
children: {List: {CanvasRect: {}, Dropdown: {}}})");
    std::vector<int> told;
    Ref<GameObject> owner = dropdown->GetGameObject();
    // The default C is not among the options, so index 0 is selected. The listener must hear this
    // exactly once, although filling the list and selecting are separate steps.
    DebugDashboardUtility::LoadDropdown(dropdown, {"A", "B"}, "C", {owner.Get(), [&](int i) { told.push_back(i); }});
    EXPECT_THAT(told, ElementsAre(0));
    // A known default is found by its text: B is the second option, index 1.
    DebugDashboardUtility::SetDefaultDropdownOption(dropdown, "B");
    EXPECT_EQ(dropdown->Value(), 1);
    // With true as second argument, clearing also makes the control unusable, so an empty list
    // cannot be opened.
    DebugDashboardUtility::ClearDropdown(dropdown, true);
    EXPECT_TRUE(dropdown->Options().empty());
    EXPECT_FALSE(dropdown->Interactable());
}

}  // namespace
