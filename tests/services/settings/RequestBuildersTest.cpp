/*
 * Checks the parameter tables that the age gate and dialog builders hand to the flow, and the
 * actions inside those tables that report back to the caller. A builder is configured, asked for
 * its table, and the stored action is then called as a view would do it. One test launches a small
 * flow with two views to follow such a request into the opened gate. The remaining one reads
 * challenge types by name.
 */
#include "engine/assets/Resources.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "support/EngineTest.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/loading/LoadingScreen.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
using GateKeys = AgeGateFlowParameterKeys;

namespace {

// Handlers owned by a builder would keep it alive for good, so the tests' handlers have an owner of their own.
const auto owner = std::make_shared<int>(0);

class RequestBuilders : public EngineTest {};

TEST_F(RequestBuilders, AGateRequestCarriesItsSettingsAndReportsTheResultBeforeClosing) {
    const auto gate = AgeGateBuilder::Create();
    Table parameters = gate->CreateFlowParameters();
    EXPECT_EQ(parameters.Count(), 13);
    // The challenge type is left out until a caller sets one, while the other settings already
    // have defaults.
    EXPECT_FALSE(parameters.Contains(GateKeys::CHALLENGE_TYPE));
    EXPECT_EQ(parameters.Get(GateKeys::MAX_ATTEMPTS), Value(2));
    EXPECT_EQ(parameters.Get(GateKeys::NOTE_MESSAGE), Value("AGEGATE_LEAVING_APP"));

    gate->SetChallengeType(AgeGate::eChallengeType::MULTIPLICATION);
    // Extra parameters override the built-in ones, so the next table holds 5 instead of 2. The
    // table made earlier is replaced below.
    gate->FlowParameters().Set(GateKeys::MAX_ATTEMPTS, 5);
    parameters = gate->CreateFlowParameters();
    EXPECT_EQ(parameters.Get(GateKeys::CHALLENGE_TYPE).As<AgeGate::eChallengeType>(),
              AgeGate::eChallengeType::MULTIPLICATION);
    EXPECT_EQ(parameters.Get(GateKeys::MAX_ATTEMPTS), Value(5));

    std::vector<std::string> heard;
    // The handlers are added after the table was made and are still called, so the closed action
    // looks them up when it runs.
    gate->Cancelled.Add(owner, [&] { heard.push_back("cancelled"); });
    gate->Succeeded.Add(owner, [&] { heard.push_back("succeeded"); });
    gate->Closed.Add(owner, [&](AgeGate::eResult result) { heard.push_back("closed " + EnumName(result)); });
    const auto closed = parameters.Get(GateKeys::CLOSED_ACTION).As<Action<AgeGate::eResult>>();
    closed(AgeGate::eResult::CANCELLED);
    closed(AgeGate::eResult::SUCCESS);
    // One call raises two events, the specific one first and Closed second, so a handler of Closed
    // can rely on the other having run.
    EXPECT_THAT(heard, testing::ElementsAre("cancelled", "closed CANCELLED", "succeeded", "closed SUCCESS"));
}

TEST_F(RequestBuilders, TheAccessCodeIsAskedWithoutTheLeavingNoteAndPassingItCallsBack) {
    // The scene names must match the view names in the flow XML below, or the flow would find
    // nothing to open.
    AddContent("Scenes/TestHome", "children: {TestHome: {View: {}}}");
    AddContent("Scenes/TestGate", "children: {TestGate: {View: {}}}");
    AddText("XML/TestFlow", R"(<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/><action key="GO_TO_AGE_GATE" view="GATE" popup="true"/>
  <view key="HOME" name="TestHome"/><view key="GATE" name="TestGate"/></flow>)");
    const Ref<FlowManager> flow = FlowManager::Instance();
    // The prefabs are handed over before the launch, which may already need them.
    flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
    flow->SetLoadingScreenPrefab(Resources::Load<LoadingScreen>("Prefabs/Flow/LoadingScreen"));
    flow->Launch("XML/TestFlow", "HOME");
    Step(5);

    int passed = 0;
    // Showing the gate goes through the flow, so it needs some frames before the popup is the
    // current view.
    AccessCodeAgeGate::Show(Action<>(owner, [&] { ++passed; }));
    Step(10);
    // Stops the test here if the gate did not open, since the lines below read its parameters.
    ASSERT_EQ(flow->CurrentViewKey(), "GATE");
    const Ref<View> gate = flow->CurrentView();
    EXPECT_EQ(gate->GetParameter(GateKeys::CHALLENGE_TYPE).As<AgeGate::eChallengeType>(),
              AgeGate::eChallengeType::ACCESS_CODE);
    EXPECT_FALSE(gate->GetParameter(GateKeys::SHOW_LEAVING_NOTE).As<bool>());
    const auto closed = gate->GetParameter(GateKeys::CLOSED_ACTION).As<Action<AgeGate::eResult>>();
    // Cancelling must not count as passing. The same action is then called again with a success,
    // and only that raises the count to 1.
    closed(AgeGate::eResult::CANCELLED);
    EXPECT_EQ(passed, 0);
    closed(AgeGate::eResult::SUCCESS);
    EXPECT_EQ(passed, 1);
}

TEST_F(RequestBuilders, OnlyTheEightAskingKindsAreReadByName) {
    EXPECT_EQ(AgeGate::GetChallengeType("SHAPE"), AgeGate::eChallengeType::SHAPE);
    EXPECT_EQ(AgeGate::GetChallengeType("ACCESS_CODE"), AgeGate::eChallengeType::ACCESS_CODE);
    // Names are matched with their exact case, so "shape" fails where "SHAPE" works. AGE is a
    // valid type in a gate's YAML but is not read by name, and an empty name falls back on DEFAULT
    // as well.
    for (const char* name : {"AGE", "DEFAULT", "CUSTOM_MIXED_AUDIENCE_GATE", "shape", ""}) {
        EXPECT_EQ(AgeGate::GetChallengeType(name), AgeGate::eChallengeType::DEFAULT) << name;
    }
}

TEST_F(RequestBuilders, ADialogShowsTheButtonsThatItsCallerAskedFor) {
    const auto dialog = DialogBuilder::Create();
    dialog->SetMessageText("M");
    Table parameters = dialog->CreateFlowParameters();
    // A message alone enables neither button, and the yes text is null rather than empty.
    EXPECT_FALSE(parameters.Get("IS_CONFIRM_BUTTON_ENABLED").As<bool>());
    EXPECT_FALSE(parameters.Get("IS_CANCEL_BUTTON_ENABLED").As<bool>());
    EXPECT_TRUE(parameters.Get("YES_BUTTON").IsNull());
    EXPECT_EQ(parameters.Get("TEXT_SIZE_OVERRIDE"), Value(-1));

    int confirmed = 0;
    // Setting the text is enough to enable the cancel button; there is no separate switch to set.
    dialog->SetCancelButtonText("NO");
    dialog->FlowParameters().Set("IS_LOCALIZED", true);
    parameters = dialog->CreateFlowParameters();
    dialog->Confirmed.Add(owner, [&] { ++confirmed; });
    EXPECT_TRUE(parameters.Get("IS_CANCEL_BUTTON_ENABLED").As<bool>());
    EXPECT_TRUE(parameters.Get("IS_LOCALIZED").As<bool>()) << "an extra parameter wins";
    // The first pair of brackets fetches the action from the table and the second one calls it.
    parameters.Get("CONFIRMED_ACTION").As<Action<>>()();
    EXPECT_EQ(confirmed, 1) << "a handler added after the parameters were made still runs";

    dialog->AddButton("Twice", Action<>(owner, [] {}));
    dialog->AddButton("Twice", Action<>(owner, [] {}));
    dialog->AddButton("", Action<>(owner, [] {}));
    using Buttons = std::shared_ptr<OrderedMap<std::string, Action<>>>;
    // Three calls leave one button: the repeated label does not add a second entry and the empty
    // label is skipped.
    EXPECT_EQ(dialog->CreateFlowParameters().Get("DYNAMIC_BUTTONS").As<Buttons>()->Count(), 1);
}

}  // namespace
