/*
 * Builds on/off controls and a slider on top of the engine's own widgets. The base toggle holds
 * the style, the active style mask and the pointer flag as protected members, so that both
 * subclasses can reach them. Those subclasses hook the same virtual value handler: one keeps
 * colour blocks for its background and label, the other keeps anchors, a knob and a tween. The
 * group holds references to toggles and has an event that carries one of them, while the slider
 * passes its engine callbacks on as events.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/text/TextStyle.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"

namespace Engine {
class Font;
}

namespace TavixStudios::TavixUI {

// A declaration is enough for the Ref members, but TXUISliderHandle derives from this class, so
// the full definition must come from the included header.
class TXUIImage;
// Only declared here, so code that calls the label's members has to include its header.
class TXUIText;

/// The toolkit's toggle: the four button events, a value event, a style and a style mask.
class TXUIToggle : public Engine::Toggle, public ITXUIButton, public ITXUIStylable {
public:
    static void Describe(Engine::Fields<TXUIToggle>& fields);

    /// Raised while it is enabled, after the toggle's own change event, which is Engine::Toggle::ValueChanged.
    Engine::Event<bool> ValueChanged;
    Styles::TXUIStyleResource::eStyleMask ActiveStyleMask() const { return m_ActiveStyleMask; }
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Virtual because the button and the switch each replace it to show the new state. An override
    // that does not call this version loses whatever it does.
    virtual void OnValueChanged(bool value);
    void RaiseIfInteractable(Engine::Event<ITXUIButton&>& event);

    Engine::Ref<Styles::TXUIStyleResource> m_Style;
    Styles::TXUIStyleResource::eStyleMask m_DefaultStyleMask = Styles::TXUIStyleResource::eStyleMask::Default;
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    // The mask that the getter returns and that the switch tests before styling its background. It
    // is stored apart from m_DefaultStyleMask, so changing the default does not alter it by
    // itself.
    Styles::TXUIStyleResource::eStyleMask m_ActiveStyleMask = Styles::TXUIStyleResource::eStyleMask::Default;
    bool m_IsPointerInside = false;
};

/// A toggle drawn as a button whose colours follow its on-state.
class TXUIToggleButton : public TXUIToggle {
public:
    static void Describe(Engine::Fields<TXUIToggleButton>& fields);

    /// The label's; empty, none and normal without a label.
    std::string Text() const;
    void SetText(std::string_view text);
    Engine::Ref<Engine::Font> Font() const;
    void SetFont(Engine::Ref<Engine::Font> font);
    Engine::FontStyle FontStyle() const;
    void SetFontStyle(Engine::FontStyle style);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;

    // These seven handlers replace the base versions, so the base's handling happens only where an
    // override calls it.
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnValueChanged(bool value) override;
    // The engine's state and its instant flag arrive here; ApplyColors takes the same pair of
    // arguments.
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    void ApplyColors(Engine::SelectionState state, bool immediate);
    void ApplyOnStateColors(bool immediate);

    Engine::Ref<TXUIText> m_Text;
    // Background and label have a block each, so the two can differ in the same selection state.
    Engine::ColorBlock m_BackgroundColors;
    Engine::ColorBlock m_TextColors;
};

/// A switch whose knob slides between two anchors while its track blends between two colours.
class TXUIToggleSwitch final : public TXUIToggle {
public:
    static void Describe(Engine::Fields<TXUIToggleSwitch>& fields);

    // The qualified call reaches the static test in the style resource; the bare name would find
    // this member, which takes no argument.
    bool ShouldStyleBackground() const { return Styles::TXUIStyleResource::ShouldStyleBackground(m_ActiveStyleMask); }
    // Reads the on-state at the moment of the call, so after a change it already gives the colour
    // to blend towards, not the one on screen.
    Engine::Color GetTargetBackgroundColor() const {
        return IsOn() ? m_BackgroundColorActive : m_BackgroundColorInactive;
    }
    void DarkenHighlightedStates();
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;

private:
    void Awake() override;
    void Start() override;
    void OnValueChanged(bool value) override;
    void PlaceAtOnce();
    void Animate();
    void ApplyRatio(float ratio);
    void UpdateBackgroundColor();

    Engine::Ref<TXUIImage> m_Background;
    Engine::Ref<TXUIImage> m_Foreground;
    Engine::Ref<Engine::CanvasRect> m_OffPositionAnchor;
    Engine::Ref<Engine::CanvasRect> m_OnPositionAnchor;
    Engine::Ref<Engine::CanvasRect> m_StateIndicator;
    // A quadratic ease-in starts slowly: halfway through the time, the knob's ratio is 0.5 * 0.5 =
    // 0.25.
    Engine::Ease m_EaseType = Engine::Ease::InQuad;
    float m_AnimationDuration = 0.2f;
    bool m_IsInitialized = false;
    bool m_WasOnInAwake = false;
    // The float divisor matters: 57 / 255.0f is about 0.224, whereas integer division would give
    // 0.
    Engine::Color m_BackgroundColorActive{57 / 255.0f, 185 / 255.0f, 126 / 255.0f, 1.0f};
    Engine::Color m_BackgroundColorInactive{213 / 255.0f, 217 / 255.0f, 218 / 255.0f, 1.0f};
    Engine::Tween m_Tween;
};

/// Tracks its toggles and reports which one is on.
class TXUIToggleGroup final : public Engine::ToggleGroup {
public:
    static void Describe(Engine::Fields<TXUIToggleGroup>& fields);

    void AddToggle(const Engine::Ref<TXUIToggle>& toggle);
    void RemoveToggle(const Engine::Ref<TXUIToggle>& toggle);
    Engine::Ref<TXUIToggle> GetActiveToggle() const;
    Engine::Event<Engine::Ref<TXUIToggle>> ActiveToggleChanged;

private:
    void Awake() override;
    // The argument says only on or off, not which toggle changed, so the handler has to find that
    // out from the group's own data.
    void OnToggleValueChanged(bool value);

    // The vector itself does not reject duplicates; a toggle added twice would need two removals
    // unless the adding code checks first.
    std::vector<Engine::Ref<TXUIToggle>> m_Toggles;
    Engine::Ref<TXUIToggle> m_SelectedToggle;
};

/// The toolkit's slider, which also reports the start and end of drags.
class TXUISlider final : public Engine::Slider, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Fields<TXUISlider>& fields);

    void SetHandleImage(const Engine::Ref<Engine::Sprite>& sprite);
    void SetBackgroundImage(const Engine::Ref<Engine::Sprite>& sprite);
    void SetFillImage(const Engine::Ref<Engine::Sprite>& sprite);
    Engine::Event<Engine::PointerEventData&> DragStarted;
    Engine::Event<Engine::PointerEventData&> DragEnded;
    Engine::Event<float> ValueUpdated;

    // Listeners get the engine's own event data by reference, so a change made by one is seen by
    // those after it.
    void OnBeginDrag(Engine::PointerEventData& data) override { DragStarted.Raise(data); }
    void OnEndDrag(Engine::PointerEventData& data) override { DragEnded.Raise(data); }

private:
    void OnEnable() override;
    void OnDisable() override;
    // Passes the value on unchanged; a subscriber to ValueUpdated gets the slider's own scale, not
    // a ratio.
    void OnSliderValueChanged(float value) { ValueUpdated.Raise(value); }

    Engine::Ref<TXUIImage> m_Background;
    Engine::Ref<TXUIImage> m_Handle;
    Engine::Ref<TXUIImage> m_Fill;
};

/// Marks the image that is a slider's handle.
class TXUISliderHandle final : public TXUIImage {};

}  // namespace TavixStudios::TavixUI
