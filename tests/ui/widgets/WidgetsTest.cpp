/*
 * Builds interface widgets from short text descriptions or prefabs, steps the engine frame by
 * frame, and checks what a player or listener would notice: events, positions, sizes, text and
 * colours. Touch tests send one finger through a shared fixture that turns interface units into
 * pixels and runs a frame after each touch call. Text tests compare fitted sizes and line breaks,
 * some of them after registering a localization service and choosing a locale, which has to happen
 * before the text is set. Effect tests run for a set time and then read the transform or material
 * the effect drives.
 */
#include "core/web/TavixInternetReachability.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Material.h"
#include "engine/text/DistanceFieldText.h"
#include "engine/text/TextMesh.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "services/settings/agegate/AgeTextToggle.h"
#include "support/EngineTest.h"
#include "ui/flow/text/BoundedTextPro.h"
#include "ui/flow/text/LocalizedTextUtility.h"
#include "ui/widgets/buttons/ToggleInternet.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIDirectionalButton.h"
#include "ui/widgets/buttons/UIPanel.h"
#include "ui/widgets/buttons/UISlider.h"
#include "ui/widgets/buttons/UIToggleButton.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/effects/PulseTextColor.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/scrolling/ScrollItemAssetManager.h"
#include "ui/widgets/scrolling/effects/ScrollItemFade.h"
#include "ui/widgets/text/BoundedText.h"
#include "ui/widgets/text/DataInfoTextView.h"
#include "ui/widgets/text/OffsetShadow.h"
#include "ui/widgets/text/TextComponentBoundedText.h"
#include "ui/widgets/text/TextSizeCalculator.h"

using namespace Engine;
using Tavix::UIComponents::LocalizedTextUtility;

namespace {

// A minimal view for the views test: the base class does the updating, and only the wording of a
// number is supplied here.
class CoinsView final : public DataInfoTextView {
    // Reached through UpdateView(int), so 42 is shown as "42 coins"; a string given to UpdateView
    // is shown as it is, without this suffix.
    std::string FormatData(int data) const override { return std::to_string(data) + " coins"; }
};
// The views test creates this class by its name, inside a text description, rather than by calling
// a constructor.
ENGINE_CLASS(CoinsView, DataInfoTextView);

// Shared ground for the tests below: cameras are ready before a test body runs, and touches are
// given in interface units measured from the middle of the screen.
class Widgets : public EngineTest {
protected:
    // The camera manager is set up and one frame is run first, so widgets made by a test body
    // start in a scene that is already running.
    Widgets() {
        CameraManager::Init();
        Step();
    }

    // At that x of the interface, halfway up.
    void Press(float x) { InputFeed::Current().FingerDown(0, Pixel(x)), Step(); }
    // Like a press, a move runs one frame at once, so the widgets have handled it before the next
    // touch call. The same finger number, 0, is used throughout, so a test has one gesture under
    // way at a time and should lift before it presses again.
    void Move(float x) { InputFeed::Current().FingerMove(0, Pixel(x)), Step(); }
    // The lift has its own position, which should match the last move unless a jump at release is
    // wanted.
    void Lift(float x) { InputFeed::Current().FingerUp(0, Pixel(x)), Step(); }

    // The interface's 768 units span 540 pixels, with x = 0 at pixel 270. For example, x = 300
    // gives 270 + 300 * 540 / 768, about 480.9. The height is fixed at 480, so widgets under test
    // must lie across the middle of the screen.
    static Vector2 Pixel(float x) { return {270.0f + x * 540.0f / 768.0f, 480.0f}; }
    // The path is relative to the root and excludes the root's own name. Callers use the result
    // straight away, so it must name an existing child.
    static Ref<Transform> Child(Ref<GameObject> root, const char* path) { return root->GetTransform()->Find(path); }
};

TEST_F(Widgets, AButtonFiresOnlyForAFingerThatLiftsOnIt) {
    const Ref<UIButton> button = Make<UIButton>("extends: Prefabs/Interface/Button");
    // One letter is added for each event, so a single string comparison checks which events came,
    // how often and in what order.
    std::string heard;
    button->ButtonDownResponse.Add(button, [&] { heard += 'D'; });
    button->ButtonUpResponse.Add(button, [&] { heard += 'U'; });
    button->ButtonFiredResponse.Add(button, [&] { heard += 'F'; });
    button->ButtonCancelResponse.Add(button, [&] { heard += 'C'; });
    Step();

    Press(0);
    EXPECT_EQ(button->m_Sprite->CurrentSprite(), "ButtonGreen_Pressed");
    // Leaving the button gives U, coming back with the finger still down gives D again, and
    // lifting on it gives F: with the first press, "DUDF".
    Move(300), Move(10), Lift(10);
    // Here the finger is lifted outside: D, then U on leaving, then C in place of F.
    Press(0), Move(300), Lift(300);
    // A cancel from code ends the press with C, and the lift that follows on the button adds
    // nothing, neither U nor F.
    Press(0), button->CancelButton(), Lift(0);
    // A press can also begin without a finger. It puts the button in the same down state, and has
    // to be cancelled by hand because no lift will end it.
    button->OnButtonDown();
    EXPECT_TRUE(UIButtonExtensions::IsDown(button, button, UIButton::ButtonState::ButtonDown));
    EXPECT_FALSE(UIButtonExtensions::IsFired(button, button, UIButton::ButtonState::ButtonDown));
    button->CancelButton();
    // The exchange compares the record and empties it in one go, so the second half of the test
    // starts afresh. The adjacent literals join into one string, one literal for each gesture
    // above.
    EXPECT_EQ(std::exchange(heard, ""),
              "DUDF"
              "DUC"
              "DC"
              "DC");
    // After all those presses and cancels the icon is back at its resting height, so no press has
    // left an offset behind.
    EXPECT_EQ(Child(button->GetGameObject(), "Body/Face")->LocalPosition().y, 6.0f);

    // With a threshold of 20, a drag of 60 cancels the press: D, then C, then U, and nothing
    // fires.
    button->SetCancelThreshold(20.0f);
    Press(0), Move(60), Lift(60);
    // A disabled button ignores the whole tap, so the record expected below holds only the letters
    // of the dragged press.
    button->SetEnabled(false);
    Press(0), Lift(0);
    EXPECT_EQ(heard, "DCU");
    EXPECT_EQ(button->m_Sprite->CurrentSprite(), "ButtonDisabled");
}

// The icon comes back to where it stood when the press began, so a button laid out again after its first frame keeps
// its new place; and a press that its own listener cancels as it begins leaves the icon up.
TEST_F(Widgets, AButtonsIconComesBackToWhereItStoodWhenPressed) {
    const Ref<UIButton> button = Make<UIButton>("extends: Prefabs/Interface/Button");
    Step();
    const Ref<Transform> face = Child(button->GetGameObject(), "Body/Face");
    Vector3 place = face->LocalPosition();
    place.y = 20.0f;
    // Moved after the first frame on purpose: a rest position remembered from start would bring
    // the icon back to its old height instead of 20.
    face->SetLocalPosition(place);
    Press(0);
    // The press lowers the icon by 8 from where it stands now: 20 - 8 = 12.
    EXPECT_EQ(face->LocalPosition().y, 12.0f);
    Lift(0);
    EXPECT_EQ(face->LocalPosition().y, 20.0f);

    // The cancel runs inside the down event, while the press is still being handled, so the icon
    // must not be lowered after the listener returns.
    button->ButtonDownResponse.Add(button, [&] { button->CancelButton(); });
    Press(0);
    EXPECT_EQ(face->LocalPosition().y, 20.0f);
    Lift(0);
}

// A press squashes the button by its factor and moves it by the offset from its rest, which is known from its
// creation on, also where it is read again at start.
TEST_F(Widgets, APressedButtonIsScaledByItsFactorAndOffsetFromItsRest) {
    const Ref<GameObject> object = Make(R"(
position: [5, 6, 0]
scale: [2, 2, 1]
UIButton: {}
UIButtonScaleAndOffsetEffect: {m_UseScaleByFactor: true, m_ScaleByFactor: 0.9, m_Offset: [0, -1, 0], m_SetupTiming: START}
)");
    const Ref<UIButton> button = object->GetComponent<UIButton>();
    const Ref<Transform> transform = object->GetTransform();
    // The events are raised directly, with no finger and no frame in between, so the effect must
    // already be listening and know its rest. The offset gives y = 6 - 1 = 5, and the factor
    // applies to all three axes: 2 * 0.9 = 1.8 and 1 * 0.9 = 0.9.
    button->ButtonDownResponse.Raise();  // before its first frame
    EXPECT_EQ(transform->LocalPosition(), Vector3(5, 5, 0));
    EXPECT_NEAR(glm::distance(transform->LocalScale(), Vector3(1.8f, 1.8f, 0.9f)), 0.0f, 1e-5f);
    button->ButtonUpResponse.Raise();
    EXPECT_EQ(transform->LocalPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 1));
}

// Without a button beside it an effect has nothing to answer, and wakes quietly.
TEST_F(Widgets, AButtonEffectWithoutItsButtonDoesNothing) {
    const Ref<GameObject> object = Make("{scale: [2, 2, 1], UIButtonScaleEffect: {m_UseScaleByFactor: true}}");
    Step();
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2, 2, 1));
}

// Two toggles share a group. Turning the second on must turn the first off, and tapping the one
// that is on must not leave the group with none on.
TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    // The toggles come back in child order, A then B. The boxes are 99 wide around x = -200 and x
    // = 0, so a press at 0 reaches only B, from -49.5 to 49.5.
    const auto toggles = Make(R"(
layer: UI
ToggleButtonGroup: {m_ToggleBtnList: [./A, ./B]}
children:
  A: {position: [-200, 0], BoxCollider: {size: [99, 99, 1]}, UIToggleButton: {m_UIButtonID: 1}}
  B: {BoxCollider: {size: [99, 99, 1]}, UIToggleButton: {m_UIButtonID: 2, m_ButtonOn: false}})")
                             ->GetComponentsInChildren<UIToggleButton>();
    Step();
    // The first tap switches from A to B; the second lands on B while it is on and must change
    // nothing.
    for (int tap = 0; tap < 2; ++tap) {
        Press(0), Lift(0);
        EXPECT_FALSE(toggles[0]->IsButtonOn());
        EXPECT_TRUE(toggles[1]->IsButtonOn());
    }
}

TEST_F(Widgets, ASliderAndADirectionalButtonFollowTheFinger) {
    // The slider and the rocker lie under the same finger. The rocker does not swallow touches, so
    // one gesture can drive both, and its box reaches from -200 to 200, wide enough for the drag
    // to 150.
    const Ref<GameObject> root = Make(R"(
layer: UI
BoxCollider: {size: [600, 99, 1]}
UISlider: {m_MinBound: ./Min, m_MaxBound: ./Max, m_Slider: ./Knob, m_MinValue: 10, m_MaxValue: 20}
children:
  Min: {position: [-100, 0]}
  Max: {position: [100, 0]}
  Knob: {}
  Rocker:
    BoxCollider: {size: [400, 99, 1]}
    UIDirectionalButton: {m_ButtonLeft: ./Left, m_ButtonRight: ./Right, m_SwallowsTouches: false}
    children: {Left: {UIButton: {}}, Right: {UIButton: {}}})");
    const auto slider = root->GetComponent<UISlider>();
    const auto rocker = root->GetComponentInChildren<UIDirectionalButton>();
    Step();

    Press(-50);
    // The finger is a quarter of the way from -100 to 100, so the value is 10 + 0.25 * (20 - 10) =
    // 12.5.
    EXPECT_NEAR(slider->CurrentValue(), 12.5f, 0.01f);
    EXPECT_EQ(rocker->Direction(), UIDirectionalButton::eDirection::LEFT);
    Move(150);
    // The finger at 150 is past the maximum marker, and the knob stops at the marker's 100.
    EXPECT_EQ(Child(root, "Knob")->Position().x, 100.0f);
    EXPECT_EQ(rocker->Direction(), UIDirectionalButton::eDirection::RIGHT);
    Lift(150);
    EXPECT_EQ(rocker->Direction(), UIDirectionalButton::eDirection::NONE);
}

// A slider laid out from right to left follows the finger as well: its value runs from the minimum marker.
TEST_F(Widgets, ASliderWhoseMinimumIsOnTheRightFollowsTheFinger) {
    const Ref<UISlider> slider = Make<UISlider>(R"(
layer: UI
BoxCollider: {size: [600, 99, 1]}
UISlider: {m_MinBound: ./Min, m_MaxBound: ./Max, m_Slider: ./Knob, m_MinValue: 10, m_MaxValue: 20}
children: {Min: {position: [100, 0]}, Max: {position: [-100, 0]}, Knob: {}})");
    Step();
    Press(50);
    // The markers are swapped, so the share is measured leftwards from 100: (100 - 50) / 200 =
    // 0.25, which again gives 12.5. The knob still stands under the finger, at 50.
    EXPECT_NEAR(slider->CurrentValue(), 12.5f, 0.01f);
    EXPECT_NEAR(slider->GetTransform()->Find("Knob")->Position().x, 50.0f, 0.01f);
    Lift(50);
}

// Hiding a panel while it is still sliding in must not swallow a report: the listener hears twice,
// and the panel ends fully hidden.
TEST_F(Widgets, APanelThatTurnsBackReportsBothSlides) {
    const Ref<UIPanel> panel = Make<UIPanel>("{position: [5, 0], UIPanel: {m_HiddenPositionDiff: [100, 0, 0]}}");
    std::vector<bool> reports;
    panel->PanelAnimationComplete = {panel, [&](bool isHidden) { reports.push_back(isHidden); }};
    panel->HideImmediate();
    panel->Show();
    // Five frames start the slide without letting it finish, so the Hide below reverses a panel in
    // motion.
    Step(5);
    panel->Hide();
    RunFor(1.0f);
    EXPECT_EQ(reports, (std::vector{true, true}));
    // Hidden means the starting place plus the hidden offset, 5 + 100 = 105. Were the offset added
    // to the place reached halfway, the panel would end elsewhere.
    EXPECT_EQ(panel->GetTransform()->Position().x, 105.0f);
}

TEST_F(Widgets, ABoundedTextFitsItsBoxAtAnyScaleAndGrowsBack) {
    // Both modes must respect the same box. The long text takes two lines in one and a single,
    // smaller line in the other.
    for (const std::string multiline : {"true", "false"}) {
        // The label is made at scale 0, as a popup that grows in might be, so sizes have to be
        // taken in the label's own units: in world units everything would measure zero and seem to
        // fit.
        const auto label = Make<BoundedText>(
            "{extends: Prefabs/Interface/Label, scale: 0, with: {width: 400, height: 60, multiline: " + multiline +
            "}}");
        const auto mesh = label->GetComponent<TextMesh>();
        label->UpdateText("Prüfe deine <color=#aaaaaa>Verbindung</color> und versuche es noch einmal.");
        Step(2);
        EXPECT_LE(mesh->Layout().Size().x, 400.01f);
        EXPECT_LE(mesh->Layout().Size().y, 60.0f);
        EXPECT_EQ(mesh->Layout().Lines().size(), multiline == "true" ? 2u : 1u);

        // This goes round UpdateText and sets the mesh directly. After one frame the label has
        // noticed the new text and gone back to the full size of 32.
        mesh->SetText("OK");
        Step();
        EXPECT_EQ(mesh->CharacterSize(), 32.0f);

        // A shorter text given after a long one is fitted from the full size again.
        label->UpdateText("Prüfe deine Verbindung und versuche es noch einmal, bitte.");
        // No frame is run between UpdateText and this check: fitting happens within the call
        // itself.
        EXPECT_LT(mesh->CharacterSize(), 32.0f);
        label->UpdateText("OK");
        EXPECT_EQ(mesh->CharacterSize(), 32.0f);
    }
}

// A step of nothing would take nothing off a text too high for its box, and fit it for ever: it still shrinks.
TEST_F(Widgets, AMultilineTextWithoutAStepStillShrinksUntilItFits) {
    // With the step at 0, only a shrink that does not depend on the step can end the fitting.
    const auto label = Make<BoundedText>(
        "{layer: UI, TextMesh: {characterSize: 32}, BoxCollider: {size: [400, 60, 1]}, BoundedText: {m_IsMultiline: "
        "true, m_CharacterSizeMin: 10, m_MultilineCharacterSizeStep: 0, m_IgnoreTextColor: true}}");
    label->UpdateText("Prüfe deine Verbindung und versuche es noch einmal, bitte.");
    const auto mesh = label->GetComponent<TextMesh>();
    EXPECT_LT(mesh->CharacterSize(), 32.0f);
    // Fitting may end in two ways: the text is low enough for the box, or the size has reached the
    // minimum of 10 and the text is left as it is.
    EXPECT_TRUE(mesh->Layout().Size().y <= 60.0f || mesh->CharacterSize() == 10.0f);
}

// A text is measured whole, as it is laid out: tags take no room, whatever letters they hold, one left open does not
// narrow the next text measured, and letters that kern close up, which a sum of single letters would miss.
TEST_F(Widgets, ATextIsMeasuredAsItIsLaidOut) {
    const auto mesh = Make<TextMesh>("{extends: Prefabs/Interface/Label}");
    const TextSizeCalculator calculator(mesh);
    const float plain = calculator.GetTextWidth("xa x");
    EXPECT_GT(plain, 0.0f);
    EXPECT_FLOAT_EQ(calculator.GetTextWidth("<b>xa</b> <color=#aaaaaa>x</color>"), plain);
    // The result is dropped on purpose. The call is made for the unfinished tag, which must leave
    // no state behind for the next measurement.
    calculator.GetTextWidth("x <a");
    EXPECT_FLOAT_EQ(calculator.GetTextWidth("xa x"), plain);

    const std::string kerned = "AVAWAY";
    float letters = 0.0f;
    // Each letter is measured alone, so this sum contains no kerning between neighbours.
    for (const char letter : kerned) letters += calculator.GetTextWidth(std::string(1, letter));
    EXPECT_FLOAT_EQ(calculator.GetTextWidth(kerned), mesh->Measure(kerned).Size().x);
    // Requiring at least 3 percent less than the sum keeps rounding from passing for kerning.
    EXPECT_LT(calculator.GetTextWidth(kerned), letters * 0.97f);
}

// A single line is not wrapped first: the breaks that wrapping puts between the words of a language without spaces
// would come back as spaces.
TEST_F(Widgets, ASingleLineKeepsTheWordsOfALanguageWithoutSpacesTogether) {
    using namespace Tavix::Localization;
    // An empty font list is enough, because the label names its font itself. The service must be
    // registered and its locale set before the text is updated, since line breaking depends on the
    // language.
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("zh"));
    const auto label = Make<BoundedText>(
        "{layer: UI, TextMesh: {font: Fonts/Chinese, characterSize: 32}, BoxCollider: {size: [100, 48, 1]}, "
        "BoundedText: {m_IgnoreTextColor: true}}");
    // The zero-width spaces mark where words may be parted, and the line feed is a real break. On
    // a single line the marks stay as they are and only the line feed becomes a space.
    const std::string text = "甲乙\u200B丙丁\u200B戊己\n庚辛";
    label->UpdateText(text);
    EXPECT_EQ(label->CurrentText(), "甲乙\u200B丙丁\u200B戊己 庚辛");
    // Eight Chinese characters and a space do not fit 100 units at size 32, so the text must
    // shrink rather than wrap.
    EXPECT_LT(label->GetComponent<TextMesh>()->CharacterSize(), 32.0f);
}

TEST_F(Widgets, AnOlderPlayersWordingIsTheAuthoredKeysHoweverOftenItIsToggled) {
    const auto toggle = Make<AgeTextToggle>(R"(
AgeTextToggle: {m_ToggleObject: ./Kids, m_ToggleText: ./Text}
children:
  Kids: {}
  Text: {extends: Prefabs/Interface/Label, with: {key: CONFIRM_BUTTON_MSG, class: LocalizedText}})");
    const auto text = toggle->GetTransform()->Find("Text")->GetComponent<LocalizedText>();
    // Toggling twice to the same side shows that the suffix is added to the authored key and not
    // to the current one, which would end in "_14UP_14UP".
    for (int i = 0; i < 2; ++i) toggle->Toggle(false);
    EXPECT_EQ(text->Key(), "CONFIRM_BUTTON_MSG_14UP");
    EXPECT_FALSE(toggle->GetTransform()->Find("Kids")->GetGameObject()->IsActiveSelf());
    toggle->Toggle(true);
    EXPECT_EQ(text->Key(), "CONFIRM_BUTTON_MSG");
    EXPECT_TRUE(toggle->GetTransform()->Find("Kids")->GetGameObject()->IsActiveSelf());
}

// Covers the approximate resize mode, which halves the size instead of searching for the best one,
// and the measuring of rendered text.
TEST_F(Widgets, BoundedTextProHalvesUntilItFitsOrPassesTheMinimum) {
    const auto text = Make<Tavix::UIComponents::Text::BoundedTextPro>(
        "{DistanceFieldText: {size: [100, 50]}, BoundedTextPro: {m_IsMultiline: false, m_ResizeMode: Approximate}}");
    // Sizes start at 36. Two letters fit at once, seven need one halving to 18, and ninety go
    // through 18 and 9 to 4.5, where halving ends.
    for (const auto& [length, size] : {std::pair(2, 36.0f), {7, 18.0f}, {90, 4.5f}}) {
        text->SetContent(std::string(length, 'n'));
        EXPECT_EQ(text->GetComponent<DistanceFieldText>()->FontSize(), size);
    }

    // The rendered size is the ink's box at the text's present size, narrower than the room kept for a hyphen.
    using Tavix::UIComponents::Text::BoundedTextPro;
    const Ref<DistanceFieldText> renderer = text->GetComponent<DistanceFieldText>();
    const Vector2 ink = BoundedTextPro::GetRenderedSize(renderer, "Hello");
    EXPECT_GT(ink.x, 0.0f);
    EXPECT_LT(ink.x, text->GetPreferredWidth("Hello"));
    // Both strings have the same tall letters and nothing below the baseline, so their ink is
    // equally high although one is longer.
    EXPECT_NEAR(ink.y, BoundedTextPro::GetRenderedSize(renderer, "Hello there").y, 1e-3f);
    // Without visible ink there is no box: spaces alone give zero in both directions, just as an
    // empty string does.
    for (const char* nothing : {"", "   "}) EXPECT_EQ(BoundedTextPro::GetRenderedSize(renderer, nothing), Vector2());
    EXPECT_THROW(BoundedTextPro::GetRenderedSize(nullptr, "x"), std::invalid_argument);
}

// A key's text is what a player reads, on many lines as on one: the text that is wrapped is the localized one.
TEST_F(Widgets, AMultilineBoundedTextProWrapsItsLocalizedText) {
    using namespace Tavix::Localization;
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("fr"));
    const auto text = Make<Tavix::UIComponents::Text::BoundedTextPro>(
        "{DistanceFieldText: {size: [300, 400]}, BoundedTextPro: {m_Content: QUIT_CONFIRMATION_MESSAGE}}");
    // The text is read with no frame run after creation, so localizing and wrapping are done by
    // the time Make returns.
    const std::string shown = text->GetComponent<DistanceFieldText>()->Text();
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    // Turning the breaks back into spaces compares the wording alone, so the test does not depend
    // on where the lines break.
    EXPECT_EQ(Strings::Replace(shown, "\n", " "), "Veux-tu quitter le jeu ?");
}

// On one line too, the size is the one at which the text shown fits, not the one at which its shorter key would.
TEST_F(Widgets, AOneLineBoundedTextProFitsItsLocalizedText) {
    using namespace Tavix::Localization;
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("en"));
    const auto text = Make<Tavix::UIComponents::Text::BoundedTextPro>(
        "{DistanceFieldText: {size: [520, 60]}, BoundedTextPro: {m_IsMultiline: false, m_Content: "
        "LOADING_HINT_STEER}}");
    const Ref<DistanceFieldText> renderer = text->GetComponent<DistanceFieldText>();
    EXPECT_EQ(renderer->Text(), "Keep your finger on the screen and slide it to steer.");
    EXPECT_LT(renderer->FontSize(), 36.0f);
    EXPECT_LE(text->GetPreferredWidth(renderer->Text()), 520.0f);
    // The size goes back to 36 so that the key is measured unshrunk. It would fit, which proves
    // that the smaller size above came from the translated sentence.
    renderer->SetFontSize(36.0f);
    EXPECT_LE(text->GetPreferredWidth("LOADING_HINT_STEER"), 520.0f) << "the key alone would fit unshrunk";
}

// Checks where lines break, using a made-up measure in place of a font so that each expected break
// can be counted by hand.
TEST_F(Widgets, LinesBreakBetweenWords) {
    // One byte counts as one unit of width, so the limit of 10 below means ten bytes. Characters
    // outside ASCII count for more, such as two for the inverted exclamation mark.
    const auto bytes = [](std::string_view text) { return static_cast<float>(text.size()); };
    // "one two" is 7 wide and adding " three" makes 13, so the break replaces the space before
    // "three". "unbreakable" is 11 and stays whole although it is too wide. A comma remains on the
    // line before it, a placeholder such as {0} moves down whole, and breaks already in the text,
    // blank lines included, are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two\nthree"},
        {"a\n\nb", "a\n\nb"},
        {"unbreakable word", "unbreakable\nword"},
        {"one two ,six ten", "one two ,\nsix ten"},
        {"one two {0} x", "one two\n{0} x"},
        {"one two ¡ole!", "one two\n¡ole!"},
        {"one two , wonderfully", "one two ,\nwonderfully"},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(LocalizedTextUtility::FormatMultiline(text, 10.0f, bytes), wrapped);

    // Chinese breaks only where its words are marked, and keeps the spaces between the Latin words it holds.
    using namespace Tavix::Localization;
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("zh"));
    // A Chinese character is three bytes here. The first text exceeds 10 and breaks at its mark,
    // which the line feed replaces; the second is 12 wide but has no mark, so it stays on one
    // line; the third fits with its space intact.
    const std::pair<const char*, const char*> chinese[] = {
        {"甲乙\u200B丙丁", "甲乙\n丙丁"}, {"一二三四", "一二三四"}, {"ab cd", "ab cd"}};
    for (const auto& [text, wrapped] : chinese)
        EXPECT_EQ(LocalizedTextUtility::FormatMultiline(text, 10.0f, bytes), wrapped);
}

// An inactive element must take up no room, so its neighbours are placed as if it were not listed.
TEST_F(Widgets, LayoutsLeaveNoGaps) {
    // The space runs from -5 to 5. Aligned right, A (2 wide) covers 3 to 5 and B (3 wide) covers 0
    // to 3, touching it; aligned to the top, the heights 1 and 3 stack downwards in the same way.
    // In the last case each element is centred in its own half of 5, at -2.5 and 2.5, with the
    // first one lowest.
    const std::pair<std::string, std::array<Vector2, 2>> cases[] = {
        {"HorizontalJustifiedLayout: {m_Alignment: RIGHT, ", {{{4, 0}, {1.5f, 0}}}},
        {"VerticalJustifiedLayout: {m_Alignment: TOP, ", {{{0, 4.5f}, {0, 2.5f}}}},
        {"VerticalJustifiedLayout: {m_TopToBottom: false, ", {{{0, -2.5f}, {0, 2.5f}}}},
    };
    for (const auto& [layout, places] : cases) {
        const Ref<GameObject> root = Make(layout + R"(m_AvailableSpace: ., m_ElementsToPlace: [./A, ./Off, ./B]}
BoxCollider2D: {size: [10, 10]}
children:
  A: {BoxCollider2D: {size: [2, 1]}}
  Off: {active: false, BoxCollider2D: {}}
  B: {BoxCollider2D: {size: [3, 3]}})");
        Step();
        EXPECT_EQ(Vectors::XY(Child(root, "A")->Position()), places[0]) << layout;
        EXPECT_EQ(Vectors::XY(Child(root, "B")->Position()), places[1]) << layout;
    }
}

// The middle piece is repeated to fill the size left between the two ends, and the right piece is
// then placed after it.
TEST_F(Widgets, AScalableBoxRepeatsItsMiddleAWholeNumberOfTimes) {
    const Ref<GameObject> root = Make(R"(
ScalableBox: {m_LeftPiece: ./Left, m_MiddlePiece: ./Middle, m_RightPiece: ./Right, m_ExpendAnchor: ./Middle/End, m_DefaultSize: 3}
children:
  Left: {MeshRenderer: {mesh: Meshes/Quad}}
  Middle: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Sprite}, children: {End: {position: [1, 0]}}}
  Right: {MeshRenderer: {mesh: Meshes/Quad}})");
    Step();
    EXPECT_EQ(Child(root, "Right")->Position().x, 2.0f);

    // A middle of no size cannot be repeated: it stays at none rather than growing without end.
    const Ref<GameObject> empty = Make(R"(
ScalableBox: {m_LeftPiece: ./Left, m_MiddlePiece: ./Middle, m_RightPiece: ./Right, m_ExpendAnchor: ./Middle, m_DefaultSize: 3}
children:
  Left: {MeshRenderer: {mesh: Meshes/Quad}}
  Middle: {MeshRenderer: {material: Materials/Engine/Sprite}}
  Right: {MeshRenderer: {mesh: Meshes/Quad}})");
    Step();
    EXPECT_EQ(Child(empty, "Middle")->LocalScale().x, 0.0f);
}

// Speeds are chosen so that each pulse stands at its peak after one second, where a fault in
// timing or range shows in a single reading.
TEST_F(Widgets, EffectsReachTheirPeaksOnTime) {
    const Ref<GameObject> root = Make(R"(
TavixSprite: {m_AtlasData: Interface, m_CurrentSprite: Disc}
PulseAlpha: {m_PlayOnAwake: true, m_MinAlpha: 0.2, m_MaxAlpha: 0.8, m_MinSpeed: 1.5708}
Hover: {m_PlayOnAwake: true, m_VerticalFloatDistance: 10, m_VerticalFloatSpeed: 1.5708}
children:
  Shadow: {OffsetShadow: {m_FollowParentScale: true}}
  Digits: {TextMesh: {text: "1.234"}, NumericalCounterShadow: {m_MainText: ., m_ShadowText: ../Unlit, m_CharacterCount: 6, m_AlwaysAddedCharacterCounts: 1}}
  Unlit: {TextMesh: {}}
  Lamp:
    MeshRenderer: {material: {shader: Engine/Sprite}}
    PulseMultiply: {m_Renderers: [.], m_MultiplyRange: {Min: 1, Max: 2}, m_Speed: 3.1416, m_PlayOnAwake: true}
    UIShineEffect: {m_Renderer: .})");
    // The scale is changed after creation, so the shadow sees its parent grow from the size it
    // woke with and lengthens its offset to match.
    root->GetTransform()->SetLocalScale(Vector3(1.2f));
    const Ref<Material> lamp = Child(root, "Lamp")->GetComponent<Renderer>()->SharedMaterial();
    // At 1.5708 radians per second a sine has made a quarter turn after one second and is at its
    // top: alpha 0.8 and height 10. The multiplier, at 3.1416, has made the half turn that takes
    // it from 1 to 2.
    RunFor(1.0f);
    EXPECT_NEAR(root->GetComponent<TavixSprite>()->Alpha(), 0.8f, 0.01f);
    EXPECT_NEAR(root->GetTransform()->Position().y, 10.0f, 0.1f);
    EXPECT_NEAR(Child(root, "Shadow")->Position().x - root->GetTransform()->Position().x, 2.0f, 0.01f);
    // The shadow shows one 8 for each place of the counter, 6 plus the 1 that is added, whatever
    // the main text says.
    EXPECT_EQ(Child(root, "Unlit")->GetComponent<TextMesh>()->Text(), "8888888");
    EXPECT_NEAR(lamp->GetFloat("_Multiplier"), 2.0f, 0.01f);

    root->GetComponent<PulseAlpha>()->SetIsEnabled(false);
    RunFor(2.7f);
    // Switching the pulse off does not freeze the last alpha; the sprite ends at zero, below the
    // pulse's own minimum of 0.2.
    EXPECT_EQ(root->GetComponent<TavixSprite>()->Alpha(), 0.0f);
    EXPECT_EQ(lamp->GetFloat("_ShineLocation"), 1.5f);
}

// A shadow has nothing to measure growth against when its text woke at no size, or when it woke with no text.
TEST_F(Widgets, AShadowWithoutAStartingSizeKeepsItsPlainOffset) {
    // This shadow wakes under a parent of scale 0, the next one with no parent at all. Neither has
    // a starting size to divide by.
    const Ref<GameObject> text = Make("{scale: 0, children: {Shadow: {OffsetShadow: {m_FollowParentScale: true}}}}");
    const Ref<GameObject> loose = Make("{OffsetShadow: {m_FollowParentScale: true}}");
    Step();
    text->GetTransform()->SetLocalScale(Vector3(1.2f));
    loose->GetTransform()->SetParent(text->GetTransform());
    Step();
    for (const Ref<GameObject>& shadow : {Child(text, "Shadow")->GetGameObject(), loose}) {
        // The text stands at the origin, so the shadow's world position is the plain offset
        // itself, not stretched by the 1.2.
        EXPECT_EQ(shadow->GetTransform()->Position(), OffsetShadow::SHADOW_DIRECTION);
        EXPECT_EQ(shadow->GetTransform()->LocalScale(), Vector3(1));
    }
}

// What no shipped screen places, but a screen may: pins, a delayed colour pulse, a breathing panel.
TEST_F(Widgets, LocksPulsesAndBreathsHoldToTheirSettings) {
    const Ref<GameObject> root = Make(R"(
children:
  Anchor: {position: [5, 6, 0]}
  Pinned: {LockPositionToAnchor: {m_Anchor: ../Anchor}}
  Held: {LockWorldPosition: {m_InitialPosition: [1, 2, 3]}}
  Label: {TextMesh: {text: Go}, PulseTextColor: {m_PlayOnAwake: true, m_StartDelay: 0.5, m_LerpToColor: "#ff0000"}}
  Panel: {scale: [2, 3, 1], BackPanelHover: {m_FrequencyWidth: 0, m_HeightScalingMagnitude: 0.5, m_FrequencyHeight: 1}}
  Unmasked: {BackPanelMasking: {m_LimitLeft: ../Anchor, m_LimitRight: ../Held}}  # with no panel to mask
)");
    const Ref<Material> label = Child(root, "Label")->GetComponent<Renderer>()->GetMaterial();
    const Color base = label->GetColor();
    // Both are moved after creation: the pinned object must follow its anchor, while the held one
    // must be put back at its configured place.
    Child(root, "Anchor")->SetPosition({7, 8, 0});
    Child(root, "Held")->SetPosition({0, 0, 0});
    // After 0.4 seconds the delay of 0.5 has not passed, so the pulse is still off and the colour
    // untouched; the further 0.3 seconds below carry it past.
    RunFor(0.4f);
    EXPECT_EQ(Child(root, "Pinned")->Position(), Vector3(7, 8, 0));
    EXPECT_EQ(Child(root, "Held")->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(Child(root, "Label")->GetComponent<PulseTextColor>()->IsEnabled());
    EXPECT_EQ(label->GetColor(), base);
    RunFor(0.3f);
    EXPECT_TRUE(Child(root, "Label")->GetComponent<PulseTextColor>()->IsEnabled());
    EXPECT_NE(label->GetColor(), base);

    // The starting values lie outside the expected range on the wrong sides, so the first frame
    // replaces both.
    float lowest = 10;
    float highest = 0;
    // The height is sampled over many frames to catch both ends of the swing: 3 - 0.5 = 2.5 and 3
    // + 0.5 = 3.5. The width has frequency 0 and must keep its 2 in each of them.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        EXPECT_EQ(Child(root, "Panel")->LocalScale().x, 2.0f);
        lowest = std::min(lowest, Child(root, "Panel")->LocalScale().y);
        highest = std::max(highest, Child(root, "Panel")->LocalScale().y);
    }
    EXPECT_NEAR(lowest, 2.5f, 0.01f);
    EXPECT_NEAR(highest, 3.5f, 0.01f);
}

TEST_F(Widgets, ViewsAndTextsShowWhatTheyAreGiven) {
    const Ref<GameObject> root = Make(R"(
children:
  Coins: {TextMesh: {}, CoinsView: {m_TextMesh: .}}
  Plain: {DistanceFieldText: {size: [100, 50]}, TextComponentBoundedText: {m_TextComponent: .}}
  Assets: {ScrollItemAssetManager: {m_ResourceFolder: Prefabs/Interface}})");
    const Ref<CoinsView> coins = Child(root, "Coins")->GetComponent<CoinsView>();
    coins->UpdateView(42);
    EXPECT_EQ(Child(root, "Coins")->GetComponent<TextMesh>()->Text(), "42 coins");
    coins->UpdateView(std::string("none"));
    EXPECT_EQ(Child(root, "Coins")->GetComponent<TextMesh>()->Text(), "none");

    const Ref<TextComponentBoundedText> plain = Child(root, "Plain")->GetComponent<TextComponentBoundedText>();
    int refreshed = 0;
    plain->OnTextRefreshed.Add(root, [&] { ++refreshed; });
    plain->UpdateText("Hello");
    EXPECT_EQ(Child(root, "Plain")->GetComponent<DistanceFieldText>()->Text(), "Hello");
    // Setting a text does not by itself raise the refreshed event here, so listeners must not
    // count on hearing of each UpdateText.
    EXPECT_EQ(refreshed, 0);

    const Ref<ScrollItemAssetManager> assets = ScrollItemAssetManager::Instance();
    ASSERT_EQ(assets, Child(root, "Assets")->GetComponent<ScrollItemAssetManager>());
    // The item name is looked up inside the configured folder, so "Label" loads the same prefab as
    // Prefabs/Interface/Label. An unknown name gives an empty reference, which callers have to
    // check.
    const Ref<GameObject> made = assets->LoadDropItem("Label");
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetComponent<TextMesh>());
    EXPECT_FALSE(assets->LoadDropItem("NoSuchThing"));
    EXPECT_TRUE(assets->IsUnlocked("Label"));
}

// The badge switches its own object off and on, so it must go on hearing the reachability callback
// while it is inactive.
TEST_F(Widgets, AnOnlineBadgeShowsOnlyWhileTheInternetIsReachable) {
    const auto reachability = TavixInternetReachability::Instance();
    const Ref<GameObject> badge = Make("ToggleInternet: {}");
    EXPECT_FALSE(badge->IsActiveSelf());
    // The state arrives as the text "true" or "false", and the badge changes within the call, with
    // no frame needed.
    reachability->InternetIsReachableCallback("true");
    EXPECT_TRUE(badge->IsActiveSelf());
    reachability->InternetIsReachableCallback("false");
    EXPECT_FALSE(badge->IsActiveSelf());
}

// Halfway to the focus distance, an item's colours are halfway to the far colour; a copied material spares the asset.
TEST_F(Widgets, ItemFadesGoByTheirDistanceFromTheCentre) {
    const Ref<GameObject> root = Make(R"(
children:
  Centre: {}
  Item:
    position: [100, 0, 0]
    RendererFade: {m_CenterPoint: ../Centre, m_FocusDistance: 200, m_EndColor: "#000000", m_CopyMaterial: true,
                   m_Renderers: [./A, ./B]}
    TextFade: {m_CenterPoint: ../Centre, m_FocusDistance: 200, m_EndColor: "#00000000", m_AutoLoadAssetsFromChildren: true}
    children:
      A: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Sprite}}
      B: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Sprite}}
      Label: {TextMesh: {text: Far, color: "#ffffff"}})");
    // The asset is loaded and its colour noted before the first frame, so any change that the fade
    // made to it would be noticed.
    const Ref<Material> asset = Resources::Load<Material>("Materials/Engine/Sprite");
    const Color original = asset->GetColor();
    Step();
    const Ref<Transform> item = Child(root, "Item");
    const Ref<Renderer> a = item->Find("A")->GetGameObject()->GetComponent<Renderer>();
    const Ref<Renderer> b = item->Find("B")->GetGameObject()->GetComponent<Renderer>();
    // Both renderers used the same asset and now share one copy, so a single colour change reaches
    // them both.
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_NE(a->SharedMaterial(), asset);
    EXPECT_EQ(asset->GetColor(), original);
    // The distance is 100 of 200, so the blend is 0.5: red falls halfway to black, and the label's
    // alpha halfway from 1 to 0.
    EXPECT_NEAR(a->SharedMaterial()->GetColor().r, 0.5f, 0.01f);
    EXPECT_NEAR(item->Find("Label")->GetGameObject()->GetComponent<TextMesh>()->GetColor().a, 0.5f, 0.01f);

    // At 300 the item is beyond the focus distance of 200. The blend stops at the far colour, and
    // the side on which the item lies makes no difference.
    item->SetPosition({-300, 0, 0});
    Step();
    EXPECT_NEAR(a->SharedMaterial()->GetColor().r, 0.0f, 0.01f);

    // A disabled fade keeps the last colour it set.
    item->GetGameObject()->GetComponent<RendererFade>()->SetIsEnabled(false);
    // At the centre an active fade would bring back the full colour, so a red that is still 0
    // shows that the disabled one did nothing.
    item->SetPosition({0, 0, 0});
    Step();
    EXPECT_NEAR(a->SharedMaterial()->GetColor().r, 0.0f, 0.01f);
}

}  // namespace
