#pragma once

#include "engine/canvas/Selectable.h"

namespace Engine {

class CanvasImage;
class CanvasLabel;
class CanvasRect;
class ToggleGroup;

/// Raises Click when the pointer is released over it after pressing it, or when navigation submits it.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Fields<Button>& fields);
    Event<> Click;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void Press();

private:
    static Routine ShowPressed(Ref<Button> button);
};

enum class ToggleTransition { None, Fade };
ENGINE_ENUM(ToggleTransition, None, Fade);

/// On or off, flipped by a click or a submit. Its `graphic` shows while it is on. In a group only one is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);
    Ref<Graphic> CheckGraphic() const { return m_Graphic; }
    Event<bool> ValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void InternalToggle();

private:
    void Set(bool isOn, bool notify);
    void ShowGraphic(bool instant);

    bool m_IsOn = false;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` off, exactly one once any is.
class ToggleGroup : public Component {
public:
    ToggleGroup() : Component(Passive{}) {}
    static void Describe(Fields<ToggleGroup>& fields);

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }
    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    /// Switches the others off.
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& Toggles() const { return m_Toggles; }
    void SetAllTogglesOff(bool notify = true);
    /// With switching off allowed it may be empty; otherwise the first on toggle stays on, or the first one is.
    void EnsureValidState();

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value from `minValue` to `maxValue`, set by dragging along its rectangle or by the arrows. The fill rectangle
/// stretches to the value and the handle sits at it. Writing the value raises ValueChanged.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_WholeNumbers; }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float> ValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;
    void OnMove(MoveDirection direction) override;

protected:
    void Awake() override;
    Ref<CanvasRect> HandleRect() const { return m_HandleRect; }
    Ref<CanvasRect> FillRect() const { return m_FillRect; }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& data);
    int Axis() const;
    bool Reversed() const;

    Ref<CanvasRect> m_FillRect;
    Ref<CanvasRect> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
};

/// A handle of `size` (a fraction) that slides along its rectangle; `value` runs from 0 to 1.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float Value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return m_Size; }
    void SetSize(float size);
    SliderDirection Direction() const { return m_Direction; }
    Event<float> ValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(MoveDirection direction) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    int Axis() const;

    Ref<CanvasRect> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::BottomToTop;
    float m_Value = 0;
    float m_Size = 0.2f;
    Vector2 m_GrabOffset{0.0f};
};

enum class MovementType { Unrestricted, Elastic, Clamped };
ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped);

/// Moves `content` inside `viewport` by dragging, coasts with inertia and, elastic, springs back inside. The scroll
/// bars follow the position and move it. It runs on real time.
class ScrollArea : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Fields<ScrollArea>& fields);

    Ref<CanvasRect> Content() const { return m_Content; }
    Ref<CanvasRect> Viewport() const;
    bool Horizontal() const { return m_Horizontal; }
    bool Vertical() const { return m_Vertical; }
    /// 0 at the left or bottom, 1 at the right or top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }
    Event<Vector2> ValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override { m_Velocity = {}; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, Vector2 scrollDelta) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// How far the content lies outside the viewport, in the viewport's space.
    Vector2 CalculateOffset(Vector2 delta) const;
    Rect ContentBoundsInViewport() const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars();
    void OnHorizontalScrollbar(float value);
    void OnVerticalScrollbar(float value);
    Vector2 LocalPointer(const PointerEventData& data) const;

    Ref<CanvasRect> m_Content;
    Ref<CanvasRect> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 20;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;

    Vector2 m_Velocity{0.0f};
    bool m_Dragging = false;
    Vector2 m_PointerStart{0.0f};
    Vector2 m_ContentStart{0.0f};
    Vector2 m_PreviousPosition{0.0f};
    bool m_UpdatingScrollbars = false;
};

/// A button that opens a list of its options below it, made from its template; picking one sets `value`.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    int Value() const { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    bool IsExpanded() const { return bool(m_List); }
    void Show();
    void Hide();
    /// The toggles of the open list, one for each option.
    std::vector<Ref<Toggle>> Items() const;
    Event<int> ValueChanged;

    void OnPointerClick(PointerEventData& data) override { Show(); }
    void OnSubmit() override { Show(); }
    void OnCancel() override { Hide(); }

private:
    void Awake() override;
    void OnDisable() override;
    void Set(int value, bool notify);
    void RefreshShownValue();
    void OnItemChanged(int index, bool isOn);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<CanvasLabel> m_CaptionText;
    Ref<CanvasRect> m_Template;
    Ref<Toggle> m_Item;
    Ref<CanvasLabel> m_ItemText;
    Ref<GameObject> m_List;
    std::vector<Ref<Toggle>> m_Items;
};

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };
ENGINE_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name);

/// Text typed while it is selected, shown by its label; the placeholder shows while it is empty. Each typed
/// character goes through the validator, which answers the character to insert, or 0 to refuse it.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    static void Describe(Fields<InputField>& fields);
    using Validator = Callback<char32_t(const std::u32string& text, int position, char32_t character)>;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type) { m_ContentType = type; }
    void SetValidator(Validator validator) { m_Validator = std::move(validator); }
    bool IsFocused() const { return m_IsFocused; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Types text as the keyboard would, into a focused field.
    void Type(std::string_view text);
    void Backspace();

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EndEdit;

    void OnPointerClick(PointerEventData& data) override { ActivateInputField(); }
    void OnSubmit() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

private:
    void Awake() override;
    void Set(std::string_view text, bool notify);
    char32_t Validate(const std::u32string& text, int position, char32_t character) const;
    void ShowText();

    std::string m_Text;
    Ref<CanvasLabel> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    Validator m_Validator;
    bool m_IsFocused = false;
};

}  // namespace Engine
