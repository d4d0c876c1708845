/*
 * Checks the picture questions of the age gate: shapes in shades, shirts, and the exit gate that
 * presents an app. Scenes are built from text, mostly by a fixture helper that also records the
 * gate's results. A test then picks a challenge type or constructs a challenge on the gate's view,
 * reads the names written on the keys, and either presses a key by its keypad index or passes an
 * answer straight to the challenge. Key labels double as answers, so comparing a label with the
 * challenge's answer tells right from wrong. A gate's results are read after running time past its
 * message.
 */
#include <set>

#include "engine/assets/Resources.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/settings/agegate/AgeGate.h"
#include "services/settings/agegate/AgeGatePictureChallenges.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "services/settings/agegate/AgeGateViewUI.h"
#include "support/EngineTest.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using Response = AgeGateChallenge::eResponse;
using Type = AgeGate::eChallengeType;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIGrayscaleImage;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::Styles::TXUIStyle;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;

namespace {

// Fixture whose result list is shared by the gates built in one test, so a test that builds a
// second gate has to empty the list before checking that gate's outcome.
class AgeGatePictures : public EngineTest {
protected:
    /// A gate with one digit key, `shapes` shape keys and `shirts` shirts, and the exit gate's parts.
    Ref<AgeGate> MakeGate(int shapes, int shirts) {
        // The digit key comes first, so it holds keypad index 0, and the shapes and then the
        // shirts follow. One shape and no shirts gives "./Numbers/Key7, ./Shapes/Shape0", which
        // makes the shape key index 1.
        std::string buttons = "./Numbers/Key7";
        std::string shapeKeys;
        std::string shirtKeys;
        for (int i = 0; i < shapes; ++i) {
            buttons += fmt::format(", ./Shapes/Shape{}", i);
            // The line break and ten spaces nest the entry under the group's "children:", which is
            // indented by eight. The indentation must follow the scene text below if that is ever
            // moved.
            shapeKeys += fmt::format("\n          Shape{}: {{extends: Prefabs/AgeGate/PictureKey}}", i);
        }
        for (int i = 0; i < shirts; ++i) {
            buttons += fmt::format(", ./Shirts/Shirt{}", i);
            shirtKeys += fmt::format("\n          Shirt{}: {{extends: Prefabs/AgeGate/ShirtKey}}", i);
        }
        // Doubled braces become single ones in the formatted text; the three single pairs receive
        // the button paths, the shape keys and the shirt keys. A group without keys gets " {}", so
        // that its "children:" is an empty map and not a missing value.
        const Ref<AgeGate> gate = Make<AgeGate>(fmt::format(R"(
CanvasRect: {{}}
AgeGate: {{m_ChallengeType: SEQUENCE, m_AgeGateViewUI: .}}
AgeGateLabels: {{m_TitleText: ./Title, m_UserInputText: ./Input}}
AgeGateViewUI:
  m_CloseButton: ./Close
  m_ChallengePromptText: ./Prompt
  m_KeypadNumbers: ./Keys/Numbers
  m_KeypadShapes: ./Keys/Shapes
  m_KeypadTShirt: ./Keys/Shirts
  m_ExitGateContent: ./Exit
  m_ExitGateAppImage: ./Exit/Icon/Image
  m_ExitGateAppImageOutline: ./Exit/Icon
  m_ExitGateTitleText: ./Exit/Sentence
  m_LeavingAppDisclaimerText: ./Note/Text
  m_Keypad: ./Keys
  m_Labels: .
children:
  Title: {{CanvasRect: {{}}, TXUIText: {{}}}}
  Prompt: {{CanvasRect: {{}}, TXUIText: {{}}}}
  Input: {{CanvasRect: {{}}, TXUIText: {{}}}}
  Close: {{CanvasRect: {{}}, TXUIImage: {{}}, TXUIButton: {{targetGraphic: .}}}}
  Note: {{CanvasRect: {{}}, children: {{Text: {{CanvasRect: {{}}, TXUIText: {{}}}}}}}}
  Exit:
    active: false
    CanvasRect: {{}}
    children:
      Icon: {{CanvasRect: {{}}, TXUIImage: {{}}, children: {{Image: {{active: false, CanvasRect: {{}}, TXUIImage: {{}}}}}}}}
      Sentence:
        CanvasRect: {{}}
        ExitGateTitleText: {{m_FirstPartText: ./First, m_AppName: ./App, m_MiddlePart: ./Middle, m_EndPart: ./End}}
        children:
          First: {{CanvasRect: {{}}, TXUIText: {{}}}}
          App: {{CanvasRect: {{}}, TXUIText: {{}}}}
          Middle: {{CanvasRect: {{}}, TXUIText: {{}}}}
          End: {{CanvasRect: {{}}, TXUIText: {{}}}}
  Keys:
    CanvasRect: {{}}
    AgeGateKeypad: {{m_Buttons: [{}]}}
    children:
      Numbers: {{CanvasRect: {{}}, children: {{Key7: {{extends: Prefabs/AgeGate/DigitKey, with: {{number: 7}}}}}}}}
      Shapes:
        active: false
        CanvasRect: {{}}
        children:{}
      Shirts:
        active: false
        CanvasRect: {{}}
        children:{}
)",
                                                            buttons, shapeKeys.empty() ? " {}" : shapeKeys,
                                                            shirtKeys.empty() ? " {}" : shirtKeys));
        // The listener is added only after one step, so the list holds nothing that the gate might
        // report while it starts.
        Step();
        gate->ResultReceived.Add(gate, [this](AgeGate::eResult result) { results.push_back(result); });
        return gate;
    }

    // Keeps the order of the keys, which lets a test compare labels by position as well as by
    // content.
    static std::vector<std::string> Labels(const std::vector<Ref<TXUIButton>>& buttons) {
        std::vector<std::string> labels;
        for (const Ref<TXUIButton>& button : buttons) labels.push_back(button->Text()->Value());
        return labels;
    }
    // Needs a key with a child named "Picture", since the result of the search is used directly.
    static Ref<TXUIImage> Picture(const Ref<TXUIButton>& button) {
        return button->GetTransform()->Find("Picture")->GetGameObject()->GetComponent<TXUIImage>();
    }
    static Ref<GameObject> Child(const Ref<AgeGate>& gate, std::string_view path) {
        return gate->GetTransform()->Find(path)->GetGameObject();
    }
    static std::string Text(const Ref<GameObject>& object, std::string_view path) {
        return object->GetTransform()->Find(path)->GetGameObject()->GetComponent<TXUIText>()->Value();
    }
    /// Taps the key that carries the answer, or one that does not.
    static void Tap(const Ref<AgeGate>& gate, const std::vector<Ref<TXUIButton>>& buttons, const std::string& answer,
                    bool isRight) {
        // PressButton takes an index into the keypad's whole list, not into the challenge's own
        // buttons, so the search runs over the keypad and keeps the index found there.
        const auto& all = dynamic_cast<AgeGateKeypad&>(*gate->Keypad()).Buttons();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Keys outside the question are passed over. Without this, a search for a wrong key
            // would stop at the digit key at index 0, whose label also differs from the answer.
            const bool isShown = std::find(buttons.begin(), buttons.end(), all[i]) != buttons.end();
            // Comparing the match with isRight serves both cases: true takes the first key that
            // carries the answer, false the first that carries another name.
            if (isShown && (all[i]->Text()->Value() == answer) == isRight)
                return dynamic_cast<AgeGateKeypad&>(*gate->Keypad()).PressButton(static_cast<int>(i));
        }
        FAIL() << "no such key";
    }

    std::vector<AgeGate::eResult> results;
};

TEST_F(AgeGatePictures, ShapeKeysShowDifferentShapesInDifferentShadesAndTheAskedOneIsAmongThem) {
    // With three keys and three shades each key has a shade of its own; with four, one shade has
    // to appear twice while the shapes still differ.
    for (int keys : {3, 4}) {
        const Ref<AgeGate> gate = MakeGate(keys, 0);
        gate->SetChallengeType(Type::SHAPE);
        const auto& challenge = dynamic_cast<const ShapeChallenge&>(*gate->Challenge());
        ASSERT_EQ(challenge.Buttons().size(), static_cast<std::size_t>(keys));
        EXPECT_FALSE(Child(gate, "Keys/Numbers")->IsActiveSelf());
        EXPECT_FALSE(Child(gate, "Prompt")->IsActiveSelf());
        // Asks again twenty times on the same challenge object, so the rules are checked over a
        // run of questions and not on one draw.
        for (int question = 0; question < 20; ++question) {
            gate->InitializeChallenge();
            std::set<std::string> shapes;
            std::set<std::string> shades;
            for (const Ref<TXUIButton>& button : challenge.Buttons()) {
                const std::string label = button->Text()->Value();
                // A label is the shade followed directly by the shape: "GREYHEART" splits into
                // "GREY" and "HEART". No shade is the beginning of another, so at most one of them
                // matches.
                for (std::string_view shade : {"WHITE", "GREY", "BLACK"}) {
                    if (label.starts_with(shade)) {
                        shades.insert(std::string(shade));
                        shapes.insert(label.substr(shade.size()));
                    }
                }
                EXPECT_TRUE(Picture(button)->GetSprite()) << label;
            }
            // The sets drop duplicates, so a size equal to the number of keys proves that no shape
            // was repeated.
            EXPECT_EQ(shapes.size(), static_cast<std::size_t>(keys));
            EXPECT_EQ(shades.size(), 3u);
            EXPECT_THAT(Labels(challenge.Buttons()), testing::Contains(challenge.Answer()));
            EXPECT_EQ(challenge.Title(), AgeGateUtilities::GetLocalizedText("AGEGATE_SHAPE_" + challenge.Answer(),
                                                                            "AGEGATE_SHAPE_" + challenge.Answer()));
        }
        for (const Ref<TXUIButton>& button : challenge.Buttons()) {
            const std::string label = button->Text()->Value();
            // Looks at the keys as the last question left them. A label that starts with neither
            // GREY nor WHITE is expected to be black.
            const Color expected = label.starts_with("GREY")    ? ShapeChallenge::GREY_COLOR
                                   : label.starts_with("WHITE") ? Color::White
                                                                : Color::Black;
            EXPECT_EQ(Picture(button)->GetColor(), expected) << label;
        }
    }
}

TEST_F(AgeGatePictures, AShapeGateAllowsTwoWrongTapsWhateverTheRequestSays) {
    const Ref<AgeGate> gate = MakeGate(4, 0);
    gate->SetChallengeType(Type::SHAPE);
    // Asks for five after the shape type is chosen, and the limit still reads two; the second
    // wrong tap below then ends the gate with FAILED.
    gate->SetMaxRetryCount(5);
    EXPECT_EQ(gate->MaxRetryCount(), 2);
    const auto& challenge = dynamic_cast<const ShapeChallenge&>(*gate->Challenge());
    Tap(gate, challenge.Buttons(), challenge.Answer(), false);
    // Lets the message after the first tap run out, because the gate takes no input while a
    // message shows.
    RunFor(1.1f);
    Tap(gate, challenge.Buttons(), challenge.Answer(), false);
    RunFor(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(AgeGate::eResult::FAILED));

    const Ref<AgeGate> passed = MakeGate(4, 0);
    passed->SetChallengeType(Type::SHAPE);
    const auto& shapes = dynamic_cast<const ShapeChallenge&>(*passed->Challenge());
    // The first gate left FAILED in the shared list, and the exact match below would find it
    // there.
    results.clear();
    Tap(passed, shapes.Buttons(), shapes.Answer(), true);
    RunFor(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(AgeGate::eResult::SUCCESS));
}

TEST_F(AgeGatePictures, ShirtsComeFromTheConfiguredNamesOnceEachAndRepeatTheLastWhenTheyRunOut) {
    const Ref<AgeGate> gate = MakeGate(0, 4);
    // "sun" and "SUN" count as one name once upper-cased, and "kite" gets no key, so four
    // configured names leave two shirts for four keys. Building the challenge directly lets the
    // test supply this list.
    auto challenge =
        std::make_unique<ExitGateChallenge>(gate->ViewUI(), std::vector<std::string>{"sun", "SUN", "star", "kite"});
    // Checked before Reset, so constructing the challenge is enough to show the exit content and
    // hide the close button.
    EXPECT_TRUE(Child(gate, "Exit")->IsActiveSelf());
    EXPECT_FALSE(Child(gate, "Close")->IsActiveSelf());
    challenge->Reset();
    const std::vector<std::string> labels = Labels(challenge->Buttons());
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()), (std::set<std::string>{"SUN", "STAR"}));
    // The two names fill the first two keys and the second one fills the rest, for example SUN,
    // STAR, STAR, STAR.
    EXPECT_NE(labels[0], labels[1]);
    EXPECT_EQ(labels[2], labels[1]);
    EXPECT_EQ(labels[3], labels[1]);
    EXPECT_EQ(challenge->ImagesShown(), fmt::format("{},{},{},{}", labels[0], labels[1], labels[2], labels[3]));
    // The first Reset fills the telemetry of the first attempt only. The second attempt reads
    // "NoAttempt" until the Reset further down asks again.
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::FirstAttemptCorrectAnswer), challenge->Answer());
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::SecondAttemptImagesShown), "NoAttempt");
    EXPECT_EQ(challenge->Title(), AgeGateUtilities::GetLocalizedText("AGEGATE_TSHIRT_" + challenge->Answer(),
                                                                     "AGEGATE_TSHIRT_" + challenge->Answer()));

    // Only two names are on the keys, so the one that is not the answer is certain to be both
    // shown and wrong.
    const std::string wrong = challenge->Answer() == "SUN" ? "STAR" : "SUN";
    std::vector<Response> responses;
    challenge->Attempt(wrong, [&](Response response) { responses.push_back(response); });
    EXPECT_THAT(responses, testing::ElementsAre(Response::RETRY));
    const Ref<ExitGateShirtGraphic> shirt = challenge->Buttons()[0]->GetComponent<ExitGateShirtGraphic>();
    // The attempt was made by name without pressing a key, yet the shirt on key 0 is expected to
    // fade. The next Reset brings it back to full opacity.
    EXPECT_FLOAT_EQ(shirt->TargetImage()->GetColor().a, ExitGateChallenge::TAPPED_ALPHA);
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::CorrectImage), challenge->Answer());
    challenge->Reset();
    EXPECT_FLOAT_EQ(shirt->TargetImage()->GetColor().a, 1.0f);
    EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::SecondAttemptCorrectAnswer), challenge->Answer());
}

TEST_F(AgeGatePictures, TheShapeGateWithAnAppPaintsItsTwoPanelsOnCopiesOfTheirMaterialAndCentresItsTextColumn) {
    const Ref<TXUIStyleResource> style = TXUIStyle::Instance()->Style();
    // Stops the test here if the style or its material is missing, because the lines below use
    // both without another check.
    ASSERT_TRUE(style && style->GrayscaleMaterial());
    // This text is not passed through a formatter, so its braces are single, unlike those in the
    // fixture's scene.
    const Ref<GameObject> screen = Make(R"(
CanvasRect: {}
AgeGateViewUI: {m_BackgroundGrayscaleImage: ./Back, m_KeypadBackground: ./Keys, m_RightTextVerticalLayout: ./Column}
children:
  Back: {CanvasRect: {}, TXUIGrayscaleImage: {}}
  Keys: {CanvasRect: {}, TXUIGrayscaleImage: {}}
  Column: {CanvasRect: {}, VerticalLayoutGroup: {}}
)");
    const auto back = screen->GetTransform()->Find("Back")->GetComponent<TXUIGrayscaleImage>();
    const auto keys = screen->GetTransform()->Find("Keys")->GetComponent<TXUIGrayscaleImage>();
    // Both panels start on the one shared material. Finding a different material on each of them
    // later therefore proves that the challenge replaced it.
    back->SetMaterial(style->GrayscaleMaterial());
    keys->SetMaterial(style->GrayscaleMaterial());
    // Switched off beforehand so that the later check shows the challenge turning the panel on.
    keys->SetEnabled(false);
    // The constructor does the painting and the centring; neither Reset nor a step is needed
    // before the checks.
    const ShapeImageChallenge challenge(screen->GetComponent<AgeGateViewUI>(), nullptr);
    constexpr std::string_view BASE = TXUIStyleResource::PropertyNames::GRAYSCALE_BASE_COLOR;
    ASSERT_NE(back->GetMaterial(), style->GrayscaleMaterial());
    ASSERT_NE(keys->GetMaterial(), style->GrayscaleMaterial());
    EXPECT_EQ(back->GetMaterial()->GetColor(BASE), Color(255, 255, 255, 1)) << "255 in each channel, not 1";
    EXPECT_EQ(keys->GetMaterial()->GetColor(BASE), Color(style->GrayscaleColors().BaseColor()));
    EXPECT_TRUE(keys->IsEnabled());
    // Had the panels been coloured on the shared material, the 255 white would show up here and in
    // whatever else draws with it.
    EXPECT_EQ(style->GrayscaleMaterial()->GetColor(BASE), Color(style->GrayscaleColors().BaseColor()))
        << "the shared material keeps its colour";
    EXPECT_EQ(screen->GetTransform()->Find("Column")->GetComponent<VerticalLayoutGroup>()->ChildAlignment(),
              TextAnchor::MiddleCenter);
}

TEST_F(AgeGatePictures, TheExitGateShowsTheAppAndSaysWhatTheTapLeadsTo) {
    const auto localized = [](std::string_view key) { return AgeGateUtilities::GetLocalizedText(key, key); };
    const Ref<Texture> icon = Resources::Load<Texture>("Sprites/ExitGate/STAR");
    // The first pass is an app download with a mask, the second an external link without one. The
    // two differences are tied together, so a check that uses isLink may depend on either.
    for (const bool isLink : {false, true}) {
        const Ref<AgeGate> gate = MakeGate(0, 9);
        const auto parameters = std::make_shared<Table>();
        parameters->Set(AgeGateChallengeParameterKeys::IMAGE_SHAPE_GATE, icon);
        parameters->Set(AgeGateChallengeParameterKeys::APP_NAME, "Kites over the sea");
        parameters->Set(AgeGateChallengeParameterKeys::MESSAGE_DISPLAY_DELAY_DURATION, 0.5);
        if (isLink) parameters->Set(AgeGateChallengeParameterKeys::EXTERNAL_URL, true);
        // A mask given with the picture cuts it; without one the image keeps what the scene gives it.
        const Ref<Texture> mask = isLink ? nullptr : Resources::Load<Texture>("Sprites/Circle");
        if (mask) parameters->Set(AgeGateChallengeParameterKeys::MASK_SHAPE_GATE, mask);
        // The parameters go in before the type is chosen, and the checks read the resulting
        // challenge straight away without a step.
        gate->SetChallengeParameters(parameters);
        gate->SetChallengeType(Type::EXIT_SHAPE_IMAGE);
        const auto& challenge = dynamic_cast<const ExitGateChallenge&>(*gate->Challenge());
        // Nine keys with nine different labels: there are enough shirt names here that none has to
        // be repeated.
        EXPECT_EQ(challenge.Buttons().size(), 9u);
        std::set<std::string> shown;
        for (const std::string& label : Labels(challenge.Buttons())) shown.insert(label);
        EXPECT_EQ(shown.size(), 9u);
        // The title stays empty because the wording is spread over the four texts of the sentence.
        EXPECT_EQ(challenge.Title(), "");
        EXPECT_FLOAT_EQ(challenge.MessageDisplayDelayDuration(), 0.5f);
        const Ref<GameObject> sentence = Child(gate, "Exit/Sentence");
        EXPECT_EQ(Text(sentence, "First"), localized(isLink ? "AGEGATE_TOCONTINUE" : "EXIT_GATE_TO_DOWNLOAD"));
        EXPECT_EQ(Text(sentence, "App"), "Kites over the sea");
        EXPECT_EQ(Text(sentence, "Middle"), localized("EXIT_GATE_TAP_THE_BLURB"));
        // The last part joins two texts with nothing added between them: for the answer STAR they
        // are those of EXIT_GATE_WITH and EXIT_GATE_STAR.
        EXPECT_EQ(Text(sentence, "End"), localized("EXIT_GATE_WITH") + localized("EXIT_GATE_" + challenge.Answer()));
        const Ref<TXUIImage> image = Child(gate, "Exit/Icon/Image")->GetComponent<TXUIImage>();
        // The scene starts this object inactive, so the challenge must have activated it. The
        // image component on it is a separate switch, and it is on only in the pass with a mask.
        EXPECT_TRUE(image->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(image->IsEnabled(), !isLink);
        EXPECT_EQ(image->GetMask(), mask);
        EXPECT_FALSE(Child(gate, "Note")->IsActiveSelf());
        EXPECT_EQ(AgeGateTelemetry::GetProperty(AgeGateTelemetry::GateType), "Images");
    }
}

TEST_F(AgeGatePictures, DigitKeysReportTheirNumberAndFaceAndPictureKeysTheNameTheyCarry) {
    const Ref<AgeGate> gate = MakeGate(1, 0);
    auto& keypad = dynamic_cast<AgeGateKeypad&>(*gate->Keypad());
    std::vector<std::pair<std::string, std::string>> pressed;
    keypad.ButtonReleased.Add(
        gate, [&](const std::string& value, const std::string& face) { pressed.emplace_back(value, face); });
    // Index 0 is the digit key, which reports its number and its label as the face. Index 1 is the
    // shape key, whose label is still empty, so it reports two empty strings.
    keypad.PressButton(0);
    keypad.PressButton(1);
    // The gate asks for a sequence, so no picture question names this key and the test writes the
    // label itself.
    keypad.Buttons()[1]->Text()->SetValue("GREYHEART");
    keypad.PressButton(1);
    // The keypad has two keys, so index 7 is out of range and reports nothing: four presses give
    // three entries.
    keypad.PressButton(7);
    const std::string seven = keypad.Buttons()[0]->Text()->Value();
    EXPECT_THAT(pressed, testing::ElementsAre(std::pair<std::string, std::string>{"7", seven},
                                              std::pair<std::string, std::string>{"", ""},
                                              std::pair<std::string, std::string>{"GREYHEART", ""}));
    // The key without a name gave no answer.
    EXPECT_EQ(gate->GetUserInput(), "7GREYHEART");
}

}  // namespace
