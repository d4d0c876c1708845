/*
 * Declares the parts for expanding, colouring, freezing and splitting canvas layouts. A section
 * joins a toggle to an expandable element, which reports its progress through events. The layout
 * finalizer and the split group work independently of the section and follow the layout passes
 * instead.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/canvas/Layout.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

namespace Engine {
class CanvasImage;
}

namespace TavixStudios::TavixUI {

namespace Utilities {
class CanvasElementEvents;
class SpriteSwapper;
}  // namespace Utilities
class TXUIImage;
class TXUIToggleButton;

class TXUILayoutElement : public Engine::LayoutElement {
public:
    TXUILayoutElement() = default;

protected:
    // Lets a subclass that needs per-frame calls ask for them; the default constructor leaves them
    // out.
    explicit TXUILayoutElement(Updated updated) : LayoutElement(updated) {}
};

/// A layout element that opens and closes by tweening its preferred size; it can measure its opened size from
/// its content.
class TXUIExpandableLayoutElement final : public TXUILayoutElement {
public:
    static void Describe(Engine::Fields<TXUIExpandableLayoutElement>& fields);
    // Compared with the device's memory in megabytes in Awake; only values below it drop the
    // animations.
    static constexpr int RAM_THRESHOLD_FOR_ANIMATIONS = 1024;
    // Needed for LateUpdate, which finishes a close after a layout pass.
    TXUIExpandableLayoutElement() : TXUILayoutElement(Updated{}) {}

    void Open();
    void Close();
    // Call this after the content of an open element changes, so that a measured size is taken
    // again and applied.
    void UpdateConstraints();
    float OpenedHeight() const { return m_OpenedHeight; }
    void SetOpenedHeight(float height);
    bool IsOpen() const;
    bool IsClosed() const;
    static Engine::Vector2 GetMaxPreferredSize(const std::vector<Engine::Ref<Engine::CanvasRect>>& rects,
                                               const Engine::Ref<Engine::CanvasRect>& root);

    // Raised at the very start of Open, before the toggled objects are active or any size is
    // measured.
    Engine::Event<> OpenStarted;
    Engine::Event<> Opened;
    // Can be raised more than once for one close, since a later layout pass completes the close
    // again.
    Engine::Event<> Closed;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Step(float t);
    void CompleteClose();
    // Only sets a flag, which leaves the actual work to LateUpdate.
    void OnLayoutCompleted() { m_WasLayoutRebuilt = true; }

    // When set, the measured content width replaces m_OpenedWidth; the height flag does the same
    // for m_OpenedHeight.
    bool m_MatchContentWidth = false;
    bool m_MatchContentHeight = false;
    Engine::Ease m_CloseEaseType = Engine::Ease::InQuad;
    float m_CloseDuration = 0.25f;
    float m_ClosedHeight = 0;
    // The same as the opened width by default, so only the height changes unless one of them is
    // set.
    float m_ClosedWidth = 300;
    Engine::Ease m_OpenEaseType = Engine::Ease::OutQuad;
    float m_OpenDuration = 0.25f;
    float m_OpenedWidth = 300;
    float m_OpenedHeight = 300;
    // Active from the start of Open until the close is complete; empty entries are skipped.
    std::vector<Engine::Ref<Engine::GameObject>> m_ToggleObjects;
    Engine::Ref<Utilities::CanvasElementEvents> m_CanvasElementEvents;
    bool m_WasLayoutRebuilt = false;
    Engine::Tween m_Tween;
};

/// Colours the images of a section's overlay.
class TXUIExpandableSectionOverlay final : public Engine::Component, public ITXUIStylable {
public:
    TXUIExpandableSectionOverlay() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUIExpandableSectionOverlay>& fields);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;
    Engine::Color Color() const { return m_Color; }
    void SetColor(Engine::Color color);

private:
    std::vector<Engine::Ref<TXUIImage>> m_Images;
    Engine::Ref<Styles::TXUIStyleResource> m_Style;
    Engine::Color m_Color = Engine::Color::White;
};

namespace Layouts {

/// Switches layout components off once a layout pass has completed, so that they stop working.
class LayoutFinalizer final : public Engine::Component {
public:
    // The values are powers of two, so a mask can combine them by adding.
    enum class eComponentMask : std::int32_t {
        AspectRatioFitter = 1,
        CanvasScalar = 2,
        ContentSizeFitter = 4,
        LayoutElement = 8,
        LayoutGroup = 16,
        // All 31 lower bits are set, so this mask contains every flag above.
        Default = 2147483647
    };
    friend ENGINE_ENUM(eComponentMask, AspectRatioFitter, CanvasScalar, ContentSizeFitter, LayoutElement, LayoutGroup,
                       Default);

    LayoutFinalizer() : Component(Passive{}) {}
    static void Describe(Engine::Fields<LayoutFinalizer>& fields);
    void FinalizeLayout();
    // The whole flag must be present in the mask: 12 contains 8 but not 16.
    static bool IsFlagSet(eComponentMask mask, eComponentMask flag) {
        return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
    }
    template <class T>
    static void SetBehavioursEnabled(const Engine::Ref<Engine::GameObject>& root, bool isEnabled, bool includeChildren,
                                     bool includeSelf);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    eComponentMask m_ComponentsMask = eComponentMask::Default;
    // Together with m_IncludeSelf this limits the work to the finalizer's own object by default.
    bool m_IncludeChildren = false;
    bool m_IncludeSelf = true;
    Engine::Ref<Utilities::CanvasElementEvents> m_CanvasElementEvents;
};

/// A row split between an image of fixed aspect and the rest of the width.
class SplitLayoutGroup final : public Engine::HorizontalLayoutGroup {
public:
    static void Describe(Engine::Fields<SplitLayoutGroup>& fields);
    static float GetNativeImageInverseAspectRatio(const Engine::Ref<Engine::CanvasImage>& image, float defaultRatio);
    void RecalculateContainerSize();
    void UpdateTransformSizes();
    static int GetActiveChildrenCount(const std::vector<Engine::Ref<Engine::CanvasRect>>& children);
    float WidthRatio() const { return m_WidthRatio; }

    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void Awake() override;

    Engine::Ref<Engine::CanvasImage> m_Image;
    // Supplies the width that is split; without it RecalculateContainerSize does nothing.
    Engine::Ref<Engine::CanvasRect> m_ParentRectTransform;
    Engine::Ref<Engine::CanvasRect> m_LeftTransform;
    Engine::Ref<Engine::CanvasRect> m_RightTransform;
    std::vector<Engine::Ref<Engine::CanvasRect>> m_LeftChildren;
    std::vector<Engine::Ref<Engine::CanvasRect>> m_RightChildren;
    // The image's share of the width after the spacing is taken off. UpdateTransformSizes rewrites
    // it when one side has no active child.
    float m_WidthRatio = 0.75f;
    float m_DefaultInverseRatio = 1;
    Engine::Ref<Engine::LayoutElement> m_LayoutElement;
    // Both sizes are filled by RecalculateContainerSize and read by UpdateTransformSizes, and they
    // have the same height.
    Engine::Vector2 m_ImageSize{0.0f};
    Engine::Vector2 m_RemainderSize{0.0f};
    // Height over width, the inverse of the usual aspect ratio.
    float m_ImageAspectRatio = 1;
};

}  // namespace Layouts

/// Opens and closes an expandable element with a toggle button.
class TXUIExpandableSection : public Engine::Component {
public:
    TXUIExpandableSection() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUIExpandableSection>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // An override replaces both the indicator step and the opening or closing, unless it calls
    // this one.
    virtual void OnToggleValueChanged(bool isOn);

    Engine::Ref<TXUIExpandableLayoutElement> m_Expandable;
    Engine::Ref<TXUIExpandableSectionOverlay> m_ContentOverlay;
    Engine::Ref<TXUIToggleButton> m_Toggle;
    Engine::Ref<Utilities::SpriteSwapper> m_StateIndicator;
};

// Searching the children includes inactive ones, so content shown later is affected too.
// Components on the root are passed over when includeSelf is false; with includeChildren also
// false, nothing is changed.
template <class T>
void Layouts::LayoutFinalizer::SetBehavioursEnabled(const Engine::Ref<Engine::GameObject>& root, bool isEnabled,
                                                    bool includeChildren, bool includeSelf) {
    if (!root) return;
    const std::vector<Engine::Ref<T>> found =
        includeChildren ? root->GetComponentsInChildren<T>(Engine::Search::IncludeInactive) : root->GetComponents<T>();
    for (const Engine::Ref<T>& component : found) {
        if (component && (includeSelf || component->GetGameObject() != root)) component->SetEnabled(isEnabled);
    }
}

}  // namespace TavixStudios::TavixUI
