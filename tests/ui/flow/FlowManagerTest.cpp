/*
 * Drives the flow manager through actions, touches and keys and checks which views open, close and
 * change focus, in which order, and what is left afterwards. Test views write each step into one
 * shared list, which the fixture empties after launching a small flow at HOME. A change takes
 * several frames, so a test triggers an action, steps the engine and then reads the list and the
 * current view. Later tests go on to the loading screens, which keep the flow busy until they let
 * it through, the navigation bar, broken flow files, and launches from a scene of their own.
 */
#include "ui/flow/screens/FlowManager.h"

#include "core/initialization/ModuleInitializer.h"
#include "core/touch/TouchManager.h"
#include "engine/assets/Screens.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Window.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/cloud/CloudSyncListener.h"
#include "persistence/save/SaveManager.h"
#include "platform/native/Utils.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/loading/LoadingScreenAnimator.h"
#include "ui/flow/loading/VelkarLoadingScreen.h"
#include "ui/flow/navigation/StoreAddButton.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"
#include "ui/flow/screens/ViewComponent.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using TavixStudios::Velkar::AppLauncher::LoadingScreenAnimator;
using TavixStudios::Velkar::AppLauncher::VelkarLoadingScreen;

namespace {

// Global because the engine makes the views from scene text and the tests cannot hand them a list.
// It outlives each test, so the fixture clears it and the tests empty it between walks.
std::vector<std::string> gSteps;

/// Notes its steps, vetoes "FORBIDDEN", and can hold its opening or redirect.
class NotingView final : public View {
public:
    // The step is noted before the base class carries it out, so the list shows the order in which
    // the flow asked for the steps, even when a step goes on for some frames.
    void OpenView(const Table& parameters) override { Note("open"), View::OpenView(parameters); }
    void CloseView(const Table& parameters) override { Note("close"), View::CloseView(parameters); }
    void GainFocus(const Table& parameters) override { Note("gain"), View::GainFocus(parameters); }
    void LoseFocus(const Table& parameters) override { Note("lose"), View::LoseFocus(parameters); }
    // Reached when an action leads to the view that is already current, as the second TO_HOME of
    // the walk below does.
    void HandleAction(std::string_view, const Table&) override { Note("handle"); }
    // Answering false makes the flow drop the action, and no view hears of it.
    bool OnTriggerAction(std::string_view action, Table&) override { return action != "FORBIDDEN"; }
    std::string RedirectFor(std::string_view action) const override { return action == "CLOSE" ? m_Redirect : ""; }

private:
    void StartOpeningSequence() override {
        // Kept from the opening on, because RedirectFor is asked later, when CLOSE is triggered. A
        // view opened without the parameter keeps an empty name, which redirects nowhere.
        m_Redirect = GetParameter("REDIRECT_TO_VIEW").ToString();
        // With HOLD given, the base's opening is never started, so the view does not report itself
        // open and the flow stays busy.
        if (GetParameter("HOLD").IsNull()) View::StartOpeningSequence();
    }
    void Note(const std::string& step) { gSteps.push_back(step + " " + Key()); }

    std::string m_Redirect;
};
// Registers the class by its name, so that scene text such as {NotingView: {}} can make it.
ENGINE_CLASS(NotingView, View);

/// Notes the focus steps that its view forwards.
class NotingComponent final : public ViewComponent {
public:
    // Carries no view name, so in the list the part's steps stand apart from those of the view
    // that forwards them.
    void LoseFocus(const Table&) override { gSteps.push_back("part lose"); }
    void GainFocus(const Table&) override { gSteps.push_back("part gain"); }
};
ENGINE_CLASS(NotingComponent, ViewComponent);

// TO_SHOP and the SHOP view both set B, for the test of which one wins. TELL takes its back action
// from ASK, although ASK is defined after it. ASK, STORE and RUN_STORE share one scene under three
// keys, and the scene of NOWHERE has no object of its name.
constexpr const char* kFlow = R"(
<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/>
  <action key="FORBIDDEN" view="SHOP"/>
  <action key="TO_HOME" view="HOME"/>
  <action key="TO_SHOP" view="SHOP"><parameter key="A" type="int">2</parameter><parameter key="B" type="int">2</parameter></action>
  <action key="TO_SHOP_UNSTACKING" view="SHOP" unstackAllPopup="true"/>
  <action key="RELOAD" view="HOME" reload="true"/>
  <action key="ASK" view="ASK" popup="true"/>
  <action key="TELL" view="TELL" popup="true" queue="true"/>
  <action key="SWAP" view="TELL" popup="true" unstackPreviousPopup="true"/>
  <action key="RUN" view="GAME_SCENE" loading="true" reload="true"/>
  <action key="TO_NOWHERE" view="NOWHERE" popup="true"/>
  <action key="TO_COVERED" view="COVERED"/>
  <action key="TO_PARTED" view="PARTED"/>
  <action key="TO_SPLASH" view="SPLASH"/>
  <action key="GO_TO_STORE" view="STORE" popup="true"/>
  <action key="TO_RUN_STORE" view="RUN_STORE" popup="true"/>
  <view key="TELL" name="Tell" base="ASK"/>
  <view key="HOME" name="Home"/>
  <view key="SHOP" name="Shop"><parameter key="B" type="int">3</parameter><parameter key="C" type="float">1,5</parameter></view>
  <view key="ASK" name="Ask" defaultAction="CLOSE"/>
  <view key="GAME_SCENE" name="Run"/>
  <view key="NOWHERE" name="Empty"/>
  <view key="COVERED" name="Covered"/>
  <view key="PARTED" name="Parted"/>
  <view key="SPLASH" name="Splash"/>
  <view key="STORE" name="Ask"/>
  <view key="RUN_STORE" name="Ask"/>
</flow>)";

class Flow : public EngineTest {
protected:
    // The scenes must be registered before the launch, which opens HOME at once. The overlay and
    // loading prefabs are set before it too.
    Flow() {
        AddText("XML/Test", kFlow);
        AddContent("Scenes/Empty", "children: {Nothing: {}}");
        AddContent("Scenes/Splash", "children: {Splash: {DemoSplashView: {}}}");
        AddContent("Scenes/Parted", "children: {Parted: {NotingView: {}, children: {Part: {NotingComponent: {}}}}}");
        AddContent("Scenes/Covered",
                   "children: {Covered: {scale: [2, 2, 2], HideVisualsView: {m_VisualsToHide: ./Visuals}, "
                   "children: {Visuals: {position: [0, 50]}}}}");
        for (const std::string name : {"Home", "Shop", "Ask", "Tell", "Run"}) {
            // Only Home's button has an action, so a tap in the middle can do nothing but open
            // ASK.
            const std::string button =
                name == "Home" ? "{extends: Prefabs/Interface/Button, with: {action: ASK}}" : "{}";
            AddContent("Scenes/" + name,
                       "children: {" + name + ": {NotingView: {}, children: {Button: " + button + "}}}");
        }
        CameraManager::Init();
        flow = FlowManager::Instance();
        flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
        flow->SetLoadingScreenPrefab(Resources::Load<LoadingScreen>("Prefabs/Flow/LoadingScreen"));
        flow->Launch("XML/Test", "HOME");
        // Lets HOME finish opening and then forgets its steps, so each test's list begins with its
        // own first action.
        Step(5);
        gSteps.clear();
    }

    // Five frames are enough for a change without a loading screen. Behind one it takes seconds,
    // and those tests wait with RunFor or RunUntil.
    void Go(const char* action, const Table& parameters = {}) {
        flow->TriggerAction(action, parameters);
        Step(5);
    }

    // Finger down and finger up fall in separate frames and make one full tap, at the place where
    // Home's button lies.
    void TapMiddle() {
        InputFeed::Current().FingerDown(0, {270, 480});
        Step();
        InputFeed::Current().FingerUp(0, {270, 480});
        Step();
    }

    Ref<FlowManager> flow;
};

TEST_F(Flow, EachKindOfActionTellsTheRightViews) {
    // One long walk: each row starts from the stack that the row before left. The screen under a
    // second popup hears nothing, having lost its focus already. A screen that takes the place of
    // a popup and the screen below only notes its own opening, whereas unstackAllPopup closes both
    // first.
    const std::vector<std::pair<const char*, std::vector<std::string>>> walk{
        {"ASK", {"lose HOME", "open ASK"}},
        {"TELL", {"lose ASK", "open TELL"}},
        {"CLOSE", {"close TELL", "gain ASK"}},
        {"SWAP", {"close ASK", "open TELL"}},
        {"TO_HOME", {"close TELL", "gain HOME"}},
        {"TO_HOME", {"handle HOME"}},
        {"FORBIDDEN", {}},
        {"UNDEFINED", {}},
        {"RELOAD", {"close HOME", "open HOME"}},
        {"ASK", {"lose HOME", "open ASK"}},
        {"TO_SHOP", {"open SHOP"}},
        {"ASK", {"lose SHOP", "open ASK"}},
        {"TO_HOME", {"open HOME"}},
        {"ASK", {"lose HOME", "open ASK"}},
        {"TO_SHOP_UNSTACKING", {"close HOME", "close ASK", "open SHOP"}},
    };
    for (const auto& [action, steps] : walk) {
        Go(action);
        // Empties the list while comparing, so each row sees only its own steps.
        EXPECT_EQ(std::exchange(gSteps, {}), steps) << action;
        EXPECT_FALSE(flow->IsBusy()) << action;
    }
    // Only the last screen remains, even among inactive objects: the replaced ones are destroyed,
    // not hidden.
    EXPECT_EQ(FindObjectsOfType<View>(Search::IncludeInactive).size(), 1u);
}

// What only the screens before used is given back soon after they are replaced (by a screen, not by a popup).
TEST_F(Flow, OnlyAScreenInPlaceOfAllTheViewsReplacesTheScreens) {
    // The number is how many times the action replaces the screens. RELOAD counts although it
    // leads to the same view, and a TO_HOME that HOME handles by itself does not.
    const std::pair<const char*, int> walk[] = {{"ASK", 0},     {"CLOSE", 0},  {"TO_SHOP", 1}, {"ASK", 0},
                                                {"TO_HOME", 1}, {"RELOAD", 1}, {"TO_HOME", 0}};
    for (const auto& [action, replaced] : walk) {
        const int before = Resources::ScreenGeneration();
        Go(action);
        EXPECT_EQ(Resources::ScreenGeneration() - before, replaced) << action;
    }
}

TEST_F(Flow, TheCallersParametersWinOverTheActionsAndThoseOverTheViews) {
    Go("TO_SHOP", {{"A", 1}});
    // A comes from the caller (1 over the action's 2) and B from the action (2 over the view's 3).
    // C is written "1,5" and read as 15, since the comma is not taken for a decimal point. The
    // flow adds FROM and ACTION itself.
    const Table expected{{"FROM", "HOME"}, {"ACTION", "TO_SHOP"}, {"A", 1}, {"B", 2}, {"C", 15.0f}};
    for (const auto& [key, value] : expected) EXPECT_EQ(flow->CurrentView()->GetParameter(key), value) << key;
}

TEST_F(Flow, ADoubleTapOpensOnePopupWhichBlocksTheButtonUntilTheBackKeyClosesIt) {
    TapMiddle();
    // The second tap comes while ASK is opening and the next one when it is open. Neither gets
    // through to Home's button, so the list holds one opening.
    TapMiddle();
    Step(5);
    TapMiddle();
    Step(5);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"lose HOME", "open ASK"}));

    Go("TELL");
    const Ref<GameObject> overlay = GameObject::Find("Overlay(Clone)");
    // Each popup lies 100 nearer than the one below: ASK at -100 and TELL at -200. The overlay is
    // 1 behind the topmost popup, at -199, and so in front of ASK.
    EXPECT_EQ(overlay->GetTransform()->Position().z, -199.0f);
    // Each press closes one popup. TELL names no back action of its own, so the first press uses
    // the CLOSE that it takes from ASK.
    for (const char* below : {"ASK", "HOME"}) {
        InputFeed::Current().Key(KeyCode::Escape, true);
        InputFeed::Current().Key(KeyCode::Escape, false);
        Step(5);
        EXPECT_EQ(flow->CurrentViewKey(), below);
    }
    // With no popup left the overlay is switched off and no longer swallows touches, so the next
    // tap opens ASK again.
    EXPECT_FALSE(overlay->IsActiveSelf());
    TapMiddle();
    Step(5);
    EXPECT_EQ(flow->CurrentViewKey(), "ASK");
}

TEST_F(Flow, AViewForwardsNothingToAComponentThatWasDestroyed) {
    Go("TO_PARTED");
    gSteps.clear();
    Go("ASK");
    Go("CLOSE");
    // The view takes its own step first and then passes it on to its part, when losing the focus
    // as well as when gaining it.
    EXPECT_EQ(std::exchange(gSteps, {}), (std::vector<std::string>{"lose PARTED", "part lose", "open ASK", "close ASK",
                                                                   "gain PARTED", "part gain"}));

    // Only the component goes; its object stays. The frame after it lets the destruction take
    // effect before the view forwards anything again.
    Destroy(GameObject::Find("Part")->GetComponent<NotingComponent>());
    Step();
    Go("ASK");
    Go("CLOSE");
    EXPECT_EQ(gSteps, (std::vector<std::string>{"lose PARTED", "open ASK", "close ASK", "gain PARTED"}));
    EXPECT_EQ(flow->CurrentViewKey(), "PARTED");
}

TEST_F(Flow, WhileBusyItDropsOrQueues) {
    flow->TriggerAction("TO_SHOP");
    // The change to SHOP is still going on, so both are refused. ASK is dropped for good, while
    // TELL, marked with queue, is replayed once SHOP is open.
    EXPECT_FALSE(flow->TriggerAction("ASK"));
    EXPECT_FALSE(flow->TriggerAction("TELL"));
    Step(10);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"close HOME", "open SHOP", "lose SHOP", "open TELL"}));
}

TEST_F(Flow, ReplayingTheQueueEndsThoughTheViewIsStillOpening) {
    // SHOP never finishes opening, so the flow is still busy when the queue is replayed and TELL
    // cannot start. Replaying has to end nevertheless and not take up the same entry without end.
    flow->TriggerAction("TO_SHOP", {{"HOLD", true}});
    Go("TELL");
    EXPECT_EQ(flow->CurrentViewKey(), "SHOP");
    EXPECT_TRUE(flow->IsBusy());
}

// Only the flow opens and closes a view. A view that runs its own steps reports to no change that asked for it, so the
// flow starts nothing: it neither hands the view the action that opened it again nor runs that action's callback twice.
TEST_F(Flow, AViewThatClosesItselfStartsNoChange) {
    int displayed = 0;
    // The third argument pairs an owner with a function, which runs when the view is displayed.
    flow->TriggerAction("ASK", {}, {flow, [&] { ++displayed; }});
    Step(5);
    gSteps.clear();
    // Called behind the flow's back: the view takes the step, the list notes it, and the callback
    // must not run a second time.
    flow->CurrentView()->OpenView({});
    Step(5);
    flow->CurrentView()->CloseView({});
    Step(5);
    EXPECT_EQ(std::exchange(gSteps, {}), (std::vector<std::string>{"open ASK", "close ASK"}));
    EXPECT_EQ(displayed, 1);
    EXPECT_FALSE(flow->IsBusy());

    // The flow still has ASK on its stack, so a proper CLOSE closes it again and gives HOME its
    // focus.
    Go("CLOSE");
    EXPECT_EQ(gSteps, (std::vector<std::string>{"close ASK", "gain HOME"}));
}

TEST_F(Flow, BehindTheLoadingScreenTheViewsGoTopFirstBeforeTheNextLoads) {
    std::vector<std::string> gone;
    SceneManager::SceneUnloaded().Add(flow.Get(), [&](const std::string& scene) { gone.push_back(scene); });
    Go("ASK");
    Go("TELL");
    flow->TriggerAction("RUN");
    // The scenes are unloaded from the top of the stack down, the popups before HOME, and the
    // run's scene is not there until all three are gone.
    EXPECT_TRUE(RunUntil([&] { return gone.size() == 3; }, 2.0f));
    EXPECT_EQ(gone, (std::vector<std::string>{"Tell", "Ask", "Home"}));
    EXPECT_FALSE(GameObject::Find("Run"));
}

TEST_F(Flow, ADisplayWithoutAViewGivesTouchesBack) {
    // The scene loads but holds only an object named Nothing. The flow gives the change up and has
    // to undo its preparations, so it ends neither busy nor with touches off or an overlay on
    // show.
    ExpectError("Couldn't find the object Empty");
    Go("TO_NOWHERE");
    EXPECT_FALSE(flow->IsBusy());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
    EXPECT_FALSE(GameObject::Find("Overlay(Clone)"));
}

TEST_F(Flow, ARedirectIsFollowedOnlyToADefinedView) {
    ExpectError("Can't redirect to the view LOST");
    // CLOSE leads to the wanted view only if the flow defines it. LOST is reported, and the popup
    // then closes as usual, back to HOME; SHOP is opened.
    for (const auto& [wanted, reached] : {std::pair("LOST", "HOME"), {"SHOP", "SHOP"}}) {
        Go("ASK", {{"REDIRECT_TO_VIEW", wanted}});
        Go("CLOSE");
        EXPECT_EQ(flow->CurrentViewKey(), reached);
    }
}

// The tutorial's first run goes straight into the game behind the loading screen, however often hero select is asked
// for; afterwards the action is as the flow file has it, with no loading screen. No frame goes without a view or the
// loading screen, the one that gives the action its own flag back included.
TEST_F(Flow, AfterTheFirstRunAnActionToHeroSelectHasItsOwnLoadingFlagAgain) {
    using namespace TavixStudios::Velkar::FTUX;
    // No action here asks for a loading screen, so one that appears was brought in by the tutorial
    // and not by the file.
    AddText("XML/FirstRun", R"(
<flow>
  <action key="TO_SELECT" view="CHARACTER_SELECT"/>
  <action key="TO_HOME" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="CHARACTER_SELECT" name="Shop"/>
  <view key="GAME_SCENE" name="Run"/>
</flow>)");
    flow->Initialize("XML/FirstRun", "HOME");
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    ASSERT_TRUE(tutorial->IsFirstLoop());
    int shown = 0;
    flow->OnLoadingScreenShown.Add(flow.Get(), [&] { ++shown; });
    std::vector<std::string> walk;
    int blankFrames = 0;
    // Reports the road in each of 30 frames, whenever a loading screen is up, and then runs 3 more
    // seconds so that its minimum time can pass. The entry holds the view reached and how many
    // loading screens there have been so far.
    const auto go = [&](const char* action) {
        flow->TriggerAction(action);
        for (int i = 0; i < 30; ++i) {
            Step();
            if (const auto screen = flow->GetLoadingScreen().As<VelkarLoadingScreen>()) screen->OnFirstSegmentSpawned();
            const auto isShown = [](const Ref<View>& view) { return view->GetGameObject()->IsActiveInHierarchy(); };
            // A frame is blank when there is neither a loading screen nor an active view, and the
            // player would see nothing.
            if (!flow->GetLoadingScreen() && std::ranges::none_of(FindObjectsOfType<View>(), isShown)) ++blankFrames;
        }
        RunFor(3.0f);
        walk.push_back(fmt::format("{} {}", flow->CurrentViewKey(), shown));
    };
    for (int i = 0; i < 2; ++i) {
        go("TO_SELECT");
        go("TO_HOME");
    }
    // Skipping hero select must still leave a hero chosen: the tutorial's starting one is saved as
    // the previous choice.
    EXPECT_EQ(SaveManager::Instance()->Load("PREVIOUS_SELECTED_CHARACTER", ""),
              EnumName(tutorial->StartingCharacter()));
    // Ends the first run, so from here on the same action has to reach hero select.
    tutorial->CompletedPhase(eFTUXStateId::FIRST_LOOP_STATE);
    for (int i = 0; i < 2; ++i) {
        go("TO_SELECT");
        go("TO_HOME");
    }
    // The count goes to 1 and 2 with the two forced runs and stays at 2 afterwards, so hero select
    // opens without a loading screen.
    EXPECT_EQ(walk, (std::vector<std::string>{"GAME_SCENE 1", "HOME 1", "GAME_SCENE 2", "HOME 2", "CHARACTER_SELECT 2",
                                              "HOME 2", "CHARACTER_SELECT 2", "HOME 2"}));
    EXPECT_EQ(blankFrames, 0);
}

// A view marks its telemetry context before it reports itself displayed, since the caller's callback may already
// close it again and leave another view the current one.
TEST_F(Flow, APopupClosedAsSoonAsItShowsLeavesNoContextBehind) {
    EXPECT_EQ(TavixTelemetry::GetFullContext(), "Home.");
    // Closes the popup from within its own displayed callback, as early as a caller can.
    flow->TriggerAction("ASK", {}, {flow, [] { FlowManager::Instance()->TriggerAction("CLOSE"); }});
    Step(10);
    EXPECT_EQ(flow->CurrentViewKey(), "HOME");
    // Had ASK set its context after the callback, it would still stand here although HOME is
    // current.
    EXPECT_EQ(TavixTelemetry::GetFullContext(), "Home.");
}

// Touches come back as a change ends, before its callback, which may begin another that switches them off again.
TEST_F(Flow, AChangeThatTheCallbackBeginsKeepsTouchesOff) {
    // TELL is held in its opening, so the second change cannot end, and touches must still be off
    // when the test looks.
    flow->TriggerAction("ASK", {}, {flow, [] { FlowManager::Instance()->TriggerAction("TELL", {{"HOLD", true}}); }});
    Step(10);
    EXPECT_EQ(flow->CurrentViewKey(), "TELL");
    EXPECT_TRUE(flow->IsBusy());
    EXPECT_FALSE(TouchManager::Instance()->IsHandlingTouches());
}

TEST_F(Flow, ACoveredScreenMovesItsVisualsAwayAndBackToWhereTheyWoke) {
    Go("TO_COVERED");
    // Visuals has the local height 50 under a parent of scale 2, hence the 100 in the world.
    const Ref<Transform> visuals = GameObject::Find("Visuals")->GetTransform();
    // The screen is drawn at twice its size: the visuals go 4000 units up in the world, not in the screen's units.
    EXPECT_EQ(visuals->Position(), Vector3(0, 100, 0));
    for (int i = 0; i < 2; ++i) {
        Go("ASK");
        // 100 and the 4000 of the move. The second round starts from a moved position, yet it
        // comes to the same height, so the way up is counted from where they woke.
        EXPECT_EQ(visuals->Position(), Vector3(0, 4100, 0));
        // The view reports first and moves its visuals after: the change is complete while they are still away.
        Vector3 whenDisplayed;
        flow->TriggerAction("CLOSE", {}, {flow, [&] { whenDisplayed = visuals->Position(); }});
        Step(5);
        EXPECT_EQ(whenDisplayed, Vector3(0, 4100, 0));
        EXPECT_EQ(visuals->Position(), Vector3(0, 100, 0));
        visuals->SetPosition({30, 70, 0});  // moved since: the next return is still to where they woke
    }
}

// Taken through opening, a popup over it and back, with the state compared after each, since this
// view notes no steps in the list.
TEST_F(Flow, ASplashViewLivesThroughThePlainSteps) {
    Go("TO_SPLASH");
    const Ref<View> splash = GameObject::Find("Splash")->GetComponent<View>();
    EXPECT_EQ(splash->State(), View::eStateId::OPENED);
    Go("ASK");
    EXPECT_EQ(splash->State(), View::eStateId::FOCUS_LOST);
    Go("CLOSE");
    EXPECT_EQ(splash->State(), View::eStateId::OPENED);
}

TEST_F(Flow, ACountersPlusOpensTheStoreExceptFromAStore) {
    // The dot points m_Button at the object's own button. GoToStore is then called directly, so no
    // tap is needed.
    const auto plus = Make("{UIButton: {}, StoreAddButton: {m_Button: .}}")->GetComponent<StoreAddButton>();
    // From either store the plus must do nothing, and the popup that was current stays current.
    for (const char* store : {"TO_RUN_STORE", "GO_TO_STORE"}) {
        Go(store);
        const std::string shown = flow->CurrentViewKey();
        plus->GoToStore();
        Step(5);
        EXPECT_EQ(flow->CurrentViewKey(), shown) << "the store over a run would give way to one that ends it";
        Go("CLOSE");
    }
    plus->GoToStore();
    Step(5);
    EXPECT_EQ(flow->CurrentViewKey(), "STORE");
}

TEST_F(Flow, AYesNoBoxWritesItsTextsIntoTheCallersParameters) {
    Table parameters;
    parameters.Set("A", 1);
    // The table is taken by reference, so the texts can be read from it at once, without a frame
    // between, and the caller's own A stays in front.
    FlowManagerUtility::ShowYesNoMessageBox("Sure?", "ASK", parameters);
    EXPECT_EQ(parameters.Keys(), (std::vector<std::string>{"A", "MESSAGE", "TITLE", "YES", "NO"}));
    EXPECT_EQ(parameters.Get("MESSAGE", ""), "Sure?");
    // The title is there but empty. The fallback "?" would show if the key had not been written.
    EXPECT_EQ(parameters.Get("TITLE", "?"), "");
    EXPECT_EQ(parameters.Get("YES", ""), "Yes");
    EXPECT_EQ(parameters.Get("NO", ""), "No");
}

// The reset box is asked for through the action without a key, with the localized question.
TEST_F(Flow, TheResetBoxAsksItsQuestionThroughTheActionWithoutAKey) {
    // The reset box triggers an empty action key, so the flow needs an action defined under
    // exactly that key.
    AddText("XML/Reset", R"(<flow><action key="" view="ASK" popup="true"/><view key="HOME" name="Home"/>
                              <view key="ASK" name="Ask"/></flow>)");
    ASSERT_TRUE(flow->Initialize("XML/Reset", ""));
    // The box asks by localized text, so the texts have to be loaded before it is shown.
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    FlowManagerUtility::ShowResetPopup();
    Step(5);
    ASSERT_EQ(flow->CurrentViewKey(), "ASK");
    EXPECT_EQ(flow->CurrentView()->GetParameter("MESSAGE"), Value("Start the game again from the beginning?"));
    EXPECT_EQ(flow->CurrentView()->GetParameter("YES"), Value("Yes"));
}

TEST_F(Flow, ADelayIndicatorRunsFromTheDisplayTowardsItsViewUntilOneLeavesIt) {
    // Starts with a change to SHOP and stops with a change from SHOP, or in any case when
    // GAME_SCENE comes. The paths go to a loading screen made beside it, whose animator the test
    // watches.
    const Ref<GameObject> indicator = Make(R"(
children:
  Screen: {extends: Prefabs/Flow/LoadingScreen}
  Hider:
    CountryCodeGetterDelay:
      m_AnimatorObject: ../Screen/Animator
      m_OnStartActionKey: SHOP
      m_OnStartActivationTime: TO
      m_OnStopActionKey: SHOP
      m_OnStopActivationTime: FROM
      m_ForceStopKeys: [GAME_SCENE]
)");
    const Ref<GameObject> animator = indicator->GetTransform()->Find("Screen/Animator")->GetGameObject();
    // Switched off by hand, so that its being active later can only come from the indicator.
    animator->SetActive(false);
    // Any display that leaves the shop ends it, a popup over it too; the run's key stops it whatever comes.
    const std::pair<const char*, bool> walk[] = {{"TO_SHOP", true},  {"ASK", false},    {"CLOSE", false},
                                                 {"TO_HOME", false}, {"TO_SHOP", true}, {"RUN", false}};
    for (const auto& [action, isShown] : walk) {
        Go(action);
        // RUN has a loading screen of its own, which waits for the road. Without the report the
        // display of GAME_SCENE would not come.
        if (std::string_view(action) == "RUN") {
            flow->GetLoadingScreen().As<VelkarLoadingScreen>()->OnFirstSegmentSpawned();
            RunFor(2.0f);
        }
        EXPECT_EQ(animator->IsActiveSelf(), isShown) << action;
    }
    // A stop fades the picture out as well, which lets go of its texture.
    EXPECT_FALSE(animator->GetTransform()->Find("Art/Camera")->GetComponent<Camera>()->TargetTexture());
}

TEST_F(Flow, TheLoadingScreenWaitsForTheRoadWheneverThatIsReported) {
    Go("RUN");
    // Well beyond any minimum time, and still the flow waits, because no road has been reported.
    RunFor(5.0f);
    EXPECT_TRUE(flow->IsBusy());
    flow->GetLoadingScreen().As<VelkarLoadingScreen>()->OnFirstSegmentSpawned();
    EXPECT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 1.0f));
    EXPECT_EQ(gSteps.back(), "open GAME_SCENE");

    Go("RUN");
    // Now the report comes early, and the minimum time alone holds the screen: not through within
    // 1.5 seconds, but within the second after that.
    flow->GetLoadingScreen().As<VelkarLoadingScreen>()->OnFirstSegmentSpawned();
    EXPECT_FALSE(RunUntil([&] { return !flow->IsBusy(); }, 1.5f)) << "the minimum time";
    EXPECT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 1.0f));
}

// A run that a loading screen only uncovers has its road already and will report none, so that screen waits for
// nothing.
TEST_F(Flow, ALoadingScreenOverARunItOnlyUncoversWaitsForNoRoad) {
    // BACK_TO_RUN has loading but not reload, so it goes back to the run that lies under the popup
    // instead of loading another.
    AddText("XML/Uncover", R"(
<flow>
  <action key="RUN" view="GAME_SCENE" loading="true" reload="true"/>
  <action key="ASK" view="ASK" popup="true"/>
  <action key="BACK_TO_RUN" view="GAME_SCENE" loading="true"/>
  <view key="HOME" name="Home"/>
  <view key="GAME_SCENE" name="Run"/>
  <view key="ASK" name="Ask"/>
</flow>)");
    flow->Initialize("XML/Uncover", "");
    Go("RUN");
    flow->GetLoadingScreen().As<VelkarLoadingScreen>()->OnFirstSegmentSpawned();
    ASSERT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 3.0f));
    Go("ASK");
    ASSERT_EQ(flow->CurrentViewKey(), "ASK");
    // No road is reported from here on. A screen that waited for one would keep the flow busy
    // beyond the 3 seconds.
    flow->TriggerAction("BACK_TO_RUN");
    EXPECT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 3.0f));
    EXPECT_EQ(flow->CurrentViewKey(), "GAME_SCENE");
}

TEST_F(Flow, ALoadingScreenWithoutHintsKeepsItsTextAndLetsTheRunOpen) {
    // The text would change every 0.1 seconds, but the list of hints is empty, so there is nothing
    // to choose from.
    AddText("Configs/Loading", R"({"MinLoadingTime": 0.5, "TextVisibilityTime": 0.1, "HintsWhitelist": []})");
    Go("RUN");
    const Ref<VelkarLoadingScreen> screen = flow->GetLoadingScreen().As<VelkarLoadingScreen>();
    const Ref<GameObject> hint = GameObject::Find("Hint");
    ASSERT_TRUE(hint);
    const std::string before = hint->GetComponent<BoundedText>()->CurrentText();
    // Five times the span of a hint, and the authored text still stands.
    RunFor(0.5f);
    EXPECT_EQ(hint->GetComponent<BoundedText>()->CurrentText(), before);
    screen->OnFirstSegmentSpawned();
    EXPECT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 2.0f));
    EXPECT_EQ(gSteps.back(), "open GAME_SCENE");
}

// The minimum time and the hint's clock count from the animator's making, so a screen shown late, or a second time,
// waits for nothing.
TEST_F(Flow, TheLoadingArtShowsEachHintOnceARoundAndOwesNoTimeLeftOver) {
    AddText("Configs/Loading",
            R"({"MinLoadingTime": 1.5, "TextVisibilityTime": 0.2, "HintsWhitelist": ["A", "B", "C"]})");
    const Ref<LoadingScreenAnimator> animator = Make<LoadingScreenAnimator>("{extends: Prefabs/Flow/LoadingScreen}");
    const Ref<LocalizedText> hint = animator->GetTransform()->Find("Art/Sign/Hint")->GetComponent<LocalizedText>();
    // Longer than the minimum time of 1.5 seconds and than the 0.2 of a hint, so both are over
    // before the animation starts.
    RunFor(1.6f);
    animator->StartAnimation(nullptr);
    const Ref<RenderTexture> picture =
        animator->GetTransform()->Find("Art/Camera")->GetComponent<Camera>()->TargetTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vector2(1024, 1024));
    EXPECT_EQ(picture->Format(), RenderTextureFormat::RGB565);
    // The hint's clock ran before the show as well: the first hint gives way at the first frame.
    const std::string first = hint->Key();
    Step();
    EXPECT_NE(hint->Key(), first);
    // The two hints seen so far. The loop waits for the one change that is left, and the set then
    // holds all three only if none was shown twice.
    std::set<std::string> round{first, hint->Key()};
    for (int change = 2; change < 3; ++change) {
        const std::string before = hint->Key();
        EXPECT_TRUE(RunUntil([&] { return hint->Key() != before; }, 0.5f));
        round.insert(hint->Key());
    }
    EXPECT_EQ(round, (std::set<std::string>{"A", "B", "C"}));

    bool isFaded = false;
    animator->FadeOut({animator, [&] { isFaded = true; }});
    // The minimum time has long passed, so only the fade itself is left, and it fits into these
    // 0.6 seconds.
    RunFor(0.6f);
    EXPECT_TRUE(isFaded);
}

// A fade begun while the other is still running takes its place: the one cut short ends nothing, calls nothing, and
// leaves the picture up for the new one.
TEST_F(Flow, AFadeThatCutsAnotherShortTakesItsPlace) {
    AddText("Configs/Loading", R"({"MinLoadingTime": 0, "TextVisibilityTime": 5, "HintsWhitelist": ["A"]})");
    const Ref<LoadingScreenAnimator> animator = Make<LoadingScreenAnimator>("{extends: Prefabs/Flow/LoadingScreen}");
    const Ref<GameObject> picture = animator->GetTransform()->Find("Picture")->GetGameObject();
    const Ref<Camera> eye = animator->GetTransform()->Find("Art/Camera")->GetComponent<Camera>();
    std::vector<std::string> heard;
    // Makes a callback that adds its word to the list, so the list tells which fades came to their
    // end.
    const auto note = [&](const char* what) { return Action<>(animator, [&heard, what] { heard.push_back(what); }); };

    animator->StartAnimation(note("in"));
    // Too short for the first fade to end, so the second one cuts it off and "in" must never be
    // heard.
    RunFor(0.2f);
    animator->FadeOut(note("out"));
    RunFor(1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"out"});

    heard.clear();
    animator->StartAnimation(note("in"));
    // Long enough this time: "in" is heard, and it is the fade out that is cut short by the next
    // start.
    RunFor(0.6f);
    animator->FadeOut(note("out"));
    RunFor(0.2f);
    animator->StartAnimation(note("in again"));
    RunFor(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"in", "in again"}));
    // A fade out that ends puts the picture away and lets go of its texture. The one cut short
    // must do neither, or the new fade would show nothing.
    EXPECT_TRUE(picture->IsActiveSelf());
    EXPECT_TRUE(eye->TargetTexture());
}

// A window that changes its shape under the loading screen: the picture still covers the whole view, with none of the
// screens beneath it showing above or below it, and it is photographed in that view.
TEST_F(Flow, TheLoadingPictureCoversTheViewOfAWindowResizedUnderIt) {
    const Ref<LoadingScreenAnimator> animator = Make<LoadingScreenAnimator>("{extends: Prefabs/Flow/LoadingScreen}");
    const Ref<Transform> picture = animator->GetTransform()->Find("Picture");
    const Ref<Camera> eye = animator->GetTransform()->Find("Art/Camera")->GetComponent<Camera>();
    // The animation starts in a wide window, so the first size in the loop already turns the shape
    // round from landscape to portrait.
    Window::Current().ResizeOffscreen({1920, 1080});
    Step();
    animator->StartAnimation(nullptr);
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(2560, 1080), Vector2Int(1080, 2400)}) {
        Window::Current().ResizeOffscreen(size);
        Step();
        const Camera& screen = *CameraManager::Instance()->GUICamera();
        // The orthographic size is half the height of the view. Twice that is the picture's
        // height, and the height times the aspect is its width.
        const float height = 2.0f * screen.OrthographicSize();
        EXPECT_NEAR(picture->LocalScale().y, height, 0.01f) << size.x << "x" << size.y;
        EXPECT_NEAR(picture->LocalScale().x, height * screen.Aspect(), 0.01f) << size.x << "x" << size.y;
        EXPECT_EQ(std::pair(eye->OrthographicSize(), eye->Aspect()),
                  std::pair(screen.OrthographicSize(), screen.Aspect()));
    }
}

TEST_F(Flow, EveryKindOfLoadingScreenLetsTheFlowThrough) {
    // One with clips for its three phases, one without any, and the screen buffer kind in its
    // default mode and in its texture mode.
    const char* screens[] = {
        "{AnimatedLoadingScreen: {}, ClipPlayer: {controller: {Start: {scale: {0: 0, 0.2: 1}}, "
        "Cycle: {loop: true, rotation: {0: 0, 0.3: 360}}, End: {scale: {0: 1, 0.2: 0}}}}}",
        "{AnimatedLoadingScreen: {}}",
        "{ScreenBufferLoadingScreen: {}}",
        "{ScreenBufferLoadingScreen: {m_Mode: RENDER_TEXTURE}}",
    };
    for (const char* screen : screens) {
        // Gives the flow a ready screen instead of a prefab. RUN reloads its scene, so the same
        // action makes a full change for each of them.
        flow->SetLoadingScreen(Make<LoadingScreen>(screen));
        EXPECT_TRUE(flow->TriggerAction("RUN")) << screen;
        EXPECT_TRUE(RunUntil([&] { return !flow->IsBusy(); }, 2.0f)) << screen;
        // A screen that switches the interface camera off to draw itself must have it on again
        // when it is done.
        EXPECT_TRUE(CameraManager::Instance()->GUICamera()->IsEnabled()) << screen;
    }
}

TEST_F(Flow, AViewMadeInCodeHasOnlyWhatItWasGiven) {
    const ViewNode view("KEY", "Scene", std::nullopt, true, "Context", false);
    EXPECT_EQ(std::tie(view.Key, view.Name, view.ContextName), std::tie("KEY", "Scene", "Context"));
    // Given nullopt, the offset stays unset, which is not the same as an offset of 0.
    EXPECT_FALSE(view.OverlayOffset);
    EXPECT_TRUE(view.ExitsOnBack);
    EXPECT_FALSE(view.TrackTelemetry || view.ClearActionQueue);
    EXPECT_TRUE(view.DefaultAction.empty() && view.Parameters.empty() && view.Actions.empty());
}

// The cloud's listener knows the flow only by what the flow gave it at program start. Once pushes are allowed, each
// change of view pushes to the save manager, which the push makes where there is none.
TEST_F(Flow, TheCloudsListenerPushesOnEachChangeOfViewOnceAllowed) {
    const auto listener = GameObject::Create("Cloud")->AddComponent<TavixStudios::CloudStorage::CloudSyncListener>();
    Step();
    // Nothing may have made the save manager yet, or its being there at the end would prove
    // nothing.
    ASSERT_TRUE(SaveManager::IsInstanceNull());
    Go("ASK");
    EXPECT_TRUE(SaveManager::IsInstanceNull());
    // The same kind of change as before, but pushing is allowed now, and the push is what makes
    // the save manager.
    listener->SetAllowPushCloudValues(true);
    Go("CLOSE");
    EXPECT_FALSE(SaveManager::IsInstanceNull());
}

// A flow that cannot be read leaves the game without screens: its module reports the failure, and the start-up halts.
using FlowModule = EngineTest;

TEST_F(FlowModule, AnUnreadableFlowFileFailsTheModule) {
    AddText("XML/Flow", "<flow>");
    ExpectError("could not be read");
    // The cameras come first, so that the only failure left for the flow's module is the file that
    // ends without closing its tag.
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/CameraManager")->Initialize();
    const auto module =
        Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/FlowManager");
    // Both events are watched, because the module must report the failure and must not report
    // success as well.
    bool failed = false, succeeded = false;
    module->Failed.Add(module, [&](auto) { failed = true; });
    module->Succeeded.Add(module, [&](auto) { succeeded = true; });
    module->Initialize();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(succeeded);
}

TEST_F(Flow, ABrokenFileIsReportedAndLeavesNoViews) {
    ExpectError("could not be read");
    // A tag left open, a view without a key, and a flag that is neither true nor false.
    for (const char* broken : {"<flow>", "<f><view/></f>", "<f><action key='A' popup='yes'/></f>"}) {
        // The text's length makes the path: the three differ in length, so each gets a file of its
        // own.
        const std::string path = fmt::format("XML/Broken{}", std::string_view(broken).size());
        AddText(path, broken);
        EXPECT_FALSE(flow->Initialize(path, "")) << broken;
    }
    // The flow launched by the fixture knew ASK. After the failed reads nothing of it is left.
    EXPECT_FALSE(flow->TriggerAction("ASK"));

    ExpectError("Fix your inheritance hierarchies!");
    // A and B each build on the other, so neither can be resolved and both are left out. C has no
    // part in the circle and stays.
    AddText("XML/Circle", "<f><view key='A' base='B'/><view key='B' base='A'/><view key='C'/></f>");
    EXPECT_EQ(FlowFile::Load("XML/Circle")->views.Keys(), std::vector<std::string>{"C"});
}

TEST_F(Flow, AFileThatLeavesOutARootSettingKeepsTheOneReadBefore) {
    // Sets the offset but no popupDepth, which the flow already has from the file the fixture
    // launched.
    AddText("XML/Later", R"(<flow popupDepthOffset="-10"><action key="ASK" view="ASK" popup="true"/>
                              <view key="HOME" name="Home"/><view key="ASK" name="Ask"/></flow>)");
    ASSERT_TRUE(flow->Initialize("XML/Later", ""));
    Go("ASK");
    // The first file's popupDepth of 0, and this one's offset for the one view below.
    EXPECT_EQ(flow->CurrentView()->GetTransform()->LocalPosition().z, -10.0f);
}

TEST_F(Flow, ThePersistentBarIsMadeOnceUntilItIsUnloaded) {
    const Ref<PersistentObjectManager> keeper = PersistentObjectManager::Instance();
    const Ref<NavBarUI> bar = keeper->PersistentNavBarUI();
    ASSERT_TRUE(bar);
    EXPECT_EQ(keeper->PersistentNavBarUI(), bar);
    EXPECT_EQ(bar->GetTransform()->Parent(), keeper->GetTransform());
    // Taken from the game's resource bundle, whose pages its sprites then load.
    const auto sprites = bar->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    ASSERT_FALSE(sprites.empty());
    for (const Ref<TavixSprite>& sprite : sprites) EXPECT_TRUE(sprite->SourceBundle()) << sprite->Name();
    keeper->UnLoadPersistentNavBar();
    // The destruction takes effect with the frame. After it the old reference tests as empty, and
    // the next request makes a new bar.
    Step();
    EXPECT_FALSE(bar);
    EXPECT_TRUE(keeper->PersistentNavBarUI());
}

TEST_F(Flow, ANavigationBarInViewDoesNotSlideInAgain) {
    const Ref<NavBarUI> bar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    using Slide = std::function<void(Action<>)>;
    // The bar itself and its currency counters slide separately, so each is put through the same
    // two shows.
    const Slide strips[] = {
        [&](Action<> shown) { bar->Show(std::move(shown), false); },
        [&](Action<> shown) { bar->ShowCurrencyCounters(std::move(shown)); },
    };
    for (const Slide& show : strips) {
        show(nullptr);
        RunFor(1.0f);
        bool isShown = false;
        show({bar, [&] { isShown = true; }});
        // Three frames are far fewer than a slide takes, so the callback can only have come
        // because the strip was in place already.
        Step(3);
        EXPECT_TRUE(isShown);
    }
}

// A strip that never slid in is away already: hiding it neither brings it into view nor keeps its caller waiting.
TEST_F(Flow, ANavigationBarNeverShownHidesWithoutComingIntoView) {
    const Ref<NavBarUI> bar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    const Ref<Transform> strip = bar->GetTransform()->Find("Bottom/Bar");
    bool isHidden = false;
    bar->Hide(false, {bar, [&] { isHidden = true; }});
    // Heard before a single frame has run: with nothing to slide, the hide is over at once.
    EXPECT_TRUE(isHidden);
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        // Below 0 the strip is out of view. Checked frame by frame, since a strip that popped up
        // and went away again would pass a check at the end.
        EXPECT_LT(strip->LocalPosition().y, 0.0f) << frame;
    }
}

// The tab of the screen in view is the one that cannot be tapped; a popup over it, which has no tab, changes nothing.
TEST_F(Flow, TheNavigationBarsTabFollowsTheKindOfScreen) {
    AddText("XML/Tabs", R"(
<flow>
  <action key="CLOSE"/>
  <action key="TO_SHOP" view="SHOP"/>
  <action key="TO_UPGRADES" view="UPGRADES"/>
  <action key="ASK" view="ASK" popup="true"/>
  <view key="HOME" name="Home"/>
  <view key="SHOP" name="Store"/>
  <view key="UPGRADES" name="Boosts"/>
  <view key="ASK" name="Ask"/>
</flow>)");
    ASSERT_TRUE(flow->Initialize("XML/Tabs", ""));
    const Ref<Transform> tabs =
        PersistentObjectManager::Instance()->PersistentNavBarUI()->GetTransform()->Find("Bottom/Bar");
    // Lists the tabs whose button is switched off. Comparing the whole list also catches a tab
    // that stayed locked from the screen before.
    const auto locked = [&] {
        std::vector<std::string> names;
        for (const char* tab : {"StoreTab", "BoostsTab", "HeroesTab", "MissionsTab", "BossesTab"}) {
            if (!tabs->Find(tab)->GetComponent<UIButton>()->IsEnabled()) names.push_back(tab);
        }
        return names;
    };
    Go("TO_SHOP");
    ASSERT_EQ(flow->CurrentViewKey(), "SHOP");
    EXPECT_EQ(locked(), std::vector<std::string>{"StoreTab"});
    Go("ASK");
    // Asked for explicitly while the popup is current. The popup has no tab, so the store's must
    // stay locked.
    PersistentObjectManager::Instance()->PersistentNavBarUI()->UpdateButtonStates();
    EXPECT_EQ(locked(), std::vector<std::string>{"StoreTab"});
    Go("CLOSE");
    Go("TO_UPGRADES");
    ASSERT_EQ(flow->CurrentViewKey(), "UPGRADES");
    EXPECT_EQ(locked(), std::vector<std::string>{"BoostsTab"});
}

// A hide begun by a callback of the show that has just ended calls back once its own slide is over, not with the
// show's.
TEST_F(Flow, AHideThatAShownCallbackBeginsCallsBackWhenItHasSlidOut) {
    const Ref<NavBarUI> bar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    using Slide = std::function<void(Action<>)>;
    const std::pair<Slide, Slide> strips[] = {
        {[&](Action<> shown) { bar->Show(std::move(shown), false); },
         [&](Action<> hidden) { bar->Hide(false, std::move(hidden)); }},
        {[&](Action<> shown) { bar->ShowCurrencyCounters(std::move(shown)); },
         [&](Action<> hidden) { bar->HideCurrencyCounters(false, std::move(hidden)); }},
    };
    for (const auto& [show, hide] : strips) {
        bool isShown = false, isHidden = false;
        show({bar, [&] {
                  isShown = true;
                  // Begun inside the show's own ending, so the bar must not take the new callback
                  // for one that it still has to call for the show.
                  hide({bar, [&] { isHidden = true; }});
              }});
        ASSERT_TRUE(RunUntil([&] { return isShown; }, 2.0f));
        // The hide has only just begun, in the same frame in which the show ended.
        EXPECT_FALSE(isHidden);
        EXPECT_TRUE(RunUntil([&] { return isHidden; }, 2.0f));
    }
}

TEST_F(Flow, TheNavigationBarCallsBackOnceAndReturnsFromAPopup) {
    const Ref<NavBarUI> bar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    int shown = 0, hidden = 0;
    bar->Show({bar, [&] { ++shown; }});
    bar->Hide(true, {bar, [&] { ++hidden; }});
    RunFor(1.0f);
    // The hide came before a single frame of the show, so the show's callback is dropped and only
    // the hide's is heard.
    EXPECT_EQ(std::pair(shown, hidden), std::pair(0, 1));

    bar->Show({bar, [&] { ++shown; }});
    Step(5);
    bar->Hide(false, {bar, [&] { ++hidden; }});
    // By now the show has called back, while the hide of this moment still has its slide to do and
    // calls back within the second that follows.
    EXPECT_EQ(std::pair(shown, hidden), std::pair(1, 1));
    RunFor(1.0f);
    EXPECT_EQ(std::pair(shown, hidden), std::pair(1, 2));

    Go("ASK");
    bar->Show();
    // The popup lies at -100 and the bar 50 in front of it. Back in its previous state the bar is
    // 50 in front of HOME, which lies at 0, and hidden as it was before.
    EXPECT_EQ(bar->GetTransform()->Position().z, -150.0f);
    bar->ResetToPreviousState();
    EXPECT_EQ(bar->GetTransform()->Position().z, -50.0f);
    EXPECT_FALSE(bar->IsNavBarVisible());
}

}  // namespace

namespace {

// Needs the engine alone: the native popup goes to the platform and not through a flow.
class FlowHelpers : public EngineTest {};

TEST_F(FlowHelpers, TheNoInternetPopupIsThePlatformsOwnWithTheGamesTexts) {
    List sent;
    // Stands in for the Java method and keeps the arguments of the latest call, so the second
    // popup below overwrites those of the first.
    NativeBridge::Override(Tavix::NativeUtilities::Utils::POPUP_JAVA_CLASS, "ShowPopup",
                           [&sent](const List& arguments) {
                               sent = arguments;
                               return Value();
                           });
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    FlowManagerUtility::ShowNoWifiPopup();
    // The title is at 0, the message at 1 and the button at 2.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0].ToString(), "No connection");
    EXPECT_EQ(sent[2].ToString(), "OK");
    EXPECT_TRUE(sent[6].ToBool());

    // A key without a text shows as it stands.
    FlowManagerUtility::ShowNativePopup("NO_SUCH_TITLE", "NO_INTERNET_POPUP_MSG");
    EXPECT_EQ(sent[0].ToString(), "NO_SUCH_TITLE");
    // The title has no text and shows its key, while the message beside it is still translated.
    EXPECT_NE(sent[1].ToString(), "NO_INTERNET_POPUP_MSG");
}

}  // namespace

namespace {

// Without a flow of its own, because these tests begin in a scene that was loaded directly.
class SceneChange : public EngineTest {};

/// Makes an object of its own as it opens.
class MakingView final : public View {
public:
    void OpenView(const Table& parameters) override {
        // Made before the base opens the view, so the object appears in the middle of the change,
        // when the starting scene may still be on its way out.
        made = GameObject::Create("Made");
        View::OpenView(parameters);
    }
    // Static, because the test never holds the view that the flow makes. It refers to the object
    // made last and tests as empty once that is destroyed.
    static inline Ref<GameObject> made;
};
ENGINE_CLASS(MakingView, View);

// Started from a screen's own scene rather than the start-up one, the flow gives that scene up and opens the screen
// afresh as its view, alone on the stack, with no scene of its own left behind, and keeps what the view made.
TEST_F(SceneChange, AFlowStartedInAScreensOwnSceneReopensThatScreen) {
    AddText("XML/Own", R"(<flow><view key="HOME" name="Home"/><view key="SHOP" name="Shop"/></flow>)");
    for (const std::string name : {"Home", "Shop"})
        AddContent("Scenes/" + name, "children: {" + name + ": {MakingView: {}}}");
    CameraManager::Init();
    // Loaded before the flow exists, as if the game had been started right in this screen.
    SceneManager::LoadSceneNow("Shop");
    const Ref<GameObject> started = GameObject::Find("Shop");
    const Ref<FlowManager> flow = FlowManager::Instance();
    flow->Initialize("XML/Own", "HOME");
    flow->LaunchFromScene(SceneManager::ActiveScene(), true);
    Step(10);
    EXPECT_EQ(flow->StackedViewKeys(), std::vector<std::string>{"SHOP"});
    // The object from the first load is gone, so the SHOP on the stack is a new one and not the
    // old one taken over.
    EXPECT_FALSE(started);
    EXPECT_FALSE(SceneManager::FindScene(FlowManager::SCRIPT_NAME));
    EXPECT_TRUE(MakingView::made);
}

TEST_F(SceneChange, AChangerReplacesEveryRunningSceneWithItsOwn) {
    AddContent("Scenes/Elsewhere", "children: {Marker: {}}");
    const Ref<GameObject> changer = Make("SceneChanger: {m_SceneName: Elsewhere}");
    // The change is not immediate: the changer is still there when Make returns, and some frames
    // later it has gone with its scene.
    EXPECT_TRUE(changer);
    Step(3);
    EXPECT_TRUE(GameObject::Find("Marker"));
    EXPECT_FALSE(changer);
}

}  // namespace
