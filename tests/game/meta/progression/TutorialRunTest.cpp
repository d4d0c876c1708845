/*
 * Runs the tutorial's pieces on small object trees written as text: the scripted boss fight's
 * defeat, the forced continue's spotlight, and the menu highlighter with its touch blockers. Most
 * tests drive the components directly, raising a button's response in place of a tap, and then
 * check states and which objects are active. The timed effects are sampled by letting frames run
 * between the checks. The last test loads the real hero select scene instead, to see its lesson
 * put away as a whole.
 */
#include "engine/scene/SceneManager.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/progression/tutorial/hints/HintGuide.h"
#include "game/meta/progression/tutorial/menus/CharacterSelectFTUXHandler.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "game/meta/progression/tutorial/run/BossFTUXOverride.h"
#include "game/meta/progression/tutorial/run/ContinueFTUXHandler.h"
#include "game/meta/progression/tutorial/run/GameOverFTUXHandler.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"
#include "ui/flow/transitions/CircleTransitionManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using FTUX::BossFTUXOverride;
using FTUX::GameOverFTUXHandler;

namespace {

// A scripted fight already under way, with the handler that turns a death into a defeat. Neither
// component names the other in the tree; the locator at the root lists the handler.
class TutorialDefeat : public EngineTest {
protected:
    TutorialDefeat() {
        m_Run = Make(R"(
InGameServiceLocator: {m_Services: ["./Interface:GameOverFTUXHandler"]}
children:
  Interface:
    FundCurrencyUpdater: {}
    GameOverController: {m_CurrencyUpdater: .}
    GameOverFTUXHandler: {m_GameOverController: .}
  Villain: {BossFTUXOverride: {}}
)");
        m_Handler = m_Run->GetTransform()->Find("Interface")->GetGameObject()->GetComponent<GameOverFTUXHandler>();
        m_Override = m_Run->GetTransform()->Find("Villain")->GetGameObject()->GetComponent<BossFTUXOverride>();
        // Counts how often the defeat starts, which the states alone would not show.
        m_Handler->OnDefeatStarted.Add(m_Handler, [this] { ++m_Defeats; });
        // Init() starts the fight; the test relies on finding it ACTIVE.
        m_Override->Init();
    }

    Ref<GameObject> m_Run;
    Ref<GameOverFTUXHandler> m_Handler;
    Ref<BossFTUXOverride> m_Override;
    int m_Defeats = 0;
};

// The hero's real death during the scripted fight is the defeat; the fight's timer must not start it again.
TEST_F(TutorialDefeat, ARealDeathIsTheOneDefeatAndTheFightEndsWithIt) {
    ASSERT_EQ(m_Override->State(), BossFTUXOverride::BossFTUXState::ACTIVE);
    // The test tells only the handler of the death. That the fight moves to LEAVING shows that the
    // handler passes the news on.
    m_Handler->OnPlayedDied();
    EXPECT_EQ(m_Override->State(), BossFTUXOverride::BossFTUXState::LEAVING);
    EXPECT_TRUE(SaveManager::Instance()->FTUXReachedGravok());

    // Both the fight's own end and a second death come after the defeat has begun, and neither may
    // raise the count above 1.
    m_Override->TriggerEndOfFight();
    m_Handler->OnPlayedDied();
    EXPECT_EQ(m_Defeats, 1);
}

using ForcedContinue = EngineTest;

TEST_F(ForcedContinue, SpotlightsTheFreeCardAgainAndAgain) {
    const Ref<GameObject> popup = Make(R"(
ContinueFTUXHandler: {m_CircleTransition: ./Spot, m_LoopingHintDuration: 1.5, m_LoopingHintDelay: 0.5}
children:
  Spot: {extends: Prefabs/Effects/CircleTransition}
  Card: {position: [-228, 50]}
  Other: {position: [228, 50]}
)");
    Step();
    const auto handler = popup->GetComponent<TavixStudios::Velkar::ContinueFTUXHandler>();
    const auto spot = popup->GetTransform()->Find("Spot")->GetGameObject()->GetComponent<CircleTransitionManager>();
    handler->StartForcedContinue(popup->GetTransform()->Find("Card"));
    // The circle is centred on the card's own position, not on the middle of the popup.
    EXPECT_EQ(handler->CircleParameters().Origin, Vector2(-228.0f, 50.0f));
    EXPECT_EQ(handler->CircleParameters().Radius, 100.0f);
    EXPECT_EQ(handler->CircleParameters().Alpha, 0.6f);
    // The checks fall 1.2, 2.0 and 2.9 seconds after the start. With a hint of 1.5 and a delay of
    // 0.5, they meet the first darkening, the light between two rounds and the second darkening.
    RunFor(1.2f);
    EXPECT_TRUE(spot->ScreenHidden());
    RunFor(0.8f);
    EXPECT_FALSE(spot->ScreenHidden());  // lit again between two darkenings
    RunFor(0.9f);
    EXPECT_FALSE(spot->ScreenShowing());  // and darkening once more

    // Starting again while the loop still runs moves the spotlight to the new card.
    handler->StartForcedContinue(popup->GetTransform()->Find("Other"));
    EXPECT_EQ(handler->CircleParameters().Origin, Vector2(228.0f, 50.0f));
}

}  // namespace

namespace {

using TavixStudios::Velkar::FTUXUIButton;
using TavixStudios::Velkar::Highlighter;
using TavixStudios::Velkar::Common::ServiceLocator;

// A menu screen with a highlighter, two navigation buttons to point at, and Aside, an inactive
// button that can stand in for the highlighter's own blocker.
class MenuSpotlight : public EngineTest {
protected:
    MenuSpotlight() {
        m_Screen = Make(R"(
children:
  Highlighter: {extends: Prefabs/Hints/Highlighter}
  Aside: {extends: Prefabs/Interface/TouchArea, with: {class: UIButton, width: 100, height: 100}, active: false}
  Events: {extends: Prefabs/Menus/NavTab, FTUXUIButton: {m_ButtonType: EVENTS}}
  Missions: {extends: Prefabs/Menus/NavTab, FTUXUIButton: {m_ButtonType: MISSION}}
)");
        Step();
        m_Highlighter = Find("Highlighter")->GetComponent<Highlighter>();
    }

    // Reaches inactive objects too, which the tests need for Aside and for hidden buttons.
    Ref<GameObject> Find(std::string_view path) const { return m_Screen->GetTransform()->Find(path)->GetGameObject(); }

    Ref<GameObject> m_Screen;
    Ref<Highlighter> m_Highlighter;
};

TEST_F(MenuSpotlight, TheScreensHighlighterIsFoundUntilItGoes) {
    EXPECT_EQ(ServiceLocator::Highlighter(), m_Highlighter);
    // Unregistering something other than the registered highlighter must leave that one in place.
    ServiceLocator::UnRegisterHighlighter(nullptr);
    EXPECT_EQ(ServiceLocator::Highlighter(), m_Highlighter);
    DestroyImmediate(m_Screen);
    EXPECT_FALSE(ServiceLocator::Highlighter());
}

TEST_F(MenuSpotlight, OtherBlockersCatchTheWrongTapsUntilTheLessonIsCleared) {
    EXPECT_FALSE(Find("Events")->IsActiveInHierarchy());  // until its owner shows it
    const auto aside = Find("Aside")->GetComponent<UIButton>();
    m_Highlighter->Highlight(Find("Missions")->GetTransform());
    // An empty list replaces nothing, so the highlighter's own blocker stays up.
    m_Highlighter->OverrideTouchBlocker({});
    EXPECT_TRUE(Find("Highlighter/Blocker")->IsActiveInHierarchy());

    // The same button is given twice on purpose: clearing must leave no response behind, or the
    // tap after ClearHighlights() would start the emphasis again.
    m_Highlighter->OverrideTouchBlocker({aside, aside});
    EXPECT_FALSE(Find("Highlighter/Blocker")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("Aside")->IsActiveInHierarchy());
    // A tap on the replacement counts as a wrong tap, just as one on the usual blocker does.
    aside->ButtonFiredResponse.Raise();
    EXPECT_EQ(m_Highlighter->State(), Highlighter::HighlighterState::ANIMATING);

    m_Highlighter->ClearHighlights();
    EXPECT_FALSE(Find("Aside")->IsActiveInHierarchy());
    EXPECT_EQ(m_Highlighter->State(), Highlighter::HighlighterState::READY);
    aside->ButtonFiredResponse.Raise();
    EXPECT_EQ(m_Highlighter->State(), Highlighter::HighlighterState::READY);
}

TEST_F(MenuSpotlight, AHiddenButtonKeepsItsGlowAsItWas) {
    const auto missions = Find("Missions");
    const auto glow = Find("Missions/Hint");
    m_Highlighter->Highlight(missions->GetTransform());
    EXPECT_TRUE(glow->IsActiveSelf());
    missions->SetActive(false);
    m_Highlighter->ClearHighlights();
    // The button itself is inactive here, so only the glow's own flag can tell whether clearing
    // touched it.
    EXPECT_TRUE(glow->IsActiveSelf());

    missions->SetActive(true);
    // While the button is shown the glow can be put out; the request to light it again comes while
    // the button is hidden and is ignored.
    missions->GetComponent<FTUXUIButton>()->EnableFtuxAsset(false);
    missions->SetActive(false);
    missions->GetComponent<FTUXUIButton>()->EnableFtuxAsset(true);
    EXPECT_FALSE(glow->IsActiveSelf());
}

// Hero select hides the blocker while its navigation bar is up, with the lesson's controls still lifted.
TEST_F(MenuSpotlight, ABlockerTheScreenHidStaysHiddenUntilTheLastControlIsReleased) {
    const auto missions = Find("Missions")->GetTransform();
    const auto events = Find("Events")->GetTransform();
    m_Highlighter->Highlight(missions);
    m_Highlighter->Highlight(events);
    m_Highlighter->SetOverlay(false);
    // Missions is already lifted, so highlighting it again does not bring the blocker back, and
    // neither does releasing Events while Missions remains. Lifting Events anew does.
    m_Highlighter->Highlight(missions);
    m_Highlighter->Highlight(events, false);
    EXPECT_FALSE(Find("Highlighter/Blocker")->IsActiveSelf());
    m_Highlighter->Highlight(events);
    EXPECT_TRUE(Find("Highlighter/Blocker")->IsActiveSelf());
}

TEST_F(MenuSpotlight, AScreenThatClosesDuringTheEmphasisFadesItOut) {
    // Circle and Boost stand beside the highlighter rather than under it, so they outlive it and
    // can still be checked once it is destroyed.
    const auto screen = Make(R"(
children:
  Spotlight: {extends: Prefabs/Hints/Highlighter, Highlighter: {m_CircleTransition: ../Circle}}
  Circle: {extends: Prefabs/Effects/CircleTransition}
  Boost: {extends: Prefabs/Menus/NavTab}
)");
    Step();
    const auto spotlight = screen->GetTransform()->Find("Spotlight")->GetGameObject()->GetComponent<Highlighter>();
    const auto circle =
        screen->GetTransform()->Find("Circle")->GetGameObject()->GetComponent<CircleTransitionManager>();
    spotlight->Highlight(screen->GetTransform()->Find("Boost"));
    // A tap on the blocker starts the emphasis, so the highlighter is destroyed while the circle
    // is still fading in.
    screen->GetTransform()
        ->Find("Spotlight/Blocker")
        ->GetGameObject()
        ->GetComponent<UIButton>()
        ->ButtonFiredResponse.Raise();
    ASSERT_EQ(spotlight->State(), Highlighter::HighlighterState::ANIMATING);
    EXPECT_EQ(circle->State(), CircleTransitionManager::eTransitionState::FADING_IN);

    // With the highlighter gone nothing else would finish the emphasis, so its destruction has to
    // fade the circle out and put away the hint on Boost.
    DestroyImmediate(spotlight->GetGameObject());
    EXPECT_EQ(circle->State(), CircleTransitionManager::eTransitionState::FADING_OUT);
    EXPECT_FALSE(screen->GetTransform()->Find("Boost/Hint")->GetGameObject()->IsActiveSelf());
}

// Told that the story has started, hero select's lesson puts its spotlight and its hints away.
TEST_F(MenuSpotlight, TheStoryStartingOverHeroSelectPutsTheLessonAway) {
    SceneManager::LoadSceneNow("Menus/CharacterSelect", LoadSceneMode::Additive);
    Step();
    const auto screen = FindObjectOfType<CharacterSelectView>();
    ASSERT_TRUE(screen);
    screen->GetGameObject()->SetActive(true);
    Step();
    const auto lesson = screen->GetComponent<CharacterSelectFTUXHandler>();
    const auto settings = lesson->GetTransform()->Find("Top/Corner/Settings");
    const auto arrow = lesson->GetTransform()->Find("Content/Previous");
    // Highlighting lifts a control by changing its depth, so the depth is read beforehand to tell
    // later whether the control was put back.
    const float depth = settings->Position().z;
    lesson->GetTransform()->Find("Highlighter")->GetGameObject()->GetComponent<Highlighter>()->Highlight(settings);
    ASSERT_NE(settings->Position().z, depth);
    lesson->GetComponent<HintGuide>()->PlayHint(HintGuide::eHintButton::LeftArrow, true);
    // The hint makes the arrow pulse; a scale above 1.02 proves that it is really playing before
    // the story interrupts it.
    ASSERT_TRUE(RunUntil([&] { return arrow->LocalScale().x > 1.02f; }, 1));

    lesson->OnNarrativeStarted();
    EXPECT_EQ(settings->Position().z, depth);
    // Leaves the arrow time to settle from a pulse under way. After that, RunUntil() has to run
    // out without once seeing the scale above 1.02.
    RunFor(0.5f);
    EXPECT_FALSE(RunUntil([&] { return arrow->LocalScale().x > 1.02f; }, 2));
}

}  // namespace
