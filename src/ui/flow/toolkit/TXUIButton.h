/*
 * Declares the event interface that widgets share and the button built on it. Listeners subscribe
 * through ITXUIButton without knowing the widget's type, while input reaches TXUIButton through
 * the overridden handlers. The background's colours are kept by the Button base and the label's in
 * m_TextColors.
 */
#pragma once

#include "engine/canvas/Controls.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

namespace TavixStudios::TavixUI {

class TXUIText;

/// What buttons and toggles raise for their effects: each event carries the widget.
class ITXUIButton {
public:
    // Besides allowing deletion through the interface, this makes the type polymorphic, which the
    // dynamic_cast to Component in TXUIAutoScroller needs.
    virtual ~ITXUIButton() = default;
    Engine::Event<ITXUIButton&> Deselected;
    Engine::Event<ITXUIButton&> Pressed;
    Engine::Event<ITXUIButton&> Released;
    Engine::Event<ITXUIButton&> Selected;
};

/// The toolkit's button: it tells a tap from a drag, colours its label too, and raises the four events only while
/// it is interactable.
class TXUIButton : public Engine::Button, public ITXUIButton {
public:
    static void Describe(Engine::Fields<TXUIButton>& fields);

    // Not const, because the first call resolves the mask and stores it.
    Styles::TXUIStyleResource::eStyleMask ActiveStyleMask();
    Engine::Ref<TXUIText> Text() const { return m_Text; }
    bool GetInteractable() const { return Interactable(); }
    void SetInteractable(bool value);
    Engine::ColorBlock BackgroundColors() const { return Colors(); }
    void SetBackgroundColors(const Engine::ColorBlock& colors) { SetColors(colors); }
    const Engine::ColorBlock& ForegroundColors() const { return m_TextColors; }
    void SetForegroundColors(const Engine::ColorBlock& colors);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    void ApplyColors(Engine::SelectionState state);
    bool IsTap() const;
    void ClearSelection();

    Styles::TXUIStyleResource::eStyleMask m_DefaultStyleMask = Styles::TXUIStyleResource::eStyleMask::Default;
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    Engine::Ref<TXUIText> m_Text;
    bool m_IsTextStyled = true;
    Styles::TXUIStyleResource::eStyleMask m_ActiveStyleMask = Styles::TXUIStyleResource::eStyleMask::Default;
    // Tells the click handler that pointer up has already raised Released for this press.
    bool m_DidPointerUpHandleReleasedAction = false;
    // Also true after a selection or a submit, wherever the pointer is; pointer exit and
    // deselection clear it.
    bool m_IsPointerInside = false;
    // While this is false, m_ActiveStyleMask still holds its initial value and not the resolved
    // mask.
    bool m_IsStyleMaskInitialized = false;
    Engine::ColorBlock m_TextColors;
    Engine::Vector2 m_PointerDownPosition{0.0f};
    Engine::Vector2 m_PointerUpPosition{0.0f};
};

}  // namespace TavixStudios::TavixUI
