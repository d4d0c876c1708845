#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

class CanvasImage;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
ENGINE_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// The colours of a widget's target graphic in each state, multiplied by `colorMultiplier`, faded to in
/// `fadeDuration` seconds of real time.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);
    static ColorBlock Default();
    Color normalColor = Color::White;
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
    /// The colour of a state, before the multiplier.
    Color Of(SelectionState state) const;
};

/// The sprites that replace the target image's own in each state; an empty one keeps it.
struct SpriteState {
    static void Describe(Fields<SpriteState>& fields);
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };
ENGINE_ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);

class Selectable;

/// Where the arrows lead from a widget. Explicit uses the four links as they stand; the others look for the nearest
/// interactable widget that way.
struct Navigation {
    static void Describe(Fields<Navigation>& fields);
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

enum class SelectionTransition { None, ColorTint, SpriteSwap };
ENGINE_ENUM(SelectionTransition, None, ColorTint, SpriteSwap);

/// The base of the widgets that the pointer and navigation select. Its look follows its state; it is interactable
/// when its own flag is set and every canvas group above allows it.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// The enabled selectables, in the order of their enabling.
    static const std::vector<Ref<Selectable>>& AllSelectables();

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and those of the canvas groups above.
    bool IsInteractable() const;

    SelectionTransition Transition() const { return m_Transition; }
    void SetTransition(SelectionTransition transition) { m_Transition = transition; }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return m_SpriteState; }
    void SetSprites(const SpriteState& sprites) { m_SpriteState = sprites; }
    Ref<Graphic> TargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic) { m_TargetGraphic = graphic; }
    const Navigation& GetNavigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }

    Ref<Selectable> FindSelectable(Vector3 worldDirection) const;
    /// Where navigation leads in that direction from here, or none.
    Ref<Selectable> FindSelectableOn(MoveDirection direction) const;

    /// Makes it the current event system's selection.
    void Select();
    SelectionState CurrentState() const;
    bool IsPointerInside() const { return m_IsPointerInside; }
    bool IsPointerDown() const { return m_IsPointerDown; }
    bool HasSelection() const { return m_HasSelection; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Shows the look of a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void RefreshState(bool instant = false);

private:
    bool m_Interactable = true;
    SelectionTransition m_Transition = SelectionTransition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Ref<Graphic> m_TargetGraphic;
    Navigation m_Navigation;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
    bool m_WasInteractable = true;
    Ref<Sprite> m_OwnSprite;
};

}  // namespace Engine
