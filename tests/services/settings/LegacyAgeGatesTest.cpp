/*
 * Drives age gates through their keypads and buttons and checks the entry, the reported result,
 * the saved pass and the telemetry. The mixed audience gate is built from YAML by the fixture,
 * whereas the sequence view creates its gate by itself during the first frame. Results collect in
 * a list of the fixture and telemetry in a recording sink, and both keep growing while a test
 * makes several gates. Button events are raised directly, so no pointer or touch position is
 * involved.
 */
#include "engine/text/TextMesh.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/LegacyAgeGates.h"
#include "services/settings/agegate/MixedAudienceAgeGate.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/sinks/TelemetryServiceManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
using namespace TavixStudios::AgeGates::Legacy::Views;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIImage;

namespace {

// A telemetry sink that accepts any event and keeps it as text, so a test can search for it. Timed
// events and user properties are ignored.
struct RecordingTelemetryService : TelemetryService {
    std::string Name() const override { return "Amplitude"; }
    bool CanLogEvent(const std::string&) const override { return true; }
    void LogEvent(const std::string& name, const Table& parameters) override {
        // The name is followed directly by the printed table, for example AgeGate.UserType{result:
        // True}.
        events.push_back(name + Value(parameters).ToString());
    }
    void StartTimedEvent(const std::string&, const Table&) override {}
    void EndTimedEvent(const std::string&, const Table&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void UpdateUserProperties() override {}
    void RemoveUserProperty(const std::string&) override {}
    void AddUserProperty(const std::string&, const Table&) override {}
    void AppendUserProperty(const std::string&, const Table&) override {}

    std::vector<std::string> events;
};

class LegacyAgeGates : public EngineTest {
protected:
    // Builds a gate whose Check child is validate button, button image and check mark button at
    // once, so a single release confirms the entry. The results handler is added here, so tests
    // need no subscription of their own.
    Ref<MixedAudienceAgeGate> MakeMixedGate() {
        const Ref<MixedAudienceAgeGate> gate = Make<MixedAudienceAgeGate>(R"(
CanvasRect: {}
QZMixedAudienceAgeGate:
  m_ChallengeType: AGE
  m_ClearButton: ./Clear
  m_ValidateButton: ./Check
  m_ValidateButtonImage: ./Check
  m_ValidatedCheckmarkSpriteUnpressed: UI/Settings/ButtonGreen
  m_ValidatedCheckmarkSpritePressed: UI/Settings/ButtonGreen
  m_CheckMarkButton: ./Check
AgeGateKeypad: {}
AgeGateLabels: {m_UserInputText: ./Input}
children:
  Input: {CanvasRect: {}, TXUIText: {}}
  Clear: {CanvasRect: {}, TXUIImage: {}, TXUIButton: {targetGraphic: .}}
  Check: {CanvasRect: {}, TXUIImage: {sprite: UI/Settings/ButtonNavy}, TXUIButton: {targetGraphic: .}}
)");
        // The gate gets one frame before the tests listen and type.
        Step();
        gate->ResultReceived.Add(gate, [this](AgeGate::eResult result) { results.push_back(result); });
        return gate;
    }
    // Sends one keypad release per digit, so "004" arrives as three separate entries.
    static void Type(const Ref<AgeGate>& gate, std::string_view digits) {
        for (char digit : digits) gate->Keypad()->ButtonReleased(std::string(1, digit), std::string(1, digit));
    }
    // The child must exist and be spelled as in the YAML, since the result of the lookup is used
    // without a check.
    static Ref<TXUIButton> Button(const Ref<AgeGate>& gate, std::string_view name) {
        return gate->GetTransform()->Find(name)->GetGameObject()->GetComponent<TXUIButton>();
    }
    static void Release(const Ref<TXUIButton>& button) { button->Released(*button); }

    std::vector<AgeGate::eResult> results;
};

TEST_F(LegacyAgeGates, TheCheckMarkLightsUpForAPlausibleAgeAndClearingStartsOver) {
    const Ref<MixedAudienceAgeGate> gate = MakeMixedGate();
    const Ref<TXUIImage> check = Button(gate, "Check")->GetGameObject()->GetComponent<TXUIImage>();
    // Kept to prove later that clearing brings back the very sprite that was there before the
    // first entry.
    const Ref<Sprite> normal = check->GetSprite();
    Type(gate, "3");
    // One digit is fewer than the three that fit, so the button waits for the entry delay. A full
    // entry does not wait, as the end of this test shows.
    EXPECT_FALSE(gate->IsValidateButtonActive());
    Step();  // the entry delay is 0: lit on the next frame
    EXPECT_TRUE(gate->IsValidateButtonActive());
    EXPECT_NE(check->GetSprite(), normal);

    Release(Button(gate, "Clear"));
    EXPECT_FALSE(gate->IsValidateButtonActive());
    EXPECT_EQ(check->GetSprite(), normal);
    Type(gate, "7");
    EXPECT_EQ(gate->GetUserInput(), "7");

    // The 7 is already there, so 0 and 0 complete 700 and the 4 is ignored.
    Type(gate, "004");  // three digits at most, lit at once
    EXPECT_EQ(gate->GetUserInput(), "700");
    EXPECT_TRUE(gate->IsValidateButtonActive());
    // Typing and clearing alone report nothing; no check mark button has been released in this
    // test.
    EXPECT_THAT(results, testing::IsEmpty());
}

TEST_F(LegacyAgeGates, APassedMixedAudienceGateIsKeptAndReportsWhetherTheAgeIsAGrownUps) {
    TavixTelemetry::Initialize();
    const auto sink = TelemetryServiceManager::CreateService<RecordingTelemetryService>();
    // The limit is read from the helper, so the test follows a change of that age.
    const int adult = Tavix::Advertisements::AdvertisementHelper::AdulthoodAge();
    // Both ages pass the gate, but the event distinguishes them: the limit itself reports False
    // and one year more reports True. With a limit of 18, that would be 18 and 19.
    for (const int age : {adult, adult + 1}) {
        const Ref<MixedAudienceAgeGate> gate = MakeMixedGate();
        Type(gate, std::to_string(age));
        Release(Button(gate, "Check"));
        // The result is looked at after a little more than a second, not straight after the
        // release.
        RunFor(1.1f);
        EXPECT_EQ(results.back(), AgeGate::eResult::SUCCESS);
        EXPECT_FALSE(Button(gate, "Check")->GetInteractable());
        // The gate is removed before the loop makes the next one, while its result and event stay
        // in the lists.
        Destroy(gate->GetGameObject());
        Step();
        EXPECT_THAT(sink->events,
                    testing::Contains(fmt::format("AgeGate.UserType{{result: {}}}", age > adult ? "True" : "False")));
    }
    // The default is false, so a true value can only come from the save made by a passed gate.
    EXPECT_TRUE(SaveManager::Instance()->Load(MixedAudienceAgeGate::PASSED_MIXED_AUDIENCE_AGE_GATE, false));
}

TEST_F(LegacyAgeGates, ANumberViewOfTouchButtonsMakesItsGateAndAsksItsOwnKind) {
    const Ref<SequenceAgeGateView> view = Make<SequenceAgeGateView>(R"(
SequenceAgeGateView: {m_CodeText: ./Code, m_InputText: ./Input, m_NumberPadButtons: [./Key0, ./Key1], m_InputLength: 6,
                      m_CloseButton: ./Close, m_LeavingNote: ./Note}
children:
  Code: {TextMesh: {}}
  Input: {TextMesh: {}}
  Note: {}
  Key0: {BoxCollider: {}, UIButton: {m_UIButtonID: 0}}
  Key1: {BoxCollider: {}, UIButton: {m_UIButtonID: 1}}
  Close: {BoxCollider: {}, UIButton: {}}
)");
    // The YAML holds no gate; after this frame the view has one.
    Step();
    const Ref<AgeGate> gate = view->Gate();
    ASSERT_TRUE(gate);
    // The cast to a reference throws if the view asked another kind of challenge, which fails the
    // test at this point.
    const auto& sequence = dynamic_cast<const SequenceChallenge&>(*gate->Challenge());
    // The length of the answer comes from m_InputLength in the YAML.
    EXPECT_EQ(sequence.Answer().size(), 6u);
    EXPECT_EQ(gate->MaxRetryCount(), 1);
    const Ref<TextMesh> code = view->GetTransform()->Find("Code")->GetGameObject()->GetComponent<TextMesh>();
    EXPECT_EQ(code->Text(), sequence.Prompt());

    const Ref<UIButton> one = view->GetTransform()->Find("Key1")->GetGameObject()->GetComponent<UIButton>();
    std::vector<std::string> pressed;
    gate->Keypad()->ButtonReleased.Add(view,
                                       [&](const std::string& value, const std::string&) { pressed.push_back(value); });
    // Down and fire together make one press. It must arrive once, with the button's ID 1 turned
    // into the text "1".
    one->OnButtonDown();
    one->OnButtonFire();
    EXPECT_THAT(pressed, testing::ElementsAre("1"));
    EXPECT_EQ(gate->GetUserInput(), "1");
    // Disabling the keypad has to reach the touch buttons too, otherwise they would still look
    // usable.
    gate->Keypad()->SetInteractable(false);
    EXPECT_FALSE(one->IsEnabled());
}

}  // namespace
