#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/canvas/Layout.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

class CanvasElementEvents;
class SpriteSwapper;
class TXUIImage;
class TXUIToggleButton;

class TXUILayoutElement : public Engine::LayoutElement {
public:
    TXUILayoutElement() = default;

protected:
    explicit TXUILayoutElement(Updated updated) : LayoutElement(updated) {}
};

/// A layout element that opens and closes by tweening its preferred size; it can measure its opened size from
/// its content.
class TXUIExpandableLayoutElement final : public TXUILayoutElement {
public:
    static void Describe(Engine::Fields<TXUIExpandableLayoutElement>& fields);
    static constexpr int RAM_THRESHOLD_FOR_ANIMATIONS = 1024;
    TXUIExpandableLayoutElement() : TXUILayoutElement(Updated{}) {}

    void Open();
    void Close();
    void UpdateConstraints();
    bool IsOpen() const;
    bool IsClosed() const;
    static Engine::Vector2 GetMaxPreferredSize(const std::vector<Engine::Ref<Engine::CanvasRect>>& rects,
                                               const Engine::Ref<Engine::CanvasRect>& root);

    Engine::Event<> OpenStarted;
    Engine::Event<> Opened;
    Engine::Event<> Closed;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Step(float t);
    void CompleteClose();
    void OnLayoutCompleted() { m_WasLayoutRebuilt = true; }

    bool m_MatchContentWidth = false;
    bool m_MatchContentHeight = false;
    Engine::Ease m_CloseEaseType = Engine::Ease::InQuad;
    float m_CloseDuration = 0.25f;
    float m_ClosedHeight = 0;
    float m_ClosedWidth = 300;
    Engine::Ease m_OpenEaseType = Engine::Ease::OutQuad;
    float m_OpenDuration = 0.25f;
    float m_OpenedWidth = 300;
    float m_OpenedHeight = 300;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToggleObjects;
    Engine::Ref<CanvasElementEvents> m_CanvasElementEvents;
    bool m_WasLayoutRebuilt = false;
    Engine::Tween m_Tween;
};

/// Colours the images of a section's overlay.
class TXUIExpandableSectionOverlay final : public Engine::Component, public ITXUIStylable {
public:
    TXUIExpandableSectionOverlay() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUIExpandableSectionOverlay>& fields);
    void SetStyle(Engine::Ref<TXUIStyleResource> style) override;
    Engine::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Color color);

private:
    std::vector<Engine::Ref<TXUIImage>> m_Images;
    Engine::Ref<TXUIStyleResource> m_Style;
    Engine::Color m_Color = Engine::Color::White;
};

/// Opens and closes an expandable element with a toggle button.
class TXUIExpandableSection : public Engine::Component {
public:
    TXUIExpandableSection() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUIExpandableSection>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnToggleValueChanged(bool isOn);

    Engine::Ref<TXUIExpandableLayoutElement> m_Expandable;
    Engine::Ref<TXUIExpandableSectionOverlay> m_ContentOverlay;
    Engine::Ref<TXUIToggleButton> m_Toggle;
    Engine::Ref<SpriteSwapper> m_StateIndicator;
};
