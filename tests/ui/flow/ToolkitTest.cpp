/*
 * Builds small canvases from YAML text and checks what the toolkit's widgets do on them: the
 * events they raise, the colours and pictures they show, and the places and sizes they take after
 * layout. Most tests hand `MakeScreen` the widgets to put under a shared canvas, fetch components
 * by their path below it, act through simulated pointers or direct calls, and let frames pass with
 * `Step` or `RunFor` before looking. `Get`, `Watch` and `Tap` all go through the members that
 * `MakeScreen` sets, so a screen has to exist first. Timing matters throughout, since several
 * widgets behave differently before their first frame, at once, or only after a fade has run out.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIButtonEffect.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIExpandableLayoutElement.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/flow/toolkit/TXUIToggle.h"

using namespace Engine;
using TavixStudios::TavixUI::ButtonStyler;
using TavixStudios::TavixUI::FlowButtonEffect;
using TavixStudios::TavixUI::GraphicColorStyler;
using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::PlatformStyleMaskDictionary;
using TavixStudios::TavixUI::ResolveStyleMask;
using TavixStudios::TavixUI::TelemetryButtonEffect;
using TavixStudios::TavixUI::TextFieldStyler;
using TavixStudios::TavixUI::TruncateToColor32;
using TavixStudios::TavixUI::TXUIBackground;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIEventSystem;
using TavixStudios::TavixUI::TXUIExpandableLayoutElement;
using TavixStudios::TavixUI::TXUIExpandableSectionOverlay;
using TavixStudios::TavixUI::TXUIGrayscaleImage;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::TXUISlider;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::TXUIToggle;
using TavixStudios::TavixUI::TXUIToggleButton;
using TavixStudios::TavixUI::TXUIToggleGroup;
using TavixStudios::TavixUI::TXUIToggleSwitch;
using TavixStudios::TavixUI::ButtonEffects::JSON::ButtonEffectsSettings;
using TavixStudios::TavixUI::Configurations::TavixUIConfiguration;
using TavixStudios::TavixUI::Initialization::TXUIInitializer;
using TavixStudios::TavixUI::Layouts::LayoutFinalizer;
using TavixStudios::TavixUI::Layouts::SplitLayoutGroup;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;
using TavixStudios::TavixUI::Utilities::GraphicFader;
using TavixStudios::TavixUI::Utilities::GridLayoutGroupScaler;
using TavixStudios::TavixUI::Utilities::PlatformUtility;
using TavixStudios::TavixUI::Utilities::ScreenUtility;
using TavixStudios::TavixUI::Utilities::SpriteSwapper;
using testing::ElementsAre;

namespace {

/// A screen-sized overlay canvas with a button, in pixels, and an event system that reads no input.
constexpr const char* SCREEN = R"(
name: Screen
$(system): {pixelDragThreshold: 10, usesInput: false}
children:
  Canvas:
    CanvasRect: {}
    Canvas: {renderMode: ScreenSpaceOverlay, referenceResolution: [540, 960]}
    CanvasGroup: {}
    children:
)";

// googletest makes a new fixture object for each test, so the screen, the event system and the
// journal start out empty every time. A test that builds its tree by hand has to assign `screen`
// itself before it calls `Get`, and cannot use `Tap`, because `events` is set only in
// `MakeScreen`.
class Toolkit : public EngineTest {
protected:
    // Appends `children` to the shared canvas text, so each widget in it must be indented by six
    // spaces to become a child of the canvas; with less it would attach to another node or break
    // the YAML. The frame stepped at the end means that callers see widgets which have already had
    // their first frame. Tests about the time before that frame build the screen themselves.
    Ref<GameObject> MakeScreen(const std::string& children, const std::string& system = "TXUIEventSystem") {
        std::string yaml = SCREEN;
        // The 9 is the length of the placeholder `$(system)`. It has to change together with the
        // placeholder, or characters of it would be left in the key or the colon after it would be
        // eaten.
        yaml.replace(yaml.find("$(system)"), 9, system);
        screen = Make(yaml + children);
        // Asked for by the common type, so that the same fixture finds either the toolkit's own
        // event system or the plain one, whichever name was put into the text.
        events = screen->GetComponent<EventSystem>();
        Step();
        return screen;
    }
    template <class T>
    Ref<T> Get(const std::string& path) const {
        // Every step of the path is dereferenced without a check, so a path has to name an object
        // that exists. Paths start below the canvas: "Field/Label" becomes "Canvas/Field/Label".
        return screen->GetTransform()->Find("Canvas/" + path)->GetComponent<T>();
    }
    // Used as a pointer position as it stands, which works because the canvas is a screen space
    // overlay whose world units are pixels.
    Vector2 CentreOf(const std::string& path) const { return Get<CanvasRect>(path)->WorldRect().Center(); }

    /// Records the four events of a button or toggle.
    void Watch(ITXUIButton& button) {
        // All four handlers append to one journal, so the tests can check the order across
        // different events and not just how often each came. They capture the fixture, which
        // therefore has to outlive the button.
        button.Pressed.Add(screen.Get(), [this](ITXUIButton&) { journal.push_back("pressed"); });
        button.Released.Add(screen.Get(), [this](ITXUIButton&) { journal.push_back("released"); });
        button.Selected.Add(screen.Get(), [this](ITXUIButton&) { journal.push_back("selected"); });
        button.Deselected.Add(screen.Get(), [this](ITXUIButton&) { journal.push_back("deselected"); });
    }
    // The finger goes down at the centre, comes up `offset` away with no move reported in between,
    // and is then taken off the screen. An offset below the drag threshold of 10 pixels is a still
    // tap; a larger one tells whether a release further off still counts. The final removal
    // matters for the journal, since the finger's leaving raises an event of its own.
    void Tap(const std::string& path, Vector2 offset = {}) {
        events->PointerDown(0, CentreOf(path));
        events->PointerUp(0, CentreOf(path) + offset);
        events->PointerRemoved(0);
    }
    /// Selects the control at `path`, then has `askAgain` ask it for its state; the label's tint after each.
    std::pair<Color, Color> LabelTintsSelectedThenAskedAgain(const std::string& path,
                                                             const std::function<void()>& askAgain) {
        // The label must be a child named "Label" of the control. Its tint is read rather than its
        // colour, because state changes show in the tint.
        const Ref<Graphic> label = Get<Graphic>(path + "/Label");
        TXUIEventSystem::SetSelectedGameObject(Get<CanvasRect>(path)->GetGameObject());
        // One frame has to be enough for the tint to settle, which is why both callers set a
        // `fadeDuration` of 0. With a longer fade the two tints would be blends of the old and the
        // new colour.
        Step();
        const Color selected = label->Tint();
        askAgain();
        Step();
        return {selected, label->Tint()};
    }

    Ref<GameObject> screen;
    Ref<EventSystem> events;
    // Holds what has happened since the test began or last cleared it. `ElementsAre` compares the
    // whole list, so a test with several gestures has to clear it in between. The slider test
    // writes its own words into it instead of going through `Watch`.
    std::vector<std::string> journal;
};

// At 200 by 100 the button reaches 100 pixels to either side of its centre and 50 up and down. A
// release 30 above the centre is thus still on it, and one 300 above is well outside.
constexpr const char* BUTTON = R"(
      Button: {CanvasRect: {sizeDelta: [200, 100]}, TXUIImage: {}, TXUIButton: {}}
)";

// The finger comes up 3 pixels from where it went down, which is under the threshold of 10, so the
// gesture is both a release and a click. A single "released" in the journal shows that the two are
// not counted separately.
TEST_F(Toolkit, ATapReleasesOnceAndTheClickAfterItIsSwallowed) {
    MakeScreen(BUTTON);
    Watch(*Get<TXUIButton>("Button"));
    Tap("Button", {3, 0});
    // Entering selects, and so does the press; the release clears the selection, and the finger's leaving deselects.
    EXPECT_THAT(journal, ElementsAre("selected", "selected", "pressed", "released", "deselected", "deselected"));
}

// The pointer ends 300 above the centre, past the button's half height of 50, so "released" is
// missing from the journal. The press and both deselections are still told, which means a listener
// that reacts to "pressed" has to undo its work on "deselected" and cannot wait for a release.
TEST_F(Toolkit, ADragOutOfAButtonReleasesNothing) {
    MakeScreen(BUTTON);
    Watch(*Get<TXUIButton>("Button"));
    events->PointerDown(0, CentreOf("Button"));
    events->PointerMove(0, CentreOf("Button") + Vector2(0, 300));
    events->PointerUp(0, CentreOf("Button") + Vector2(0, 300));
    EXPECT_THAT(journal, ElementsAre("selected", "selected", "pressed", "deselected", "deselected"));
}

// The expected journal is the same as under the toolkit's own event system, release included. A
// button placed on a screen with the plain event system must therefore raise its release by way of
// the click, and still just once.
TEST_F(Toolkit, WithAnotherEventSystemATapReleasesThroughTheClick) {
    MakeScreen(BUTTON, "EventSystem");
    Watch(*Get<TXUIButton>("Button"));
    Tap("Button");
    EXPECT_THAT(journal, ElementsAre("selected", "selected", "pressed", "released", "deselected", "deselected"));
    // Without this the second comparison would see the events of both taps.
    journal.clear();
    Tap("Button", {0, 30});  // past the threshold, but still on the button: a click
    EXPECT_THAT(journal, ElementsAre("selected", "selected", "pressed", "released", "deselected", "deselected"));
}

// Two separate switches silence a button: its own flag and that of a canvas group above it. Each
// is tried with the other left on, so neither can hide a failure of the other.
TEST_F(Toolkit, AButtonThatMayNotBeUsedRaisesNothing) {
    MakeScreen(BUTTON);
    const Ref<TXUIButton> button = Get<TXUIButton>("Button");
    Watch(*button);
    button->SetInteractable(false);
    Tap("Button");
    EXPECT_THAT(journal, ElementsAre());
    // Turned on again before the group is turned off, so that the second silence can come only
    // from the group.
    button->SetInteractable(true);
    screen->GetTransform()->Find("Canvas")->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap("Button");
    EXPECT_THAT(journal, ElementsAre());
}

// A selection lights the label; asked for its state again while still selected, the button shows its normal look.
TEST_F(Toolkit, ASelectedButtonAskedForItsStateShowsItsNormalColours) {
    MakeScreen(R"(
      Button:
        CanvasRect: {sizeDelta: [200, 100]}
        TXUIImage: {}
        TXUIButton: {m_Text: ./Label, colors: {fadeDuration: 0}, m_TextColors: {normalColor: "#ffffff", highlightedColor: "#ff0000", selectedColor: "#00ff00"}}
        children: {Label: {CanvasRect: {}, TXUIText: {text: Go}}}
)");
    const Ref<TXUIButton> button = Get<TXUIButton>("Button");
    // Setting the block that the button already has changes no colour; it serves to make the
    // button apply its state once more. The selection first gives red, which is the highlighted
    // colour and not the green `selectedColor`, and the second request gives the white normal
    // colour although nothing has been deselected.
    const auto tints =
        LabelTintsSelectedThenAskedAgain("Button", [&] { button->SetBackgroundColors(button->BackgroundColors()); });
    EXPECT_EQ(tints, std::pair(Color::Red, Color::White));
}

// The effect never unsubscribes; once it is gone its handler is passed over and no longer counts.
TEST_F(Toolkit, ADestroyedEffectHearsNoMoreConfigurationUpdates) {
    MakeScreen(R"(
      Button: {CanvasRect: {sizeDelta: [200, 100]}, TXUIImage: {}, TXUIButton: {}, FlowButtonEffect: {m_ConfigID: Settings, m_Action: GO_TO_SETTINGS}}
)");
    // Compared with an earlier count instead of a fixed number, because others may have subscribed
    // to the same global event.
    const int before = TXUIInitializer::ConfigurationUpdated().Count();
    Destroy(Get<FlowButtonEffect>("Button"));
    // Destruction takes effect with the frame, so the handlers are counted only after one has
    // passed.
    Step();
    EXPECT_EQ(TXUIInitializer::ConfigurationUpdated().Count(), before - 1);
}

TEST_F(Toolkit, TheConfigurationReplacesAFlowActionAndMayOverrideTheAgeGate) {
    // Loads several documents into one configuration object in turn, so each check also depends on
    // what the earlier loads left behind. The order of the loads is part of the test.
    Owned<TavixUIConfiguration> config =
        TavixStudios::Configurations::DynamicConfiguration::Create<TavixUIConfiguration>();
    config->LoadFromJsonString(
        R"({"ButtonEffects": {"Settings": {"FlowAction": "GO_TO_PARENTS"}, "Gate": {"UseAgeGate": false}, "": {}}})");
    const auto& settings = config->ButtonEffectsSettings();
    // The document lists three entries and two are kept, so the later lookups of "Settings" and
    // "Gate" have their entries while the third is dropped.
    ASSERT_EQ(settings.size(), 2u);
    bool useGate = true;
    // The caller passes its own value in and the entry changes it only if the configuration says
    // something about the gate. "Settings" says nothing, so true stays true; "Gate" says false, so
    // the same variable becomes false. Starting from true is what makes the two cases tell apart.
    settings.at("Settings").UseAgeGate(useGate);
    EXPECT_TRUE(useGate);
    EXPECT_EQ(settings.at("Settings").FlowAction(), "GO_TO_PARENTS");
    settings.at("Gate").UseAgeGate(useGate);
    EXPECT_FALSE(useGate);
    // A value of the wrong kind refuses the document, and the one read before stays.
    ExpectError("cannot be read");
    for (const char* wrong :
         {R"({"ButtonEffects": {"A": {"FlowAction": 5}}})", R"({"ButtonEffects": {"A": {"UseAgeGate": "yes"}}})"}) {
        // Both documents hold only an entry "A". Finding "Settings" with its old action afterwards
        // proves that nothing was cleared before the bad value was met.
        config->LoadFromJsonString(wrong);
        EXPECT_EQ(config->ButtonEffectsSettings().at("Settings").FlowAction(), "GO_TO_PARENTS") << wrong;
    }
    // A document that lacks the section leaves the two entries in place, whereas a section that is
    // present but not an object, as in the next load, empties them. Neither is treated as the
    // error that a wrongly typed entry causes.
    config->LoadFromJsonString(R"({"Other": 1})");
    EXPECT_EQ(config->ButtonEffectsSettings().size(), 2u);
    config->LoadFromJsonString(R"({"ButtonEffects": 3})");
    EXPECT_TRUE(config->ButtonEffectsSettings().empty());
}

// The event name is put together as user type, dot, given name, underscore and the word for the
// event, so "SETTINGS" pressed by a paying user becomes "Paid.SETTINGS_Tapped". The second half
// follows the "Toggled" parameter, which is written when an event is logged and read back from the
// effect afterwards.
TEST_F(Toolkit, TelemetryNamesCarryTheUserTypeAndTheToggleState) {
    MakeScreen(R"(
      Toggle: {CanvasRect: {sizeDelta: [200, 100]}, TXUIImage: {}, TXUIToggle: {}, TelemetryButtonEffect: {m_LogPressedEvent: true}}
)");
    const Ref<TelemetryButtonEffect> effect = Get<TelemetryButtonEffect>("Toggle");
    EXPECT_EQ(effect->FormatEventName("", TelemetryButtonEffect::PRESSED), "Paid._Tapped");
    EXPECT_EQ(effect->FormatEventName("SETTINGS", TelemetryButtonEffect::PRESSED), "Paid.SETTINGS_Tapped");
    Tap("Toggle");
    // The toggle is still off when the press is logged, and the parameter names the state it is
    // about to take, hence "True". After the tap it is on, so the event logged by hand next names
    // the opposite.
    EXPECT_EQ(effect->Parameters().at("Toggled"), "True");
    // Logged by hand too, the event tells the state the toggle would take next.
    effect->LogEvent(TelemetryButtonEffect::RELEASED);
    EXPECT_EQ(effect->Parameters().at("Toggled"), "False");
}

// Helpers that no screen of the game calls yet.
TEST_F(Toolkit, TheSmallHelpersInvertDestroyAndClearTheFirstSelection) {
    using namespace TavixStudios::TavixUI::Extensions;
    // Each colour channel becomes one minus itself: 0.25 turns into 0.75 and 1 into 0. The second
    // argument decides whether alpha is treated likewise, from 0.75 to 0.25, or is left alone.
    EXPECT_EQ(ColorExtensions::Invert(Color(0.25f, 0.5f, 1.0f, 0.75f), false), Color(0.75f, 0.5f, 0.0f, 0.75f));
    EXPECT_EQ(ColorExtensions::Invert(Color(0.25f, 0.5f, 1.0f, 0.75f), true), Color(0.75f, 0.5f, 0.0f, 0.25f));

    // Two objects show the difference in timing. A `Ref` reads as false once its object is gone,
    // so straight after the calls `later` is still true and `now` is already false; `later`
    // follows with the next frame. A null object is accepted without an error.
    const Ref<GameObject> later = GameObject::Create("Later"), now = GameObject::Create("Now");
    ObjectExtensions::SafeDestroy(later);
    ObjectExtensions::SafeDestroyImmediate(now);
    ObjectExtensions::SafeDestroy(nullptr);
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    Step();
    EXPECT_FALSE(later);

    // Off a television box no widget starts selected, whatever the screen names.
    const Ref<EventSystem> system = Make<EventSystem>(
        "{TXUIEventSystem: {usesInput: false, firstSelected: ./Button}, InitializeFirstSelected: {}, "
        "children: {Button: {}}}");
    EXPECT_FALSE(system->FirstSelectedGameObject());
    EXPECT_FALSE(system->CurrentSelectedGameObject());
}

// While pressed, a black image is lit and a picture is swapped; a release or the finger's leaving puts them back.
TEST_F(Toolkit, PressedEffectsLightABlackImageAndSwapAPictureWhilePressed) {
    MakeScreen(R"(
      Dark:
        CanvasRect: {anchoredPosition: [0, 200], sizeDelta: [200, 100]}
        TXUIImage: {color: "#000000"}
        TXUIButton: {}
        PressedButtonEffect: {m_TXUIImage: .}
        PressedImageButtonEffect: {m_Image: ./Icon, m_PressedImage: Textures/Toolkit/Check}
        children: {Icon: {CanvasRect: {}, TXUIImage: {sprite: {texture: Textures/Toolkit/Knob}, raycastTarget: false}}}
      Pale:
        CanvasRect: {anchoredPosition: [0, -200], sizeDelta: [200, 100]}
        TXUIImage: {color: "#808080"}
        TXUIButton: {}
        PressedButtonEffect: {m_TXUIImage: .}
        PressedImageButtonEffect: {m_Image: ./Icon}
        children: {Icon: {CanvasRect: {}, TXUIImage: {sprite: {texture: Textures/Toolkit/Knob}, raycastTarget: false}}}
)");
    // Reads the icon afresh on each call and tells a missing sprite apart as "none", because a
    // press can take the picture away altogether.
    const auto picture = [&](const std::string& path) {
        const Ref<Sprite> sprite = Get<TXUIImage>(path + "/Icon")->GetSprite();
        return sprite ? sprite->GetTexture()->Name() : "none";
    };
    const Ref<TXUIImage> dark = Get<TXUIImage>("Dark"), pale = Get<TXUIImage>("Pale");
    // The same press is ended once by a release on the button and once by dragging off it. Both
    // have to restore the look, and the second round also shows that the first one left nothing
    // behind.
    for (const bool isDragged : {false, true}) {
        events->PointerDown(0, CentreOf("Dark"));
        EXPECT_EQ(Color32::From(dark->GetColor()), (Color32{53, 53, 53, 255}));
        EXPECT_EQ(picture("Dark"), "Check");
        // A point 300 above the centre is outside the button's half height of 50. Moving upwards
        // also keeps the finger away from the other button, which lies 400 below this one.
        const Vector2 end = CentreOf("Dark") + Vector2(0, isDragged ? 300 : 0);
        events->PointerMove(0, end);
        events->PointerUp(0, end);
        events->PointerRemoved(0);
        EXPECT_EQ(dark->GetColor(), Color::Black) << isDragged;
        EXPECT_EQ(picture("Dark"), "Knob") << isDragged;
    }
    events->PointerDown(0, CentreOf("Pale"));
    // Only black is lit: a grey of 128 keeps its colour while pressed, although it carries the
    // same effect component.
    EXPECT_EQ(Color32::From(pale->GetColor()), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(picture("Pale"), "none");  // no pressed picture
    events->PointerUp(0, CentreOf("Pale"));
    // The picture has to be remembered when the press begins, since by now the image has no sprite
    // from which it could be restored.
    EXPECT_EQ(picture("Pale"), "Knob");
}

// Covers the small building blocks of styling without a screen: inverting bytes, picking a colour
// by role, converting to bytes and looking up a mask. Inversion works on whole bytes as 255 minus
// the channel, so 10, 20, 30 gives 245, 235, 225, and an alpha of 40 becomes 215 only when asked
// for.
TEST_F(Toolkit, StylesPickColoursByRoleAndMasksByPlatform) {
    TXUIStyleResource style;
    EXPECT_EQ(TavixStudios::TavixUI::Extensions::Color32Extensions::Invert(Color32{10, 20, 30, 40}, false),
              (Color32{245, 235, 225, 40}));
    EXPECT_EQ(TavixStudios::TavixUI::Extensions::Color32Extensions::Invert(Color32{10, 20, 30, 40}, true),
              (Color32{245, 235, 225, 215}));
    EXPECT_EQ(Color32::From(GraphicColorStyler::GetColor(style, GraphicColorStyler::eColorType::NEUTRAL_INVERTED)),
              (Color32{0, 0, 0, 255}));
    // Half of 255 is 127.5, and the conversion cuts off the fraction. Rounding would give 128, and
    // the derived colours of a style would then differ by one step.
    EXPECT_EQ(TruncateToColor32({0.5f, 0.5f, 0.5f, 1.0f}).r, 127);

    PlatformStyleMaskDictionary masks;
    // The same platform is listed twice. The first pair keeps the platform's own number, 11, and
    // the repeated one is moved on to the free key 12 instead of replacing it. The lookup below
    // therefore finds the first mask, Text, and does not fall back to the default it is given.
    masks.SetPairs({{PlatformUtility::ANDROID, TXUIStyleResource::eStyleMask::Text},
                    {PlatformUtility::ANDROID, TXUIStyleResource::eStyleMask::Background}});
    EXPECT_THAT(masks.Map(), ElementsAre(std::pair(11, TXUIStyleResource::eStyleMask::Text),
                                         std::pair(12, TXUIStyleResource::eStyleMask::Background)));
    EXPECT_EQ(ResolveStyleMask(masks, TXUIStyleResource::eStyleMask::Default), TXUIStyleResource::eStyleMask::Text);
}

// Every expected byte is written out so that a change from cutting off to rounding shows up. A
// tenth of the way from white to black is 229.5 and gives 229, a quarter of 255 is 63.75 and gives
// 63, and half of it is 127.5 and gives 127.
TEST_F(Toolkit, AStyleDerivesItsSchemeFromAFewColoursIn32BitSteps) {
    // Red primary, white neutral: a lightened or darkened red and a tenth of the way to black fall between two steps.
    AddContent("UI/Styles/Derived", R"(
class: TXUIStyleResource
m_PrimaryColor: "#ff0000"
m_NeutralColor: "#ffffff"
m_DisabledColor: "#7f7f7f"
m_ToggleSwitchActiveColor: "#00ff00"
m_ToggleSwitchInactiveColor: "#0000ff"
m_ButtonColors: {colorMultiplier: 2, fadeDuration: 0.3}
)");
    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/Derived");
    const auto bytes = [](Color color) { return Color32::From(color); };
    style->GenerateColorSchemeFromPrimaryColor();
    EXPECT_EQ(style->TextColor(), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(bytes(style->ButtonColors().pressedColor), (Color32{229, 229, 229, 255}));
    // The derivation replaces colours only. The multiplier of 2 and the fade of 0.3 come from the
    // style's own text and have to survive it.
    EXPECT_EQ(style->ButtonColors().colorMultiplier, 2);
    EXPECT_EQ(style->ButtonColors().fadeDuration, 0.3f);
    EXPECT_EQ(bytes(style->ButtonTextColors().highlightedColor), (Color32{255, 63, 63, 255}));
    EXPECT_EQ(bytes(style->ButtonTextColors().disabledColor), (Color32{63, 63, 63, 255}));
    EXPECT_EQ(bytes(style->ToggleButtonColors().pressedColor), (Color32{255, 127, 127, 255}));
    EXPECT_EQ(bytes(style->ToggleButtonTextColors().normalColor), (Color32{255, 0, 0, 255}));
    // The switch is highlighted in its active green at half strength, while its disabled look
    // below is the inactive blue unchanged.
    EXPECT_EQ(bytes(style->ToggleSwitchColors().highlightedColor), (Color32{0, 127, 0, 255}));
    EXPECT_EQ(bytes(style->ToggleSwitchColors().disabledColor), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(style->GrayscaleColors().m_OutlineColor, (Color32{127, 0, 0, 255}));
    EXPECT_EQ(style->BackgroundColor(), (Color32{255, 0, 0, 255}));

    // Applied on top of the scheme derived above, not to a freshly loaded style. Buttons are now
    // highlighted in the red primary darkened by an eighth, where 255 times 0.875 is 223.1 and
    // gives 223. The switch swaps roles: its highlight comes from the inactive blue and its
    // pressed look from the active green, each halved.
    style->InitializeAppleTVColors();
    EXPECT_EQ(bytes(style->ButtonColors().highlightedColor), (Color32{223, 0, 0, 255}));
    EXPECT_EQ(bytes(style->ButtonTextColors().pressedColor), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(bytes(style->ToggleButtonTextColors().normalColor), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(bytes(style->ToggleSwitchColors().highlightedColor), (Color32{0, 0, 127, 255}));
    EXPECT_EQ(bytes(style->ToggleSwitchColors().pressedColor), (Color32{0, 127, 0, 255}));
}

// The three colours of the style are all different, so a styler that picks the wrong role cannot
// pass by chance.
TEST_F(Toolkit, StylersColourTheirGraphicsByRoleAndIgnoreAMissingStyle) {
    AddContent("UI/Styles/Roles", R"(
class: TXUIStyleResource
m_PrimaryColor: "#102030"
m_NeutralColor: "#f0e0d0"
m_TextColor: "#405060"
)");
    MakeScreen(R"(
      Field:
        CanvasRect: {}
        TXUIImage: {}
        TextFieldStyler: {m_Background: ., m_Text: ./Label}
        children: {Label: {CanvasRect: {}, TXUIText: {text: Go}}}
      Mark: {CanvasRect: {}, TXUIImage: {}, GraphicColorStyler: {m_Target: ., m_ColorType: PRIMARY_INVERTED}}
)");
    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/Roles");
    // A missing style is tried first, while the graphics still have their own colours. The mark
    // staying white shows that the call returns without touching its target.
    Get<TextFieldStyler>("Field")->SetStyle(nullptr);
    Get<GraphicColorStyler>("Mark")->SetStyle(nullptr);
    EXPECT_EQ(Get<TXUIImage>("Mark")->GetColor(), Color::White);
    Get<TextFieldStyler>("Field")->SetStyle(style);
    Get<GraphicColorStyler>("Mark")->SetStyle(style);
    EXPECT_EQ(Color32::From(Get<TXUIImage>("Field")->GetColor()), (Color32{240, 224, 208, 255}));
    EXPECT_EQ(Color32::From(Get<TXUIText>("Field/Label")->GetColor()), (Color32{64, 80, 96, 255}));
    // The primary colour is 16, 32, 48, and each byte taken from 255 gives 239, 223, 207. The
    // field's background above takes the neutral colour and its label the text colour, both as
    // written.
    EXPECT_EQ(Color32::From(Get<TXUIImage>("Mark")->GetColor()), (Color32{239, 223, 207, 255}));
}

// The two buttons differ in what holds the style back. The first has a mask that covers only text,
// so its red background stays. The second has no such mask and takes the style's background block,
// but its styler is told to leave the foreground alone, which therefore remains a default
// `ColorBlock`.
TEST_F(Toolkit, AButtonWhoseMaskIsOnlyTextKeepsItsColoursUnderAStyle) {
    MakeScreen(R"(
      Button: {CanvasRect: {}, TXUIImage: {}, TXUIButton: {m_DefaultStyleMask: Text, colors: {normalColor: "#ff0000"}}, ButtonStyler: {m_Button: .}}
      Other: {CanvasRect: {}, TXUIImage: {}, TXUIButton: {colors: {normalColor: "#ff0000"}}, ButtonStyler: {m_Button: ., m_IsForegroundStyled: false}}
)");
    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle");
    Get<ButtonStyler>("Button")->SetStyle(style);
    Get<ButtonStyler>("Other")->SetStyle(style);
    EXPECT_EQ(Get<TXUIButton>("Button")->BackgroundColors().normalColor, Color::Red);
    EXPECT_EQ(Get<TXUIButton>("Other")->BackgroundColors(), style->ButtonColors());
    EXPECT_EQ(Get<TXUIButton>("Other")->ForegroundColors(), ColorBlock());
}

// The two anchors lie 40 to either side of the middle and have no size, so their positions are
// exactly the knob's two resting places. A linear movement of one second puts the knob near the
// middle after half a second, which makes the state halfway easy to check.
constexpr const char* SWITCH = R"(
      Switch:
        CanvasRect: {sizeDelta: [140, 60]}
        TXUIImage: {}
        TXUIToggleSwitch: {m_Background: ., m_StateIndicator: ./Knob, m_OffPositionAnchor: ./Off, m_OnPositionAnchor: ./On,
                           m_AnimationDuration: 1, m_EaseType: Linear}
        children:
          Off: {CanvasRect: {anchoredPosition: [-40, 0], sizeDelta: [0, 0]}}
          On: {CanvasRect: {anchoredPosition: [40, 0], sizeDelta: [0, 0]}}
          Knob: {CanvasRect: {sizeDelta: [50, 50]}}
)";

// A switch normally slides its knob, but changes made around its creation have to be placed
// without a movement, or a screen would open with its switches sliding. The test walks through
// both placements and then through two real animations.
TEST_F(Toolkit, ASwitchChangedBeforeItsFirstFramePlacesTheKnobTwiceBeforeItAnimates) {
    // Put together without `MakeScreen`, because that steps a frame and the moment before the
    // first frame would be gone.
    screen = Make(std::string(SCREEN).replace(std::string(SCREEN).find("$(system)"), 9, "TXUIEventSystem") + SWITCH);
    const Ref<TXUIToggleSwitch> toggle = Get<TXUIToggleSwitch>("Switch");
    const auto knobX = [&] { return Get<CanvasRect>("Switch/Knob")->GetTransform()->Position().x; };
    const float off = Get<CanvasRect>("Switch/Off")->GetTransform()->Position().x;
    const float on = Get<CanvasRect>("Switch/On")->GetTransform()->Position().x;
    EXPECT_EQ(knobX(), off);
    toggle->SetIsOn(true);  // before the first frame
    EXPECT_EQ(knobX(), on);
    Step();
    toggle->SetIsOn(false);  // placed at once, as the value differs from the one at creation
    EXPECT_EQ(knobX(), off);
    toggle->SetIsOn(true);
    // Half of the one second has passed. The margins of 10 to each end show that the knob is truly
    // on its way, without relying on the exact length of a frame.
    RunFor(0.5f);
    EXPECT_GT(knobX(), off + 10);
    EXPECT_LT(knobX(), on - 10);
    // Switching back in mid-movement does not continue from where the knob is: it jumps to the
    // on-anchor first and travels the whole way from there. Leaving a second plus a margin below
    // covers that full distance.
    toggle->SetIsOn(false);  // from the end it leaves
    EXPECT_EQ(knobX(), on);
    RunFor(1.1f);
    EXPECT_EQ(knobX(), off);
}

TEST_F(Toolkit, ASwitchWithOnlyOneAnchorIsPlacedOnItAndOtherwiseStays) {
    screen = Make(std::string(SCREEN).replace(std::string(SCREEN).find("$(system)"), 9, "TXUIEventSystem") + R"(
      Switch:
        CanvasRect: {sizeDelta: [140, 60]}
        TXUIImage: {}
        TXUIToggleSwitch: {m_StateIndicator: ./Knob, m_OnPositionAnchor: ./On}
        children:
          On: {CanvasRect: {anchoredPosition: [40, 0], sizeDelta: [0, 0]}}
          Knob: {CanvasRect: {anchoredPosition: [-10, 0], sizeDelta: [50, 50]}}
)");
    const Ref<TXUIToggleSwitch> toggle = Get<TXUIToggleSwitch>("Switch");
    const Ref<CanvasRect> knob = Get<CanvasRect>("Switch/Knob");
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(-10, 0));  // off, and no off-anchor
    toggle->SetIsOn(true);                                 // before the first frame, so placed at once
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(40, 0));
}

// Nothing calls it yet: the highlighted colour becomes the track's colour when off, at half its lightness.
TEST_F(Toolkit, ASwitchDarkensItsHighlightedColourFromItsInactiveTrack) {
    MakeScreen(SWITCH);
    const Ref<TXUIToggleSwitch> toggle = Get<TXUIToggleSwitch>("Switch");
    // Kept for the last check, which makes sure that only the highlighted colour is rewritten.
    const Color pressed = toggle->Colors().pressedColor;
    toggle->DarkenHighlightedStates();
    const Color darkened = toggle->Colors().highlightedColor;
    // The channels are compared on the scale of 0 to 255 with half a step of leeway, since the
    // halving of lightness leaves fractions. The switch's text names no inactive colour, so the
    // expected numbers depend on the component's default and must change with it.
    EXPECT_NEAR(darkened.r * 255, 100.9f, 0.5f);
    EXPECT_NEAR(darkened.g * 255, 111.8f, 0.5f);
    EXPECT_NEAR(darkened.b * 255, 114.6f, 0.5f);
    EXPECT_EQ(toggle->Colors().pressedColor, pressed);
}

// One drag to the right is checked as a sequence: the start, a single value above a half, and the
// end. The press at the centre brings no value of its own, or another word would stand before the
// drag's value.
TEST_F(Toolkit, ASliderTellsItsDragsAndValuesWhileEnabledAndKeepsItsPicturesWhenGivenNone) {
    MakeScreen(R"(
      Slider: {extends: Prefabs/Toolkit/Slider}
)");
    const Ref<TXUISlider> slider = Get<TXUISlider>("Slider");
    slider->ValueUpdated.Add(screen.Get(), [&](float value) { journal.push_back(value > 0.5f ? "up" : "down"); });
    slider->DragStarted.Add(screen.Get(), [&](PointerEventData&) { journal.push_back("start"); });
    slider->DragEnded.Add(screen.Get(), [&](PointerEventData&) { journal.push_back("end"); });
    const Vector2 centre = CentreOf("Slider");
    events->PointerDown(0, centre);
    events->PointerMove(0, centre + Vector2(100, 0));
    events->PointerUp(0, centre + Vector2(100, 0));
    EXPECT_THAT(journal, ElementsAre("start", "up", "end"));

    const Ref<TXUIImage> handle = Get<TXUIImage>("Slider/HandleArea/Handle");
    const Ref<Sprite> knob = handle->GetSprite();
    // Null means that no picture was given and not that the picture should be removed, so the
    // handle keeps its knob.
    slider->SetHandleImage(nullptr);
    EXPECT_EQ(handle->GetSprite(), knob);
    journal.clear();
    // The value is changed by code while the slider is off. Had it been told, the journal would
    // hold "down", as 0.1 lies below a half.
    slider->SetEnabled(false);
    slider->SetValue(0.1f);
    EXPECT_THAT(journal, ElementsAre());
}

// Follows the tint of one toggle button through its states. Each wait of 0.2 seconds outlasts the
// fade of 0.1, so exact colours can be compared. While the toggle is on, green, its pressed
// colour, is the resting look to which hovering and selection return, in place of the red normal
// colour.
TEST_F(Toolkit, AToggleButtonKeepsItsOwnColoursUntilItsViewStylesItAndLooksPressedWhileOn) {
    MakeScreen(R"(
      Toggle:
        CanvasRect: {sizeDelta: [200, 100]}
        TXUIImage: {}
        TXUIToggleButton: {m_Style: UI/Styles/DefaultStyle, colors: {normalColor: "#ff0000", highlightedColor: "#0000ff",
                           selectedColor: "#0000ff", pressedColor: "#00ff00", fadeDuration: 0.1}}
)");
    const Ref<TXUIToggleButton> toggle = Get<TXUIToggleButton>("Toggle");
    const Ref<TXUIImage> image = Get<TXUIImage>("Toggle");
    RunFor(0.2f);
    EXPECT_EQ(image->Tint(), Color::Red);  // its own block, not the style's
    toggle->SetIsOn(true);
    RunFor(0.2f);
    EXPECT_EQ(image->Tint(), Color::Green);
    PointerEventData pointer;
    toggle->OnPointerEnter(pointer);
    RunFor(0.2f);
    EXPECT_EQ(image->Tint(), Color::Blue);
    toggle->OnPointerExit(pointer);
    RunFor(0.2f);
    EXPECT_EQ(image->Tint(), Color::Green);
    toggle->OnSelect();
    // Both calls come with no frame in between, so the tint cannot have faded anywhere and back;
    // the selection has to be undone completely within the same frame.
    toggle->OnDeselect();  // at once
    EXPECT_EQ(image->Tint(), Color::Green);

    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle");
    // Naming a style in the component's text was not enough to colour it. Only this call replaces
    // the toggle's own block, and as the toggle is still on, the tint goes to the style's pressed
    // colour.
    toggle->SetStyle(style);
    RunFor(0.2f);
    EXPECT_EQ(image->Tint(), style->ToggleButtonColors().pressedColor);
}

// As for buttons: the selection lights the label, and asked for its state again the toggle button shows its on-state.
TEST_F(Toolkit, ASelectedToggleButtonAskedForItsStateShowsItsOnStateColours) {
    MakeScreen(R"(
      Toggle:
        CanvasRect: {sizeDelta: [200, 100]}
        TXUIImage: {}
        TXUIToggleButton: {m_Text: ./Label, m_TextColors: {normalColor: "#ffffff", highlightedColor: "#ff0000",
                           selectedColor: "#00ff00", pressedColor: "#0000ff", fadeDuration: 0}}
        children: {Label: {CanvasRect: {}, TXUIText: {text: Go}}}
)");
    const Ref<TXUIToggleButton> toggle = Get<TXUIToggleButton>("Toggle");
    // The toggle is off, so its resting look is the white normal colour and not the blue pressed
    // one. Passing its own colours back changes nothing in the block and only makes it apply its
    // state again.
    const auto tints = LabelTintsSelectedThenAskedAgain("Toggle", [&] { toggle->SetColors(toggle->Colors()); });
    EXPECT_EQ(tints, std::pair(Color::Red, Color::White));
}

// A starts on, and tapping B switches two toggles at once. The group tells this as the single
// change "B", with no "none" for the moment between the two.
TEST_F(Toolkit, AGroupReportsEachChangeOfItsActiveToggleOnce) {
    MakeScreen(R"(
      Group: {CanvasRect: {}, TXUIToggleGroup: {allowSwitchOff: true, m_Toggles: [../A, ../B]}}
      A: {CanvasRect: {anchoredPosition: [0, 100]}, TXUIImage: {}, TXUIToggle: {isOn: true}}
      B: {CanvasRect: {anchoredPosition: [0, -100]}, TXUIImage: {}, TXUIToggle: {}}
)");
    std::vector<std::string> changes;
    // The handler is given a null toggle when none is active any more. That can happen here
    // because the group allows its last toggle to be switched off.
    Get<TXUIToggleGroup>("Group")->ActiveToggleChanged.Add(
        screen.Get(), [&](Ref<TXUIToggle> toggle) { changes.push_back(toggle ? toggle->Name() : "none"); });
    Tap("B");
    Get<TXUIToggle>("B")->SetIsOn(false);
    EXPECT_THAT(changes, ElementsAre("B", "none"));
    EXPECT_FALSE(Get<TXUIToggle>("A")->IsOn());
}

// Stepping back from the first of three sprites wraps round to index 2, the last one. With no
// sprites there is no count to wrap round, so both directions have to leave index 0 and the image
// as they are.
TEST_F(Toolkit, ASpriteSwapperWithoutSpritesChangesNothing) {
    MakeScreen(R"(
      Empty: {CanvasRect: {}, TXUIImage: {}, SpriteSwapper: {m_Image: .}}
      Three:
        CanvasRect: {}
        TXUIImage: {}
        SpriteSwapper:
          m_Image: .
          m_Sprites: [{texture: Textures/Toolkit/Knob}, {texture: Textures/Toolkit/Check}, {texture: Textures/Toolkit/Close}]
)");
    const Ref<SpriteSwapper> empty = Get<SpriteSwapper>("Empty");
    empty->Next();
    empty->Previous();
    EXPECT_EQ(empty->Index(), 0);
    EXPECT_FALSE(Get<TXUIImage>("Empty")->GetSprite());
    const Ref<SpriteSwapper> three = Get<SpriteSwapper>("Three");
    three->Previous();
    EXPECT_EQ(three->Index(), 2);
    EXPECT_EQ(Get<TXUIImage>("Three")->GetSprite()->GetTexture()->Name(), "Close");
}

// The left list holds one hidden item and no right list is given. The configured 0.6 has to remain
// and must not be replaced by the default of 0.5, while both sides are laid out with no width
// because nothing in them is shown.
TEST_F(Toolkit, ASplitGroupKeepsItsRatioWhenTheOtherListIsEmpty) {
    MakeScreen(R"(
      Row:
        CanvasRect: {sizeDelta: [500, 100]}
        SplitLayoutGroup: {m_ParentRectTransform: ., m_LeftTransform: ./Left, m_RightTransform: ./Right, m_LeftChildren: [./Left/Item],
                           m_WidthRatio: 0.6, m_DefaultInverseRatio: 0.5}
        children:
          Left: {CanvasRect: {}, children: {Item: {active: false, CanvasRect: {}}}}
          Right: {CanvasRect: {}}
)");
    const Ref<SplitLayoutGroup> group = Get<SplitLayoutGroup>("Row");
    // Runs the layout at once, so the sizes can be read without waiting for a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Get<CanvasRect>("Row"));
    EXPECT_EQ(group->WidthRatio(), 0.6f);
    EXPECT_EQ(Get<CanvasRect>("Row/Left")->Size().x, 0);
    EXPECT_EQ(Get<CanvasRect>("Row/Right")->Size(), Vector2(0, 150));  // neither side has anything shown
}

TEST_F(Toolkit, AnExpandableSectionOpensAndClosesWithItsToggle) {
    MakeScreen(R"(
      Section:
        CanvasRect: {sizeDelta: [400, 0]}
        VerticalLayoutGroup: {childForceExpandHeight: false}
        ContentSizeFitter: {verticalFit: PreferredSize}
        TXUIExpandableSection: {m_Expandable: ./Body, m_Toggle: ./Header}
        children:
          Header: {CanvasRect: {}, TXUIImage: {}, TXUIToggleButton: {}, LayoutElement: {preferredHeight: 80}}
          Body:
            CanvasRect: {}
            CanvasElementEvents: {}
            TXUIExpandableLayoutElement: {m_OpenedHeight: 200, m_ToggleObjects: [./Content]}
            children: {Content: {active: false, CanvasRect: {}}}
)");
    const Ref<TXUIExpandableLayoutElement> body = Get<TXUIExpandableLayoutElement>("Section/Body");
    // Inside this test the name hides the fixture's event system. `Tap` is unaffected, as it uses
    // the member, but a pointer call written directly in this body would not compile.
    std::vector<std::string> events;
    body->OpenStarted.Add(screen.Get(), [&] { events.push_back("start"); });
    body->Opened.Add(screen.Get(), [&] { events.push_back("opened"); });
    body->Closed.Add(screen.Get(), [&] { events.push_back("closed"); });
    EXPECT_TRUE(body->IsClosed());
    Tap("Section/Header");
    RunFor(0.5f);
    EXPECT_TRUE(body->IsOpen());
    EXPECT_TRUE(screen->GetTransform()->Find("Canvas/Section/Body/Content")->GetGameObject()->IsActiveSelf());
    // The header's 80 and the body's 200 add up to 280, and closing leaves the header's 80. The
    // section's height comes from its fitter, so this also shows that the body's height reaches
    // its parent's layout.
    EXPECT_EQ(Get<CanvasRect>("Section")->Size().y, 280);
    Tap("Section/Header");
    RunFor(0.5f);
    EXPECT_FALSE(screen->GetTransform()->Find("Canvas/Section/Body/Content")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Get<CanvasRect>("Section")->Size().y, 80);
    // The whole cycle is told once each. Closing has no starting event of its own in the list,
    // only its completion.
    EXPECT_THAT(events, ElementsAre("start", "opened", "closed"));
}

// Below a gigabyte of memory an expandable element opens at once; from a gigabyte on it takes its time.
TEST_F(Toolkit, AnExpandableElementAnimatesOnlyWithAGigabyteOfMemory) {
    for (const auto& [megabytes, isOpenAtOnce] : {std::pair(1023, true), {1024, false}}) {
        // Set before the screen is made, so that the element can read the memory size at any point
        // of its life. The two sizes, 1023 and 1024, lie directly on either side of the limit.
        Platform::Current().memoryMegabytes = megabytes;
        MakeScreen(R"(
      Body: {CanvasRect: {}, TXUIExpandableLayoutElement: {m_OpenedHeight: 200}}
)");
        const Ref<TXUIExpandableLayoutElement> body = Get<TXUIExpandableLayoutElement>("Body");
        bool isOpened = false;
        body->Opened.Add(screen.Get(), [&] { isOpened = true; });
        body->Open();
        Step();
        EXPECT_EQ(body->IsOpen(), isOpenAtOnce) << megabytes;
        EXPECT_EQ(isOpened, isOpenAtOnce) << megabytes;
        // Long enough for the animated case to finish. Both cases then have to end in the same
        // state, with the element open and the event told.
        RunFor(0.5f);
        EXPECT_TRUE(isOpened && body->IsOpen()) << megabytes;
        // Takes the old screen away so that the next round does not run beside it.
        Destroy(screen);
    }
}

// No opened height is given, so the 120 can come only from the content's preferred height. The
// content is inactive until the element opens, which means that it has to be shown before it can
// be measured.
TEST_F(Toolkit, AnElementThatMatchesItsContentOpensToItsContentsHeight) {
    MakeScreen(R"(
      Body:
        CanvasRect: {}
        TXUIExpandableLayoutElement: {m_MatchContentHeight: true, m_ToggleObjects: [./Content]}
        children: {Content: {active: false, CanvasRect: {}, LayoutElement: {preferredHeight: 120}}}
      Overlay: {CanvasRect: {}, TXUIImage: {}, TXUIExpandableSectionOverlay: {m_Images: [.]}}
)");
    const Ref<TXUIExpandableLayoutElement> body = Get<TXUIExpandableLayoutElement>("Body");
    body->Open();
    RunFor(0.5f);
    EXPECT_EQ(body->PreferredHeight(), 120);
    EXPECT_TRUE(body->IsOpen());

    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle");
    Get<TXUIExpandableSectionOverlay>("Overlay")->SetStyle(style);
    EXPECT_EQ(Get<TXUIImage>("Overlay")->GetColor(), Color(style->BackgroundColor()));
}

// A finalizer switches off, after a layout pass, the kinds in its mask: its own unless told not to, its children's
// when told to.
TEST_F(Toolkit, AFinalizerSwitchesOffTheLayoutComponentsOfItsMaskOnceLaidOut) {
    MakeScreen(R"(
      All:
        CanvasRect: {}
        ContentSizeFitter: {}
        LayoutFinalizer: {m_IncludeChildren: true}
        children: {Child: {CanvasRect: {}, LayoutElement: {}}}
      Some:
        CanvasRect: {}
        ContentSizeFitter: {}
        LayoutFinalizer: {m_ComponentsMask: ContentSizeFitter, m_IncludeChildren: true, m_IncludeSelf: false}
        children: {Child: {active: false, CanvasRect: {}, ContentSizeFitter: {}, LayoutElement: {}}}
)");
    // The finalizers wait for a layout pass, so frames have to go by before the components are
    // looked at. The first object has no mask and loses both kinds. In the second only the child's
    // fitter goes: the parent is excluded, the child's layout element is outside the mask, and the
    // child being inactive does not protect it.
    Step(2);
    EXPECT_FALSE(Get<ContentSizeFitter>("All")->IsEnabled());
    EXPECT_FALSE(Get<LayoutElement>("All/Child")->IsEnabled());
    EXPECT_TRUE(Get<ContentSizeFitter>("Some")->IsEnabled());
    EXPECT_FALSE(Get<ContentSizeFitter>("Some/Child")->IsEnabled());
    EXPECT_TRUE(Get<LayoutElement>("Some/Child")->IsEnabled());
}

}  // namespace

#include "engine/render/LineRenderer.h"
#include "engine/text/TextLayout.h"
#include "platform/localization/service/LocalizationService.h"
#include "ui/flow/text/TextLineBreakFormatter.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/widgets/effects/UIImageAlpha.h"
#include "ui/widgets/layout/UIResizeScrollRect.h"
#include "ui/widgets/text/UnderlineResizer.h"

using TavixStudios::TavixUI::TextLineBreakFormatter;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::TXUITextContent;

namespace {

// Checks three unrelated helpers on one screen: a scroll area that adapts to its siblings, a fade
// of an image's alpha, and an underline that follows its text.
TEST_F(Toolkit, SmallWidgetsOverTheCanvas) {
    MakeScreen(R"(
      Alone: {CanvasRect: {}, children: {Scroll: {CanvasRect: {sizeDelta: [100, 100]}, UIResizeScrollRect: {m_ScrollRect: .}}}}
      Pair:
        CanvasRect: {}
        children:
          Scroll: {CanvasRect: {sizeDelta: [100, 100]}, UIResizeScrollRect: {m_ScrollRect: .}}
          Other: {CanvasRect: {}}
      Picture: {CanvasRect: {}, TXUIImage: {color: "#ff0000"}, UIImageAlpha: {m_TargetImage: .}}
      Title:
        CanvasRect: {sizeDelta: [600, 60]}
        TXUIText: {text: "Hi there", fontSize: 40}
        UnderlineResizer: {m_Text: ., m_UnderlineRenderer: ./Line}
        children: {Line: {LineRenderer: {positions: [[0, 0, 0], [1, 0, 0]]}}}
)");
    Step();
    // An area of 100 by 100 centred on its parent has its lower left corner at -50, -50, so alone
    // it is left as it was. With a sibling beside it, the next line expects only the lower edge to
    // move.
    EXPECT_EQ(Get<CanvasRect>("Alone/Scroll")->OffsetMin(), Vector2(-50, -50));
    EXPECT_EQ(Get<CanvasRect>("Pair/Scroll")->OffsetMin(), Vector2(-50, -275));

    const Ref<UIImageAlpha> fade = Get<UIImageAlpha>("Picture");
    fade->StartFadeIn();
    RunFor(0.5f);
    const float midway = Get<TXUIImage>("Picture")->GetColor().a;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    // Switched off in the middle of the fade. The image has to be back at its full red at once and
    // must not stay half transparent, and the wait that follows shows that no part of the fade
    // still runs.
    fade->SetEnabled(false);
    EXPECT_EQ(Get<TXUIImage>("Picture")->GetColor(), Color::Red);
    RunFor(0.2f);  // the fade ended with it
    EXPECT_EQ(Get<TXUIImage>("Picture")->GetColor(), Color::Red);

    const Ref<UnderlineResizer> underline = Get<UnderlineResizer>("Title");
    underline->Resize();
    const float width = underline->GetWidth();
    // The underline is 15 percent longer than the text's preferred width, with up to one unit of
    // leeway.
    EXPECT_NEAR(width, 1.15f * Get<TXUIText>("Title")->PreferredWidth(), 1.0f);
    // The second point lies at half the width, so the line is laid out from the middle of the text
    // and not from its left end.
    EXPECT_EQ(Get<LineRenderer>("Title/Line")->GetPosition(1), Vector3(width / 2, 5, -1));
    Get<CanvasRect>("Title")->SetSizeDelta({50, 60});
    // The rectangle is now narrower than the text, and its width of 50 limits the result.
    // `GetWidth` works this out when it is called, with no new `Resize`.
    EXPECT_EQ(underline->GetWidth(), 50);
}

}  // namespace

#include "ui/flow/toolkit/Navigation.h"

using TavixStudios::TavixUI::NavigationGroup;
namespace SelectableExtensions = TavixStudios::TavixUI::SelectableExtensions;
using TavixStudios::TavixUI::TXUIAutoScroller;
using TavixStudios::TavixUI::TXUIScrollRect;

namespace {

TEST_F(Toolkit, AGroupLinksItsButtonsByWhereTheyLie) {
    MakeScreen(R"(
      Row:
        CanvasRect: {sizeDelta: [600, 400]}
        NavigationGroup: {}
        children:
          Left: {CanvasRect: {anchoredPosition: [-200, 0], sizeDelta: [100, 80]}, TXUIImage: {}, TXUIButton: {}}
          Middle: {CanvasRect: {anchoredPosition: [0, 0], sizeDelta: [100, 80]}, TXUIImage: {}, TXUIButton: {}}
          Right: {CanvasRect: {anchoredPosition: [200, 0], sizeDelta: [100, 80]}, TXUIImage: {}, TXUIButton: {}}
          Far: {CanvasRect: {anchoredPosition: [400, 60], sizeDelta: [60, 40]}, TXUIImage: {}, TXUIButton: {}}
          Off: {CanvasRect: {anchoredPosition: [0, 150], sizeDelta: [100, 80]}, TXUIImage: {}, TXUIButton: {navigation: {mode: None}}}
)");
    // Links are made only on request, so buttons that are moved or added later need another call.
    Get<NavigationGroup>("Row")->UpdateNavigationLinks();
    const auto name = [](const Ref<Selectable>& selectable) {
        return selectable ? selectable->Name() : std::string("-");
    };
    const auto links = [&](const std::string& path) {
        const Navigation& navigation = Get<Selectable>("Row/" + path)->GetNavigation();
        // Listed as up, down, left, right, with "-" where nothing is linked.
        return std::vector{name(navigation.selectOnUp), name(navigation.selectOnDown), name(navigation.selectOnLeft),
                           name(navigation.selectOnRight)};
    };
    EXPECT_THAT(links("Left"), ElementsAre("-", "-", "-", "Middle"));
    // The button named Off lies directly above Middle, yet "up" stays empty: a button whose mode
    // is None is not linked to, and the check below shows that its own mode is not overwritten
    // either.
    EXPECT_THAT(links("Middle"), ElementsAre("-", "-", "Left", "Right"));
    // Far lies up and to the right of Right: past the 45 degrees from its top right corner for "up", within them for
    // "right".
    EXPECT_THAT(links("Right"), ElementsAre("-", "-", "Middle", "Far"));
    EXPECT_EQ(Get<Selectable>("Row/Off")->GetNavigation().mode, NavigationMode::None);
    // Measured from the first direction to the second, an angle is positive towards the right and
    // negative towards the left. The sign is what lets the left and the right corner be judged
    // separately.
    EXPECT_EQ(SelectableExtensions::GetSignedAngle({0, 1, 0}, {1, 1, 0}), 45.0f);
    EXPECT_EQ(SelectableExtensions::GetSignedAngle({0, 1, 0}, {-1, 1, 0}), -45.0f);
}

// A direction reaches what lies ahead of the widget's facing edge, up to 45 degrees outward from either corner of it,
// and of two at the same distance the one listed first.
TEST_F(Toolkit, ADirectionReachesNoFurtherThanFortyFiveDegreesPastEitherCorner) {
    using enum SelectableExtensions::eDirection;
    // From a widget of 100 by 80 in the middle: just inside and just outside each of the eight lines.
    const std::tuple<SelectableExtensions::eDirection, Vector2, bool> cases[] = {
        {UP, {149, 140}, true},    {UP, {151, 140}, false},    {UP, {-149, 140}, true},    {UP, {-151, 140}, false},
        {DOWN, {149, -140}, true}, {DOWN, {151, -140}, false}, {DOWN, {-149, -140}, true}, {DOWN, {-151, -140}, false},
        {RIGHT, {150, 139}, true}, {RIGHT, {150, 141}, false}, {RIGHT, {150, -139}, true}, {RIGHT, {150, -141}, false},
        {LEFT, {-150, 139}, true}, {LEFT, {-150, 141}, false}, {LEFT, {-150, -139}, true}, {LEFT, {-150, -141}, false},
        {UP, {0, -5}, false},  // within the widget, but with its centre below the widget's
    };
    // The expected limits follow from the corners. The top right corner lies at 50, 40, so at a
    // height of 140 the 45 degree line has risen 100 and moved out 100, to x 150: 149 is reached
    // and 151 is not. To the right the same line passes y 140 at x 150, which gives the pair 139
    // and 141.
    for (const auto& [direction, at, isReached] : cases) {
        // `fmt` reads single braces as places for values, so the braces that belong to the YAML
        // are doubled.
        MakeScreen(fmt::format(R"(
      From: {{CanvasRect: {{sizeDelta: [100, 80]}}, TXUIImage: {{}}, TXUIButton: {{}}}}
      To: {{CanvasRect: {{anchoredPosition: [{}, {}], sizeDelta: [20, 20]}}, TXUIImage: {{}}, TXUIButton: {{}}}}
)",
                               at.x, at.y));
        const Ref<Selectable> from = Get<Selectable>("From");
        // The starting widget is in its own list of candidates, as it would be in a real group,
        // and must be passed over. When nothing is reached the result is null, which the double
        // negation turns into false.
        EXPECT_EQ(!!SelectableExtensions::FindNearestSelectable(from, {from, Get<Selectable>("To")}, direction),
                  isReached)
            << EnumName(direction) << " to " << at.x << ", " << at.y;
        DestroyImmediate(screen);
    }

    MakeScreen(R"(
      From: {CanvasRect: {sizeDelta: [100, 80]}, TXUIImage: {}, TXUIButton: {}}
      A: {CanvasRect: {anchoredPosition: [-100, 100], sizeDelta: [20, 20]}, TXUIImage: {}, TXUIButton: {}}
      B: {CanvasRect: {anchoredPosition: [100, 100], sizeDelta: [20, 20]}, TXUIImage: {}, TXUIButton: {}}
)");
    // Both lie 100 up and 100 to the side, so their distances are equal and only the order of the
    // list can decide. Trying both orders rules out a preference for one side.
    const auto a = Get<Selectable>("A"), b = Get<Selectable>("B");
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(Get<Selectable>("From"), {a, b}), a);
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(Get<Selectable>("From"), {b, a}), b);
}

/// An area of 400 by 300 that scrolls content 1000 high, holding a button, below an auto scroller.
constexpr const char* SCROLLER = R"(
      Scroller:
        CanvasRect: {}
        TXUIAutoScroller: {}
        children:
          Area:
            CanvasRect: {sizeDelta: [400, 300]}
            TXUIScrollRect: {content: ./Content, horizontal: false}
            children:
              Content:
                CanvasRect: {sizeDelta: [400, 1000]}
                children: {Button: {CanvasRect: {sizeDelta: [50, 50]}, TXUIImage: {}, TXUIButton: {}}}
)";

// A selected button that lies less than the padding inside an edge of the screen, or past it, is scrolled towards.
TEST_F(Toolkit, SelectingAButtonNearAnEdgeOfTheScreenScrollsTowardsIt) {
    MakeScreen(SCROLLER);
    const Ref<TXUIScrollRect> area = Get<TXUIScrollRect>("Scroller/Area");
    const Ref<TXUIButton> button = Get<TXUIButton>("Scroller/Area/Content/Button");
    // Positions are measured from the middle of the screen, so each edge lies half the width away.
    const float edge = ScreenUtility::ScreenWidth() / 2.0f;
    for (const auto& [x, isScrolled] : {std::pair{edge - 50.0f, true}, {edge - 150.0f, false}, {50.0f - edge, true}}) {
        // Every round starts from the top, where the normalized position is 1; any scrolling then
        // shows as a smaller value. The button is moved only after the frame, so that the layout
        // step does not come between its placing and the selection.
        area->SetVerticalNormalizedPosition(1.0f);
        Step();
        button->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        Get<TXUIAutoScroller>("Scroller")->OnElementSelected(*button);
        // Scrolling takes time, so the position is compared after a wait. Only the fact of
        // movement is checked, not how far it goes: 50 from either edge scrolls and 150 does not,
        // which puts the padding between those two distances.
        RunFor(0.6f);
        EXPECT_EQ(area->VerticalNormalizedPosition() < 1.0f, isScrolled) << edge - std::abs(x) << " inside an edge";
    }
}

}  // namespace

#include "engine/render/Material.h"

namespace {

// A style without a grayscale shader has no material to give, and the image then has none either.
// With the default style the image must hold the very material of the style and not a copy, so
// images with the same style share it.
TEST_F(Toolkit, AGrayscaleImageTakesTheStylesMaterialWhenItHasOne) {
    MakeScreen(R"(
      Locked: {CanvasRect: {}, TXUIGrayscaleImage: {}}
)");
    const Ref<TXUIGrayscaleImage> image = Get<TXUIGrayscaleImage>("Locked");
    image->SetStyle(Create<TXUIStyleResource>().Get());  // no shader
    EXPECT_FALSE(image->GetMaterial());
    const Ref<TXUIStyleResource> style = Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle");
    // An assertion and not an expectation, because the following lines dereference the material.
    ASSERT_TRUE(style->GrayscaleMaterial());
    EXPECT_EQ(style->GrayscaleMaterial()->Name(), "Grayscale");
    EXPECT_TRUE(style->GrayscaleMaterial()->IsKeywordEnabled("USE_GRAYSCALE_COLORING"));
    image->SetStyle(style);
    EXPECT_EQ(image->GetMaterial(), style->GrayscaleMaterial());
}

// A background takes the style's colour; switching it off hides its image, but putting its object away does not.
TEST_F(Toolkit, ABackgroundsSwitchShowsAndHidesItsImage) {
    MakeScreen(R"(
      Back: {CanvasRect: {}, TXUIImage: {}, TXUIBackground: {m_Style: UI/Styles/DefaultStyle}}
)");
    const Ref<TXUIBackground> background = Get<TXUIBackground>("Back");
    const Ref<TXUIImage> image = Get<TXUIImage>("Back");
    EXPECT_EQ(image->GetColor(),
              Color(Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle")->BackgroundColor()));
    background->SetEnabled(false);
    EXPECT_FALSE(image->IsEnabled());
    // Switched on again first, so that the last check tells only what deactivating the object
    // does. Were the image still hidden from before, that check would say nothing.
    background->SetEnabled(true);
    EXPECT_TRUE(image->IsEnabled());
    background->GetGameObject()->SetActive(false);
    EXPECT_TRUE(image->IsEnabled());
}

// A picture over the whole texture, centred, at one pixel a unit; the brand image shows its texture so.
TEST_F(Toolkit, AnImageShowsAWholeTextureAtOnePixelAUnit) {
    MakeScreen(R"(
      Brand: {CanvasRect: {}, TXUIImage: {}, TavixGamesImage: {m_Image: ., m_Texture: Textures/Toolkit/Knob}}
)");
    EXPECT_EQ(Get<TXUIImage>("Brand")->GetSprite()->GetTexture()->Name(), "Knob");
    const Ref<TXUIImage> image = Get<TXUIImage>("Brand");
    // Held to the end of the test, since the sprite made from it is only looked at through
    // references and needs its texture to stay alive.
    const Owned<Texture> texture = Create<Texture>(Image(256, 128));
    image->SetTexture(texture.Get());
    const Ref<Sprite> sprite = image->GetSprite();
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 256, 128}));
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 1);
    // Null leaves the last sprite in place, the same object as before, instead of clearing the
    // image.
    image->SetTexture(nullptr);
    EXPECT_EQ(image->GetSprite(), sprite);
}

// An image may still draw with the grayscale material in the frame its style goes, so it goes at the frame's end.
TEST_F(Toolkit, AStylesGrayscaleMaterialOutlivesItsStyleToTheEndOfTheFrame) {
    // A copy is used so that letting it go does not destroy the loaded style that other users
    // share.
    auto style = Clone(Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle"));
    const Ref<Material> material = style->GrayscaleMaterial();
    ASSERT_TRUE(material);
    // Gives up the only owner, which destroys the style here. The material is watched through a
    // reference that does not keep it alive, so its truth value tells exactly when it goes.
    style = {};
    EXPECT_TRUE(material);
    Step();
    EXPECT_FALSE(material);
}

}  // namespace

namespace {

TEST_F(Toolkit, CanvasUtilitiesFadeScaleAndScroll) {
    MakeScreen(R"(
      Faded: {CanvasRect: {}, TXUIImage: {}, GraphicFader: {m_TargetGraphics: [.], m_IsVisibleOnAwake: false}}
      Tall: {CanvasRect: {}, OrientationSpecificScaler: {m_Orientation: PORTRAIT, m_Scale: [2, 3, 1]}}
      Wide: {CanvasRect: {}, OrientationSpecificScaler: {m_Scale: [2, 3, 1]}}
      Parent:
        CanvasRect: {sizeDelta: [1000, 400]}
        children:
          Grid:
            CanvasRect: {}
            GridLayoutGroup: {cellSize: [200, 200], spacing: [10, 10], constraint: FixedColumnCount, constraintCount: 4}
            GridLayoutGroupScaler: {m_ParentRectTransform: ..}
          Unset:
            CanvasRect: {}
            GridLayoutGroup: {cellSize: [200, 200], spacing: [10, 10], constraint: FixedColumnCount, constraintCount: 0}
            GridLayoutGroupScaler: {m_ParentRectTransform: ..}
            children: {Cell: {CanvasRect: {}}}
)" + std::string(SCROLLER));
    const Ref<GraphicFader> fader = Get<GraphicFader>("Faded");
    // A graphic that starts hidden must not catch taps either. Its raycast flag therefore follows
    // the fade, off at alpha 0 and on again once it is fully shown.
    EXPECT_EQ(fader->GetAlpha(), 0);
    EXPECT_FALSE(Get<TXUIImage>("Faded")->RaycastTarget());
    fader->FadeIn();
    RunFor(0.5f);
    EXPECT_EQ(fader->GetAlpha(), 1);
    EXPECT_TRUE(Get<TXUIImage>("Faded")->RaycastTarget());

    // The phone is held upright; a scaler left unset is for a wide screen.
    EXPECT_EQ(Get<CanvasRect>("Tall")->GetTransform()->LocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(Get<CanvasRect>("Wide")->GetTransform()->LocalScale(), Vector3(1, 1, 1));

    const Ref<GridLayoutGroup> grid = Get<GridLayoutGroup>("Parent/Grid");
    Get<GridLayoutGroupScaler>("Parent/Grid")->UpdateCellSize();
    // Cells and gaps grow by the same factor of 1.15, from 200 to 230 and from 10 to 11.5. Four
    // columns and three gaps then take 954.5 of the parent's 1000, so the grid still fits.
    EXPECT_EQ(grid->CellSize(), Vector2(230, 230));
    EXPECT_NEAR(grid->Spacing().x, 11.5f, 1e-4f);
    // No column count: the scaler leaves the cells, and the grid lays them out in one column.
    Get<GridLayoutGroupScaler>("Parent/Unset")->UpdateCellSize();
    Step();
    EXPECT_EQ(Get<GridLayoutGroup>("Parent/Unset")->CellSize(), Vector2(200, 200));

    const Ref<TXUIAutoScroller> scroller = Get<TXUIAutoScroller>("Scroller");
    // Corner 0 is the lower left one. Measuring from the content's own bottom edge keeps the check
    // independent of where the content happens to be scrolled.
    const float bottom = Get<CanvasRect>("Scroller/Area/Content")->GetWorldCorners()[0].y;
    // A higher point gives a larger position: 600 above the bottom of the content gives 0.8. At
    // 900 the result is held at 1, the top, since a scroll area cannot go further than that.
    EXPECT_NEAR(scroller->GetVerticalNormalizedPosition({0, bottom + 600, 0}), 0.8f, 1e-4f);
    EXPECT_EQ(scroller->GetVerticalNormalizedPosition({0, bottom + 900, 0}), 1);
}

/// A square screen of 1000 pixels with a notch's insets: 50 left, 20 below, 10 right and 5 above.
class ToolkitOnANotchedScreen : public EngineTest {
protected:
    ToolkitOnANotchedScreen()
        : EngineTest([](Platform& platform) {
              platform.screenWidth = platform.screenHeight = 1000;
              // The insets are stored in the order left, bottom, right, top.
              std::ranges::copy(std::array{50, 20, 10, 5}, platform.safeAreaInsets);
          }) {}
};

TEST_F(ToolkitOnANotchedScreen, SafeAreaPaddingPullsInBothSidesByTheLargerInsetOfEachAxis) {
    const Ref<CanvasRect> rect =
        Make<CanvasRect>("{CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 1]}, SafeAreaPadding: {}}");
    // The larger inset of an axis is used on both of its sides, so the content stays centred.
    // Across it is 50 of 1000, giving anchors of 0.05 and 0.95; upwards it is 20 of 1000, giving
    // 0.02 and 0.98.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.05f, 0.02f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.95f, 0.98f));
}

// The screen is measured once, on first use, in the interface camera's units.
TEST_F(Toolkit, TheScreenIsMeasuredOnceInTheInterfaceCamerasUnits) {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    // Has to come before the first question to `ScreenUtility`, as that fixes the measurement. The
    // orthographic size is half the height, so 5 gives a height of 10, and the aspect of 0.5 makes
    // the width 5.
    camera->SetOrthographicSize(5);
    camera->SetAspect(0.5f);
    EXPECT_EQ(ScreenUtility::ScreenHeight(), 10);
    EXPECT_EQ(ScreenUtility::ScreenWidth(), 5);
    // The right edge is at 2.5, half of the width. The second argument widens the screen: with
    // 0.09 it reaches 2.59 and misses the point at 2.6, with 0.11 it reaches 2.61 and includes it.
    EXPECT_FALSE(ScreenUtility::IsPointOnScreen({2.6f, 0, 0}, 0.09f));
    EXPECT_TRUE(ScreenUtility::IsPointOnScreen({2.6f, 0, 0}, 0.11f));
    // A size of 8 would make the height 16. The old 10 shows that the stored value is used, so a
    // later change of the camera goes unnoticed.
    camera->SetOrthographicSize(8);
    EXPECT_EQ(ScreenUtility::ScreenHeight(), 10);
}

// Unless told otherwise, a canvas is set before the main camera.
TEST_F(Toolkit, ACanvasSetupPutsItsCanvasBeforeTheCameraItNames) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Both canvases start as overlays, which have no use for a camera. Ending in camera mode thus
    // proves that the setup changed the mode as well as the camera.
    const auto main =
        Make<Canvas>("{CanvasRect: {}, Canvas: {renderMode: ScreenSpaceOverlay}, TavixUICanvasSetup: {}}");
    const auto gui = Make<Canvas>(
        "{CanvasRect: {}, Canvas: {renderMode: ScreenSpaceOverlay}, TavixUICanvasSetup: {m_CameraToAttachTo: GUI}}");
    EXPECT_EQ(main->RenderMode(), CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(main->WorldCamera(), cameras->MainCamera());
    EXPECT_EQ(gui->WorldCamera(), cameras->GUICamera());
}

// Without the interface camera the screen stays unmeasured, where measuring the missing camera would fail.
TEST_F(Toolkit, WithoutTheInterfaceCameraTheScreenStaysUnmeasured) {
    // The camera must be gone before anything measures the screen, because a measurement taken
    // earlier would be kept and hide the case.
    Destroy(CameraManager::Instance()->GUICamera()->GetGameObject());
    Step();
    ExpectError("Camera is not registered");
    // The height of -1 marks a screen that has not been measured. Even the origin then counts as
    // off the screen, so callers get a plain false and no failure.
    EXPECT_EQ(ScreenUtility::ScreenHeight(), -1);
    EXPECT_FALSE(ScreenUtility::IsPointOnScreen({0, 0, 0}, 0));
}

}  // namespace

namespace {

TEST_F(Toolkit, ARichTextContentPoolsALabelForEachLineAndAPictureForEachImgTag) {
    MakeScreen(R"(
      Pools: {CanvasRect: {}, TXUITextPool: {m_FontData: {fontSize: 30}}, TXUIImagePool: {}}
      Content:
        CanvasRect: {sizeDelta: [400, 0]}
        VerticalLayoutGroup: {childForceExpandHeight: false}
        TXUITextContent: {m_TextPool: ../Pools, m_ImagePool: ../Pools}
)");
    const Ref<TXUITextContent> content = Get<TXUITextContent>("Content");
    // The text mixes what the parser has to cope with: tags in upper and lower case, single and
    // double quotes, a file ending that the resource path lacks, an empty line, and a picture that
    // does not exist. The empty line still gets a label, to keep its space, while the missing
    // picture adds no child at all.
    content->SetContent("First line\n<IMG src='Textures/Toolkit/Knob.png' />\n\n<img src=\"Nowhere.png\"/>\nLast");
    const auto children = [&] {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : Get<CanvasRect>("Content")->GetTransform()->Children()) {
            const Ref<TXUIText> text = child->GetComponent<TXUIText>();
            // Labels are told by their text and pictures by the name of their object, so one list
            // shows both kinds in the order in which they will be laid out.
            names.push_back(text ? "text:" + text->Text() : child->Name());
        }
        return names;
    };
    EXPECT_THAT(children(), ElementsAre("text:First line", "Knob", "text:", "text:Last"));
    // New content replaces the old. The three other children have to leave the content, or the
    // layout would still reserve room for them.
    content->SetValue("Again");
    EXPECT_THAT(children(), ElementsAre("text:Again"));

    // Only while it is enabled does it tell that its layout is complete.
    int completed = 0;
    content->LayoutCompleted.Add(content, [&] { ++completed; });
    // The disabled round comes first, so that the count has to be 0 after it and exactly 1 after
    // the enabled one.
    for (const bool isEnabled : {false, true}) {
        content->SetEnabled(isEnabled);
        content->SetValue("Once more");
        Step();
        EXPECT_EQ(completed, isEnabled ? 1 : 0) << isEnabled;
    }
}

// Chinese marks its word breaks with zero-width spaces, which go before the label is laid out; once it is, a line that
// begins with a listed mark (here an opening bracket, before which the layout may wrap) takes a character of the line
// above along, unless that line would be left empty.
TEST_F(Toolkit, NoWrappedLineOfAChineseLabelBeginsWithAClosingMark) {
    using namespace Tavix::Localization;
    MakeScreen(R"(
      Label: {CanvasRect: {sizeDelta: [31, 200]}, TXUIText: {fontSize: 10, horizontalOverflow: Wrap}}
)");
    const Ref<TXUIText> label = Get<TXUIText>("Label");
    // Neither text can be mended by taking a character along. In the first the break belongs to
    // the text itself, and in the second every character is the mark, so any line would begin with
    // one again. Both have to come back unchanged, without endless attempts.
    for (const char* hopeless : {"一二\n，三", "，，，，，，，"}) {
        label->SetText(hopeless);
        TextLineBreakFormatter::FormatText(label.Get());
        EXPECT_EQ(label->Text(), hopeless);
    }

    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("zh"));
    // The locale has to be set by now, since the special treatment depends on the language. The
    // zero-width space goes at once, as the next check sees before any frame; the line break is
    // added only after the layout has run.
    label->SetValue("一二三\u200B（四五");
    EXPECT_EQ(label->Text(), "一二三（四五");
    Step();
    // At font size 10 a width of 31 holds three characters, so the bracket would open the second
    // line. The third character moves down with it and the first line keeps two.
    EXPECT_EQ(label->Text(), "一二\n三（四五");

    // The layout and its style can be written to the log, one property to a line.
    std::vector<std::string> lines;
    // The listener writes into a local list, so it has to be removed before the test ends, or a
    // later log line would reach a list that is gone.
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    TextLineBreakFormatter::PrintTextGenerator(label->Layout());
    TextLineBreakFormatter::PrintTextGenerationSettings(TextLineBreakFormatter::CopyFrom(label->CurrentStyle()));
    Log::RemoveListener(listener);
    // Only some of the lines are named, as the printout holds further properties. The three lines
    // follow from the new break: two characters, then three, then the one left over.
    EXPECT_THAT(lines, testing::IsSupersetOf({"<color=yellow>===PRINTING TEXT GENERATOR INFO===</color>",
                                              "lineCount: 3", "fontSize: 10",
                                              "<color=yellow>===PRINTING TEXT GENERATOR SETTINGS INFO===</color>"}));
}

}  // namespace
