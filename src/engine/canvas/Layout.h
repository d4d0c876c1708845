#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// What an element asks of the group that lays it out. -1 leaves a value to others; the largest priority that
/// gives a value wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// What sets the sizes and places of rectangles in a pass, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// The sizes that an element has for the layout, each -1 when unset.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement() : Component(Passive{}) {}
    static void Describe(Fields<LayoutElement>& fields);

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const override { return m_MinWidth; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_LayoutPriority; }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }

protected:
    /// For an element that needs the frame's updates.
    struct Updated {};
    explicit LayoutElement(Updated) {}
    void OnEnable() override;
    void OnDisable() override;
    void SetDirty();

private:
    void Set(float& field, float value);

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;
};

struct RectOffset {
    static void Describe(Fields<RectOffset>& fields);
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

/// Lays out the active children of its rectangle that do not ignore the layout. Each pass is virtual, so that a
/// group may add to it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    float MinWidth() const override { return m_Total[0].min; }
    float PreferredWidth() const override { return m_Total[0].preferred; }
    float FlexibleWidth() const override { return m_Total[0].flexible; }
    float MinHeight() const override { return m_Total[1].min; }
    float PreferredHeight() const override { return m_Total[1].preferred; }
    float FlexibleHeight() const override { return m_Total[1].flexible; }

    void CalculateLayoutInputHorizontal() override;
    /// Asks for a new pass in this frame.
    void SetDirty();

protected:
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    LayoutGroup() : Component(Passive{}) {}
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    Ref<CanvasRect> GetRect() const;
    /// Those children that take part, in order. Gathered by CalculateLayoutInputHorizontal.
    const std::vector<Ref<CanvasRect>>& RectChildren() const { return m_RectChildren; }
    void SetTotals(int axis, Totals totals) { m_Total[axis] = totals; }
    /// Where a child of that size starts on the axis, in a space of `required` inside the padding.
    float StartOffset(int axis, float required) const;
    /// Places a child with its top left corner at `position` from the group's top left, with that size.
    void SetChildAlongAxis(const Ref<CanvasRect>& child, int axis, float position, float size);
    void SetChildAlongAxis(const Ref<CanvasRect>& child, int axis, float position);

private:
    void OnSizeChanged() { SetDirty(); }

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<CanvasRect>> m_RectChildren;
    Totals m_Total[2];
};

/// Children in a row (horizontal) or a column, with `spacing` between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    bool ReverseArrangement() const { return m_ReverseArrangement; }

protected:
    explicit LinearLayoutGroup(bool isVertical) : m_IsVertical(isVertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    bool m_IsVertical;
    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ReverseArrangement = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
ENGINE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
enum class GridAxis { Horizontal, Vertical };
ENGINE_ENUM(GridAxis, Horizontal, Vertical);
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Cells of one size, filled along `startAxis` from `startCorner`.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& fields);

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    GridConstraint Constraint() const { return m_Constraint; }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraint(GridConstraint constraint, int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    /// An authored count below one lays out as one row or column.
    int LaidOutCount() const { return std::max(m_ConstraintCount, 1); }

    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    Vector2 m_CellSize{100.0f};
    Vector2 m_Spacing{0.0f};
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENGINE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rectangle from what the layout asks of it.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    ContentSizeFitter() : Component(Passive{}) {}
    static void Describe(Fields<ContentSizeFitter>& fields);
    void SetFit(FitMode horizontal, FitMode vertical);
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };
ENGINE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth);

/// Keeps width over height at `aspectRatio` by changing one of them.
class AspectRatioFitter final : public Component, public ILayoutController {
public:
    AspectRatioFitter() : Component(Passive{}) {}
    static void Describe(Fields<AspectRatioFitter>& fields);
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void OnEnable() override;

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1;
};

/// The sizes that the layout reads of a rectangle, from all its layout elements.
namespace LayoutUtility {
float GetMinSize(const Ref<CanvasRect>& rect, int axis);
float GetPreferredSize(const Ref<CanvasRect>& rect, int axis);
float GetFlexibleSize(const Ref<CanvasRect>& rect, int axis);
/// Whether a LayoutElement on it says to ignore the layout.
bool IgnoresLayout(const Ref<CanvasRect>& rect);
}  // namespace LayoutUtility

enum class LayoutStage { Prelayout, Layout, PostLayout, Completed };
ENGINE_ENUM(LayoutStage, Prelayout, Layout, PostLayout, Completed);

/// What asks the registry to be told of a rebuild pass: Rebuild for each stage, then LayoutComplete.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(LayoutStage stage) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

/// The registry of rectangles whose layout must be worked out again. What is marked is rebuilt once, before the
/// canvases are drawn, whether or not anything is drawn; a pass runs the horizontal axis and then the vertical one.
namespace LayoutRebuilder {
/// Marks the layout that contains the rectangle: the highest group above it that goes on lying out groups.
void MarkLayoutForRebuild(const Ref<CanvasRect>& rect);
/// Rebuilds under the rectangle at once.
void ForceRebuildLayoutImmediate(const Ref<CanvasRect>& rect);
/// Tells the element of the next pass, whether or not any layout is marked; once.
void RegisterForRebuild(const Ref<ICanvasElement>& element);
void UnregisterForRebuild(const Ref<ICanvasElement>& element);
/// Rebuilds what is marked. The frame loop calls it in its layout phase.
void RebuildPending();
bool IsRebuilding();
/// Each stage of a rebuild of marked layouts, as it begins.
Event<LayoutStage>& StageReached();
/// After each rebuilt root, with the root.
Event<Ref<CanvasRect>>& Completed();
}  // namespace LayoutRebuilder

}  // namespace Engine
