/*
 * Implements layout parts that change or freeze the size of canvas content. A toggle drives a
 * section, which opens or closes an expandable element; that element tweens its preferred size and
 * lets the layout system do the rest. The finalizer listens for a completed layout pass and then
 * disables the chosen layout components, while the split group divides a row's width between an
 * image and its neighbour. The expandable element and the finalizer both rely on
 * CanvasElementEvents to learn that a pass has ended.
 */
#include "ui/flow/toolkit/TXUIExpandableLayoutElement.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIInitializer.h"
#include "ui/flow/toolkit/TXUIToggle.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Layouts::LayoutFinalizer;
using Layouts::SplitLayoutGroup;
using Styles::TXUIStyleResource;
using Utilities::CanvasElementEvents;

ENGINE_CLASS(TXUILayoutElement, LayoutElement);
ENGINE_CLASS(TXUIExpandableLayoutElement, TXUILayoutElement);
ENGINE_CLASS(TXUIExpandableSectionOverlay, Component);
ENGINE_CLASS(TXUIExpandableSection, Component);
ENGINE_CLASS(LayoutFinalizer, Component);
ENGINE_CLASS(SplitLayoutGroup, HorizontalLayoutGroup);

// ---- expandable element

void TXUIExpandableLayoutElement::Describe(Fields<TXUIExpandableLayoutElement>& fields) {
    fields.Optional("m_MatchContentWidth", &TXUIExpandableLayoutElement::m_MatchContentWidth);
    fields.Optional("m_MatchContentHeight", &TXUIExpandableLayoutElement::m_MatchContentHeight);
    fields.Optional("m_CloseEaseType", &TXUIExpandableLayoutElement::m_CloseEaseType);
    fields.Optional("m_CloseDuration", &TXUIExpandableLayoutElement::m_CloseDuration);
    fields.Optional("m_ClosedHeight", &TXUIExpandableLayoutElement::m_ClosedHeight);
    fields.Optional("m_ClosedWidth", &TXUIExpandableLayoutElement::m_ClosedWidth);
    fields.Optional("m_OpenEaseType", &TXUIExpandableLayoutElement::m_OpenEaseType);
    fields.Optional("m_OpenDuration", &TXUIExpandableLayoutElement::m_OpenDuration);
    fields.Optional("m_OpenedWidth", &TXUIExpandableLayoutElement::m_OpenedWidth);
    fields.Optional("m_OpenedHeight", &TXUIExpandableLayoutElement::m_OpenedHeight);
    fields.Optional("m_ToggleObjects", &TXUIExpandableLayoutElement::m_ToggleObjects);
}

void TXUIExpandableLayoutElement::Awake() {
    m_CanvasElementEvents = GetComponent<CanvasElementEvents>();
    // Devices below the threshold get zero durations in place of the configured ones: 1023 MB
    // drops the animation times, 1024 MB keeps them.
    if (SystemInfo::MemoryMegabytes() < RAM_THRESHOLD_FOR_ANIMATIONS) m_OpenDuration = m_CloseDuration = 0;
}

void TXUIExpandableLayoutElement::OnEnable() {
    TXUILayoutElement::OnEnable();
    // The events component is optional here. Without it the tween still works, but LateUpdate has
    // nothing to react to.
    if (m_CanvasElementEvents)
        m_CanvasElementEvents->LayoutCompleted.Add(this, &TXUIExpandableLayoutElement::OnLayoutCompleted);
}

void TXUIExpandableLayoutElement::OnDisable() {
    TXUILayoutElement::OnDisable();
    if (m_CanvasElementEvents) m_CanvasElementEvents->LayoutCompleted.RemoveAll(this);
}

// Handles a finished layout pass later in the frame instead of inside the layout callback. For a
// closed element it repeats CompleteClose, so Closed can be raised again after a further rebuild
// and its listeners must bear that.
void TXUIExpandableLayoutElement::LateUpdate() {
    if (!m_WasLayoutRebuilt) return;
    m_WasLayoutRebuilt = false;
    if (IsClosed()) CompleteClose();
}

// Compares with the exact end value, so a half-open element is not open: with heights 0 and 300, a
// preferred height of 150 is neither open nor closed. An opened height of 0 does not count as
// open.
bool TXUIExpandableLayoutElement::IsOpen() const {
    return PreferredHeight() > 0 && PreferredHeight() == m_OpenedHeight;
}

// A preferred height of -1 means that none is set, as UpdateConstraints leaves it, and counts as
// closed.
bool TXUIExpandableLayoutElement::IsClosed() const {
    return PreferredHeight() == -1 || PreferredHeight() == m_ClosedHeight;
}

void TXUIExpandableLayoutElement::Open() {
    OpenStarted.Raise();
    // The objects must be active before UpdateConstraints, which measures active children only;
    // content switched on afterwards would be missing from the opened size.
    for (const Ref<GameObject>& object : m_ToggleObjects) {
        if (object) object->SetActive(true);
    }
    UpdateConstraints();
    // Both directions write the same preferred size, so a tween still running is stopped before
    // the next one starts.
    m_Tween.Kill(false);
    m_Tween = Tweens::Value(0, 1, m_OpenDuration, {this, &TXUIExpandableLayoutElement::Step})
                  .SetEase(m_OpenEaseType)
                  .SetId(this)
                  .OnComplete({this, [this] { Opened.Raise(); }});
}

// Plays the same steps as Open, from 1 down to 0. The toggled objects stay active until
// CompleteClose, so the content remains visible while it shrinks.
void TXUIExpandableLayoutElement::Close() {
    m_Tween.Kill(false);
    m_Tween = Tweens::Value(1, 0, m_CloseDuration, {this, &TXUIExpandableLayoutElement::Step})
                  .SetEase(m_CloseEaseType)
                  .SetId(this)
                  .OnComplete({this, &TXUIExpandableLayoutElement::CompleteClose});
}

// Maps the tween's progress onto both sizes. With heights 0 and 300, 0.5 gives 150; with both
// widths at 300 the width stays put. The clamp keeps an ease that overshoots from passing either
// end.
void TXUIExpandableLayoutElement::Step(float t) {
    t = Mathf::Clamp01(t);
    SetPreferredHeight(m_ClosedHeight + (m_OpenedHeight - m_ClosedHeight) * t);
    SetPreferredWidth(m_ClosedWidth + (m_OpenedWidth - m_ClosedWidth) * t);
}

// Reached when the closing tween ends, and from LateUpdate after a layout pass on a closed
// element.
void TXUIExpandableLayoutElement::CompleteClose() {
    for (const Ref<GameObject>& object : m_ToggleObjects) {
        if (object) object->SetActive(false);
    }
    // Clears the current selection whatever it is, so that no object just hidden stays selected.
    TXUIEventSystem::SetSelectedGameObject(nullptr);
    Closed.Raise();
}

void TXUIExpandableLayoutElement::SetOpenedHeight(float height) {
    m_OpenedHeight = height;
    UpdateConstraints();
}

// Measures the content if asked to, clamps all four sizes and puts an open element back at its
// opened size. An element that was not open keeps a preferred height of -1 until the next tween
// step.
void TXUIExpandableLayoutElement::UpdateConstraints() {
    // Must be read before the next line, which overwrites the height that IsOpen compares.
    const bool wasOpen = IsOpen();
    // Unsets the element's own height, so that the old value does not take part in the
    // measurement.
    SetPreferredHeight(-1);
    if (m_MatchContentWidth || m_MatchContentHeight) {
        std::vector<Ref<CanvasRect>> rects = GetComponentsInChildren<CanvasRect>(Search::ActiveOnly);
        const Vector2 size = GetMaxPreferredSize(rects, GetComponent<CanvasRect>());
        if (m_MatchContentWidth) m_OpenedWidth = size.x;
        if (m_MatchContentHeight) m_OpenedHeight = size.y;
    }
    // Negative sizes become 0. This also keeps the closed height distinct from the -1 that stands
    // for no height.
    m_ClosedWidth = std::max(m_ClosedWidth, 0.0f);
    m_ClosedHeight = std::max(m_ClosedHeight, 0.0f);
    m_OpenedHeight = std::max(m_OpenedHeight, 0.0f);
    m_OpenedWidth = std::max(m_OpenedWidth, 0.0f);
    if (wasOpen) {
        SetPreferredHeight(m_OpenedHeight);
        SetPreferredWidth(m_OpenedWidth);
    }
}

// Takes the largest width and the largest height separately, not a sum: rects of 200 by 50 and 120
// by 80 give 200 by 80. An empty list gives 0 by 0.
Vector2 TXUIExpandableLayoutElement::GetMaxPreferredSize(const std::vector<Ref<CanvasRect>>& rects,
                                                         const Ref<CanvasRect>& root) {
    // The preferred sizes read below are only current after this rebuild.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    Vector2 size(0.0f);
    for (const Ref<CanvasRect>& rect : rects) {
        if (!rect) continue;
        size.x = std::max(size.x, LayoutUtility::GetPreferredSize(rect, 0));
        size.y = std::max(size.y, LayoutUtility::GetPreferredSize(rect, 1));
    }
    return size;
}

// ---- section

void TXUIExpandableSectionOverlay::Describe(Fields<TXUIExpandableSectionOverlay>& fields) {
    fields.Optional("m_Images", &TXUIExpandableSectionOverlay::m_Images);
    fields.Optional("m_Style", &TXUIExpandableSectionOverlay::m_Style);
    fields.Optional("m_Color", &TXUIExpandableSectionOverlay::m_Color);
}

// A null style is ignored, so the former style and colour stay.
void TXUIExpandableSectionOverlay::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    m_Style = style;
    SetColor(style->BackgroundColor());
}

void TXUIExpandableSectionOverlay::SetColor(Engine::Color color) {
    m_Color = color;
    for (const Ref<TXUIImage>& image : m_Images) {
        if (image) image->SetColor(color);
    }
}

void TXUIExpandableSection::Describe(Fields<TXUIExpandableSection>& fields) {
    fields.Optional("m_Expandable", &TXUIExpandableSection::m_Expandable);
    fields.Optional("m_ContentOverlay", &TXUIExpandableSection::m_ContentOverlay);
    fields.Optional("m_Toggle", &TXUIExpandableSection::m_Toggle);
    fields.Optional("m_StateIndicator", &TXUIExpandableSection::m_StateIndicator);
}

void TXUIExpandableSection::OnEnable() {
    // The qualified name picks the event declared in the Toggle base, even if the button class has
    // a member of the same name. OnDisable must name the same one.
    if (m_Toggle) m_Toggle->Toggle::ValueChanged.Add(this, &TXUIExpandableSection::OnToggleValueChanged);
}

void TXUIExpandableSection::OnDisable() {
    if (m_Toggle) m_Toggle->Toggle::ValueChanged.RemoveAll(this);
}

void TXUIExpandableSection::OnToggleValueChanged(bool isOn) {
    // The indicator is only told to move on, not which state holds, so its starting picture has to
    // agree with the toggle's starting state.
    if (m_StateIndicator) m_StateIndicator->Next();
    if (!m_Expandable) return;
    isOn ? m_Expandable->Open() : m_Expandable->Close();
}

// ---- finalizer

void LayoutFinalizer::Describe(Fields<LayoutFinalizer>& fields) {
    fields.Optional("m_ComponentsMask", &LayoutFinalizer::m_ComponentsMask);
    fields.Optional("m_IncludeChildren", &LayoutFinalizer::m_IncludeChildren);
    fields.Optional("m_IncludeSelf", &LayoutFinalizer::m_IncludeSelf);
}

void LayoutFinalizer::Awake() {
    // Adds the events component when the object has none, since the finalizer depends on its
    // signal.
    m_CanvasElementEvents = GetGameObject()->GetOrAddComponent<CanvasElementEvents>();
}

void LayoutFinalizer::OnEnable() {
    if (m_CanvasElementEvents) m_CanvasElementEvents->LayoutCompleted.Add(this, &LayoutFinalizer::FinalizeLayout);
}

void LayoutFinalizer::OnDisable() {
    if (m_CanvasElementEvents) m_CanvasElementEvents->LayoutCompleted.RemoveAll(this);
}

// Runs after each completed pass while enabled, and only ever switches components off. A mask of
// 12, for example, is 4 + 8 and disables content size fitters and layout elements.
void LayoutFinalizer::FinalizeLayout() {
    const Ref<GameObject> root = GetGameObject();
    if (IsFlagSet(m_ComponentsMask, eComponentMask::AspectRatioFitter))
        SetBehavioursEnabled<AspectRatioFitter>(root, false, m_IncludeChildren, m_IncludeSelf);
    if (IsFlagSet(m_ComponentsMask, eComponentMask::ContentSizeFitter))
        SetBehavioursEnabled<ContentSizeFitter>(root, false, m_IncludeChildren, m_IncludeSelf);
    if (IsFlagSet(m_ComponentsMask, eComponentMask::LayoutElement))
        SetBehavioursEnabled<LayoutElement>(root, false, m_IncludeChildren, m_IncludeSelf);
    if (IsFlagSet(m_ComponentsMask, eComponentMask::LayoutGroup))
        SetBehavioursEnabled<LayoutGroup>(root, false, m_IncludeChildren, m_IncludeSelf);
}

// ---- split group

void SplitLayoutGroup::Describe(Fields<SplitLayoutGroup>& fields) {
    fields.Optional("m_Image", &SplitLayoutGroup::m_Image);
    fields.Optional("m_ParentRectTransform", &SplitLayoutGroup::m_ParentRectTransform);
    fields.Optional("m_LeftTransform", &SplitLayoutGroup::m_LeftTransform);
    fields.Optional("m_RightTransform", &SplitLayoutGroup::m_RightTransform);
    fields.Optional("m_LeftChildren", &SplitLayoutGroup::m_LeftChildren);
    fields.Optional("m_RightChildren", &SplitLayoutGroup::m_RightChildren);
    fields.Optional("m_WidthRatio", &SplitLayoutGroup::m_WidthRatio);
    fields.Optional("m_DefaultInverseRatio", &SplitLayoutGroup::m_DefaultInverseRatio);
}

// Returns height over width, so 400 by 300 gives 0.75. The default stands in for a missing image
// or sprite and for a width of 0, which would otherwise be a divisor.
float SplitLayoutGroup::GetNativeImageInverseAspectRatio(const Ref<CanvasImage>& image, float defaultRatio) {
    if (!image || !image->GetSprite()) return defaultRatio;
    const Rect rect = image->GetSprite()->GetRect();
    return rect.width > 0 ? rect.height / rect.width : defaultRatio;
}

void SplitLayoutGroup::Awake() {
    // Read once, so a sprite with other proportions set later does not change the split.
    m_ImageAspectRatio = GetNativeImageInverseAspectRatio(m_Image, m_DefaultInverseRatio);
    m_LayoutElement = GetComponent<LayoutElement>();
    if (const Ref<CanvasRect> rect = GetRect()) rect->SizeChanged.Add(this, [this] { RecalculateContainerSize(); });
}

// The gap comes off first and the ratio applies to what is left. With width 820, spacing 20, ratio
// 0.75 and image proportion 0.5, the image gets 600 by 300 and the remainder 200 by 300. Without a
// parent the last sizes stay.
void SplitLayoutGroup::RecalculateContainerSize() {
    if (!m_ParentRectTransform) return;
    const float width = m_ParentRectTransform->Size().x, spacing = Spacing();
    const float image = (width - spacing) * m_WidthRatio;
    m_ImageSize = {image, image * m_ImageAspectRatio};
    m_RemainderSize = {width - spacing - image, image * m_ImageAspectRatio};
}

void SplitLayoutGroup::CalculateLayoutInputVertical() {
    // The height follows from the width, so the sizes are refreshed and handed to the layout
    // element before the base calculates.
    RecalculateContainerSize();
    if (m_LayoutElement) m_LayoutElement->SetPreferredHeight(m_ImageSize.y);
    HorizontalLayoutGroup::CalculateLayoutInputVertical();
}

void SplitLayoutGroup::SetLayoutHorizontal() {
    HorizontalLayoutGroup::SetLayoutHorizontal();
    // Comes after the base call, so the split sizes are the last ones written.
    UpdateTransformSizes();
}

void SplitLayoutGroup::SetLayoutVertical() {
    HorizontalLayoutGroup::SetLayoutVertical();
    UpdateTransformSizes();
}

// A null entry counts as inactive, so a list with an empty slot takes the path for partly hidden
// children in UpdateTransformSizes.
int SplitLayoutGroup::GetActiveChildrenCount(const std::vector<Ref<CanvasRect>>& children) {
    return static_cast<int>(std::ranges::count_if(
        children, [](const Ref<CanvasRect>& rect) { return rect && rect->GetGameObject()->IsActiveInHierarchy(); }));
}

// Uses the sizes from RecalculateContainerSize while every listed child is active, and works them
// out anew once one is hidden.
void SplitLayoutGroup::UpdateTransformSizes() {
    const int left = GetActiveChildrenCount(m_LeftChildren), right = GetActiveChildrenCount(m_RightChildren);
    Vector2 leftSize = m_ImageSize, rightSize = m_RemainderSize;
    if (left != static_cast<int>(m_LeftChildren.size()) || right != static_cast<int>(m_RightChildren.size())) {
        // A side whose list is empty has no share to give: the ratio then stays as it was.
        if (left == 0 && !m_RightChildren.empty()) {
            // With two right children, both active, this is 2 / 4 = 0.5. The ratio is stored in
            // the field, where later size calculations read it.
            m_WidthRatio =
                static_cast<float>(right) / static_cast<float>(m_RightChildren.size() * m_RightChildren.size());
        } else if (right == 0 && left != 0 && !m_LeftChildren.empty()) {
            m_WidthRatio = static_cast<float>(left) / static_cast<float>(m_LeftChildren.size() * m_LeftChildren.size());
        }
        const float width = m_ParentRectTransform ? m_ParentRectTransform->Size().x : 0.0f, spacing = Spacing();
        // The ratio still sets the height when one side takes the full width: width 820, spacing
        // 20, ratio 0.5 and proportion 0.5 give 200.
        const float height = (width - spacing) * m_WidthRatio * m_ImageAspectRatio;
        if (left != 0 && right != 0) {
            leftSize = {(width - spacing) * m_WidthRatio, height};
            rightSize = {width - spacing - leftSize.x, height};
        } else if (left != 0) {
            // With a single side showing there is no gap to leave, so it gets the width without
            // the spacing taken off.
            leftSize = {width, height};
            rightSize = {0, height};
        } else if (right != 0) {
            leftSize = {0, height};
            rightSize = {width, height};
        } else {
            leftSize = {0, height};
            rightSize = {0, height};
        }
    }
    TavixStudios::TavixUI::Layouts::Extensions::RectTransformExtensions::SetSize(m_LeftTransform, leftSize);
    TavixStudios::TavixUI::Layouts::Extensions::RectTransformExtensions::SetSize(m_RightTransform, rightSize);
}

}  // namespace TavixStudios::TavixUI
