/*
 * Sizes and places canvas rectangles from what their contents ask for. A change marks the
 * outermost enclosing layout group as pending, and the frame loop's layout phase rebuilds the
 * pending roots. Each rebuild handles width completely before height: inputs are gathered from the
 * children up to the parents, then sizes are handed from the parents down. Groups read their
 * children through LayoutUtility, store their own totals with SetTotals and divide the space they
 * got by those totals, so the calculation for an axis must precede its layout. One shared
 * RebuildState holds the pending lists and the flag that tells whether a rebuild is running.
 */
#include "engine/canvas/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(LayoutElement, Component);
ENGINE_CLASS(LayoutGroup, Component);
ENGINE_CLASS(LinearLayoutGroup, LayoutGroup);
ENGINE_CLASS(HorizontalLayoutGroup, LinearLayoutGroup);
ENGINE_CLASS(VerticalLayoutGroup, LinearLayoutGroup);
ENGINE_CLASS(GridLayoutGroup, LayoutGroup);
ENGINE_CLASS(ContentSizeFitter, Component);
ENGINE_CLASS(AspectRatioFitter, Component);

// ---- layout elements

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Optional("ignoreLayout", &LayoutElement::m_IgnoreLayout);
    fields.Optional("minWidth", &LayoutElement::m_MinWidth);
    fields.Optional("minHeight", &LayoutElement::m_MinHeight);
    fields.Optional("preferredWidth", &LayoutElement::m_PreferredWidth);
    fields.Optional("preferredHeight", &LayoutElement::m_PreferredHeight);
    fields.Optional("flexibleWidth", &LayoutElement::m_FlexibleWidth);
    fields.Optional("flexibleHeight", &LayoutElement::m_FlexibleHeight);
    fields.Optional("layoutPriority", &LayoutElement::m_LayoutPriority);
}

void LayoutElement::OnEnable() {
    SetDirty();
}
void LayoutElement::OnDisable() {
    SetDirty();
}

// A change made before the component is awake marks nothing.
void LayoutElement::SetDirty() {
    if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetComponent<CanvasRect>());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_IgnoreLayout = ignore;
    SetDirty();
}

// Shared by the setters of sizes: storing an equal value returns early and so causes no rebuild.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

namespace LayoutUtility {
namespace {
using Getter = float (ILayoutElement::*)() const;

// Picks one value from all the layout elements on the rectangle. The highest priority wins, and
// among equals the largest value: 50 at priority 1 beats 200 at priority 0, while 50 and 80 both
// at priority 1 give 80. The fallback is returned when no element has a say; a null rectangle
// gives 0.
float Read(const Ref<CanvasRect>& rect, Getter getter, float fallback) {
    if (!rect) return 0;
    float result = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const Ref<ILayoutElement>& element : rect->GetComponents<ILayoutElement>()) {
        // Disabled components have no say. An element that is not a component at all is still
        // counted.
        if (const auto component = element.As<Component>(); component && !component->IsActiveAndEnabled()) continue;
        const float value = ((*element).*getter)();
        // A negative value means "not set", so the element is passed over and one of lower
        // priority can still decide.
        if (value < 0) continue;
        if (element->LayoutPriority() > priority) {
            priority = element->LayoutPriority();
            result = value;
        } else if (element->LayoutPriority() == priority) {
            result = std::max(result, value);
        }
    }
    return result;
}
}  // namespace

float GetMinSize(const Ref<CanvasRect>& rect, int axis) {
    return Read(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0);
}

float GetPreferredSize(const Ref<CanvasRect>& rect, int axis) {
    const float preferred =
        Read(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0);
    // The preferred size never falls below the minimum, which lets callers interpolate from one to
    // the other.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const Ref<CanvasRect>& rect, int axis) {
    return Read(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0);
}

// One enabled element that asks to be ignored is enough, whatever others on the same object say.
bool IgnoresLayout(const Ref<CanvasRect>& rect) {
    for (const Ref<LayoutElement>& element : rect->GetComponents<LayoutElement>()) {
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}
}  // namespace LayoutUtility

// ---- groups

void RectOffset::Describe(Fields<RectOffset>& fields) {
    fields.Optional("left", &RectOffset::left);
    fields.Optional("right", &RectOffset::right);
    fields.Optional("top", &RectOffset::top);
    fields.Optional("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Optional("padding", &LayoutGroup::m_Padding);
    fields.Optional("childAlignment", &LayoutGroup::m_ChildAlignment);
}

Ref<CanvasRect> LayoutGroup::GetRect() const {
    return GetComponent<CanvasRect>();
}

// The group listens to its own rectangle while enabled, because a new size changes the room its
// children share. OnDisable takes the handler off again.
void LayoutGroup::OnEnable() {
    if (const Ref<CanvasRect> rect = GetRect()) rect->SizeChanged.Add(this, &LayoutGroup::OnSizeChanged);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (const Ref<CanvasRect> rect = GetRect()) rect->SizeChanged.RemoveAll(this);
    SetDirty();
}

// Requests made during a rebuild are dropped, so that changes the pass itself causes do not queue
// the group again through this method.
void LayoutGroup::SetDirty() {
    if (IsAwake() && !LayoutRebuilder::IsRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(GetRect());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_ChildAlignment = alignment;
    SetDirty();
}

// Gathers the children that take part: active ones with a rectangle that do not opt out. The list
// is rebuilt only here and then serves both axes, so derived groups must call this before they
// calculate anything, and the horizontal calculation must come before the vertical one.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<CanvasRect> rect = child->GetComponent<CanvasRect>();
        if (!rect || !child->GetGameObject()->IsActiveInHierarchy() || LayoutUtility::IgnoresLayout(rect)) continue;
        m_RectChildren.push_back(rect);
    }
}

// Gives the distance from the leading edge to the content, where `required` is the content's size
// without padding. With 300 available, 100 required and 10 of padding on both sides the surplus is
// 180, so centred content starts at 10 + 90 = 100. The surplus is negative when the content is too
// large, and any alignment but the leading one then moves it back past the padding.
float LayoutGroup::StartOffset(int axis, float required) const {
    const Ref<CanvasRect> rect = GetRect();
    const float available = rect ? rect->Size()[axis] : 0.0f;
    const float withPadding = required + (axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float surplus = available - withPadding;
    // Along x the pivot of the alignment runs left to right; along y top to bottom.
    const float alignment = axis == 0 ? PivotOf(m_ChildAlignment).x : 1.0f - PivotOf(m_ChildAlignment).y;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * alignment;
}

// Sets the child's size and its distance from the group's left or top edge along one axis. Whole
// vectors are read and written back, so the values of the other axis stay as they were.
void LayoutGroup::SetChildAlongAxis(const Ref<CanvasRect>& child, int axis, float position, float size) {
    if (!child) return;
    // Anchored at the group's top left, so that positions run rightwards and downwards.
    Vector2 anchorMin = child->AnchorMin(), anchorMax = child->AnchorMax(), sizeDelta = child->SizeDelta();
    Vector2 anchored = child->AnchoredPosition();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // Both anchors coincide on this axis, so the size delta is the size itself.
    sizeDelta[axis] = size;
    const float pivot = child->Pivot()[axis];
    // The anchored position is that of the pivot, and y runs upwards from the top anchor. A child
    // 40 high, placed 20 down with its pivot at 0.5, gets -20 - 20 = -40.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child->SetAnchorMin(anchorMin);
    child->SetAnchorMax(anchorMax);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(anchored);
}

// Keeps the child's present size. It has to be passed on all the same, because moving the anchors
// together would change the size a stretched child gets from its size delta.
void LayoutGroup::SetChildAlongAxis(const Ref<CanvasRect>& child, int axis, float position) {
    if (child) SetChildAlongAxis(child, axis, position, child->Size()[axis]);
}

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Optional("spacing", &LinearLayoutGroup::m_Spacing);
    fields.Optional("childForceExpandWidth", &LinearLayoutGroup::m_ChildForceExpandWidth);
    fields.Optional("childForceExpandHeight", &LinearLayoutGroup::m_ChildForceExpandHeight);
    fields.Optional("childControlWidth", &LinearLayoutGroup::m_ChildControlWidth);
    fields.Optional("childControlHeight", &LinearLayoutGroup::m_ChildControlHeight);
    fields.Optional("reverseArrangement", &LinearLayoutGroup::m_ReverseArrangement);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void LinearLayoutGroup::SetChildControl(bool width, bool height) {
    m_ChildControlWidth = width;
    m_ChildControlHeight = height;
    SetDirty();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    m_ChildForceExpandWidth = width;
    m_ChildForceExpandHeight = height;
    SetDirty();
}

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};

// What one child asks for along an axis. A child whose size the group does not control counts with
// its present size as both minimum and preferred, so it neither shrinks nor grows; forced
// expansion then only widens the slot it sits in.
ChildSizes SizesOf(const Ref<CanvasRect>& child, int axis, bool controls, bool forceExpand) {
    if (!controls) {
        const float size = child->Size()[axis];
        return {size, size, forceExpand ? 1.0f : 0.0f};
    }
    float flexible = LayoutUtility::GetFlexibleSize(child, axis);
    if (forceExpand) flexible = std::max(flexible, 1.0f);
    return {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis), flexible};
}
}  // namespace

// Adds up what the group itself asks for. Along its main axis the children's sizes and the
// spacings are summed; across it the largest child counts. Three children of 50 with spacing 10
// and padding 20 in total make 20 + 3 * 60 - 10 = 190 along the main axis and 70 across it.
void LinearLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool controls = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool expand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    // True for x in a horizontal group and for y in a vertical one.
    const bool alongMain = (axis == 1) == m_IsVertical;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto& children = RectChildren();
    for (const Ref<CanvasRect>& child : children) {
        const ChildSizes sizes = SizesOf(child, axis, controls, expand);
        if (alongMain) {
            totalMin += sizes.min + m_Spacing;
            totalPreferred += sizes.preferred + m_Spacing;
            totalFlexible += sizes.flexible;
        } else {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        }
    }
    // The loop added a spacing after each child, so the one after the last is taken off. Without
    // children there is none to take off, and the total stays the padding.
    if (alongMain && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetTotals(axis, {totalMin, std::max(totalPreferred, totalMin), totalFlexible});
}

// Hands out the group's size along one axis. It relies on the totals that CalcAlongAxis stored for
// the same axis earlier in the pass.
void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Ref<CanvasRect> rect = GetRect();
    if (!rect) return;
    const float size = rect->Size()[axis];
    const bool controls = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool expand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignment = axis == 0 ? PivotOf(ChildAlignment()).x : 1.0f - PivotOf(ChildAlignment()).y;
    const bool alongMain = (axis == 1) == m_IsVertical;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float leading = axis == 0 ? Padding().left : Padding().top;
    // Reversed in a copy, because the gathered list is used again for the other axis.
    std::vector<Ref<CanvasRect>> children = RectChildren();
    if (m_ReverseArrangement) std::ranges::reverse(children);

    // Across the main axis the children do not share the room: each one is sized and aligned by
    // itself within the padding.
    if (!alongMain) {
        const float inner = size - padding;
        for (const Ref<CanvasRect>& child : children) {
            const ChildSizes sizes = SizesOf(child, axis, controls, expand);
            const float childSize =
                std::clamp(inner, sizes.min, sizes.flexible > 0 ? inner : std::max(sizes.preferred, sizes.min));
            // A child the group does not control keeps its size and is only moved.
            const float shown = controls ? childSize : child->Size()[axis];
            SetChildAlongAxis(child, axis, leading + (inner - shown) * alignment, shown);
        }
        return;
    }

    const int index = axis;
    float position = leading;
    const float minTotal = index == 0 ? MinWidth() : MinHeight();
    const float preferredTotal = index == 0 ? PreferredWidth() : PreferredHeight();
    const float flexibleTotal = index == 0 ? FlexibleWidth() : FlexibleHeight();
    // Alignment matters only when room is left over and no child takes it. StartOffset adds the
    // padding itself, so it is taken out of the total here.
    if (flexibleTotal == 0 && preferredTotal < size) {
        position = StartOffset(axis, preferredTotal - padding);
    }
    float minToPreferred = 0;
    // How far the children get from minimum to preferred size: with totals of 100 and 200 and a
    // size of 150 each gets halfway. Below the minimum total the share is 0, so the children keep
    // their minimum and run over the edge. Equal totals are left out because they would divide by
    // zero.
    if (minTotal != preferredTotal) minToPreferred = Mathf::Clamp01((size - minTotal) / (preferredTotal - minTotal));
    float perFlexible = 0;
    // Room beyond the preferred total is split by flexible weight: a size of 300, a preferred
    // total of 200 and weights adding up to 2 give 50 for each unit of weight.
    if (size > preferredTotal && flexibleTotal > 0) perFlexible = (size - preferredTotal) / flexibleTotal;
    for (const Ref<CanvasRect>& child : children) {
        const ChildSizes sizes = SizesOf(child, axis, controls, expand);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred;
        childSize += sizes.flexible * perFlexible;
        if (controls) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            // The computed size is only a slot here. The child keeps its own size and is aligned
            // within the slot, and the next position still advances by the whole slot.
            const float shown = child->Size()[axis];
            SetChildAlongAxis(child, axis, position + (childSize - shown) * alignment, shown);
        }
        position += childSize + m_Spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Optional("startCorner", &GridLayoutGroup::m_StartCorner);
    fields.Optional("startAxis", &GridLayoutGroup::m_StartAxis);
    fields.Optional("cellSize", &GridLayoutGroup::m_CellSize);
    fields.Optional("spacing", &GridLayoutGroup::m_Spacing);
    fields.Optional("constraint", &GridLayoutGroup::m_Constraint);
    fields.Optional("constraintCount", &GridLayoutGroup::m_ConstraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    SetDirty();
}

// A count below one is stored as one.
void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    m_Constraint = constraint;
    m_ConstraintCount = std::max(count, 1);
    SetDirty();
}

// Works out the width from the number of columns. Seven children in three fixed rows need (7 + 2)
// / 3 = 3 columns. With neither count fixed, one column is the minimum, and the preferred number
// makes the grid roughly square: the root of 7 rounds up to 3.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int columns = 1, preferredColumns = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        columns = preferredColumns = LaidOutCount();
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        columns = preferredColumns = (count + LaidOutCount() - 1) / LaidOutCount();
    } else {
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // There is one spacing fewer than there are columns: three cells of 100 with spacing 10 take
    // 320 plus the padding.
    const auto width = [&](int n) {
        return Padding().Horizontal() + (m_CellSize.x + m_Spacing.x) * n - (n > 0 ? m_Spacing.x : 0.0f);
    };
    // The flexible size of -1 counts as not set when LayoutUtility reads it, so the grid asks for
    // no share of spare room.
    SetTotals(0, {width(columns), width(std::max(preferredColumns, 1)), -1});
}

// Without a fixed count, the rows follow from how many columns fit the present width, so the
// horizontal layout must already have set that width.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        rows = (count + LaidOutCount() - 1) / LaidOutCount();
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        rows = LaidOutCount();
    } else {
        const float width = GetRect() ? GetRect()->Size().x : 0.0f;
        // One spacing is added because the last column has none after it: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps a rounding error
        // from losing a column that fits exactly.
        const int columns = std::max(1, static_cast<int>((width - Padding().Horizontal() + m_Spacing.x + 0.001f) /
                                                         (m_CellSize.x + m_Spacing.x)));
        rows = (count + columns - 1) / columns;
    }
    const float height = Padding().Vertical() + (m_CellSize.y + m_Spacing.y) * rows - (rows > 0 ? m_Spacing.y : 0.0f);
    SetTotals(1, {height, height, -1});
}

// Places the cells in two steps. The horizontal pass only gives each child its cell size on both
// axes; the vertical pass computes the positions for both.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const Ref<CanvasRect> rect = GetRect();
    if (!rect) return;
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; places in the vertical pass, once both sizes are known.
        for (const Ref<CanvasRect>& child : children) {
            SetChildAlongAxis(child, 0, 0, m_CellSize.x);
            SetChildAlongAxis(child, 1, 0, m_CellSize.y);
        }
        return;
    }
    const Vector2 size = rect->Size();
    int cellsX = 1, cellsY = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        cellsX = LaidOutCount();
        cellsY = count > 0 ? (count + cellsX - 1) / cellsX : 1;
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        cellsY = LaidOutCount();
        cellsX = count > 0 ? (count + cellsY - 1) / cellsY : 1;
    } else {
        cellsX = std::max(1, static_cast<int>((size.x - Padding().Horizontal() + m_Spacing.x + 0.001f) /
                                              (m_CellSize.x + m_Spacing.x)));
        cellsY = std::max(
            1, static_cast<int>((size.y - Padding().Vertical() + m_Spacing.y + 0.001f) / (m_CellSize.y + m_Spacing.y)));
    }
    // The corner's number holds two choices: an odd value starts at the right, and a value of 2 or
    // more starts at the bottom.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    // The cells really used, limited by the number of children, so that the block is aligned by
    // what it fills: two children in a grid with room for four columns count as two columns.
    int actualX, actualY;
    if (m_StartAxis == GridAxis::Horizontal) {
        actualX = std::clamp(cellsX, 1, std::max(count, 1));
        actualY = std::clamp(cellsY, 1, std::max(1, (count + actualX - 1) / actualX));
    } else {
        actualY = std::clamp(cellsY, 1, std::max(count, 1));
        actualX = std::clamp(cellsX, 1, std::max(1, (count + actualY - 1) / actualY));
    }
    const Vector2 required{actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x,
                           actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With three columns filled row by row, child 3 lands at x 0, y 1. Starting from the right
        // turns that into x = 3 - 1 - 0 = 2.
        int x, y;
        if (m_StartAxis == GridAxis::Horizontal) {
            x = i % actualX;
            y = i / actualX;
        } else {
            x = i / actualY;
            y = i % actualY;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (m_CellSize.x + m_Spacing.x) * x, m_CellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (m_CellSize.y + m_Spacing.y) * y, m_CellSize.y);
    }
}

// ---- fitters

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Optional("horizontalFit", &ContentSizeFitter::m_HorizontalFit);
    fields.Optional("verticalFit", &ContentSizeFitter::m_VerticalFit);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<CanvasRect>());
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<CanvasRect>());
}

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    m_HorizontalFit = horizontal;
    m_VerticalFit = vertical;
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<CanvasRect>());
}

// Sizes the rectangle to what the layout elements on the same object ask for, so their inputs for
// this axis must have been calculated before. A group beside the fitter supplies its own totals
// this way.
void ContentSizeFitter::Fit(int axis) {
    const Ref<CanvasRect> rect = GetComponent<CanvasRect>();
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void AspectRatioFitter::Describe(Fields<AspectRatioFitter>& fields) {
    fields.Optional("aspectMode", &AspectRatioFitter::m_AspectMode);
    fields.Optional("aspectRatio", &AspectRatioFitter::m_AspectRatio);
}

void AspectRatioFitter::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(GetComponent<CanvasRect>());
}

// Runs before the vertical pass, so the height it reads is the one the rectangle has at that
// point.
void AspectRatioFitter::SetLayoutHorizontal() {
    const Ref<CanvasRect> rect = GetComponent<CanvasRect>();
    if (rect && m_AspectMode == AspectMode::HeightControlsWidth)
        rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect->Size().y * m_AspectRatio);
}

// The width is already settled here: 300 wide at a ratio of 2 gives a height of 150. A ratio of
// zero or less leaves the height alone, which also keeps it from dividing by zero.
void AspectRatioFitter::SetLayoutVertical() {
    const Ref<CanvasRect> rect = GetComponent<CanvasRect>();
    if (rect && m_AspectMode == AspectMode::WidthControlsHeight && m_AspectRatio > 0)
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, rect->Size().x / m_AspectRatio);
}

// ---- the registry

namespace {
// Holds what waits for the next pass and hooks that pass into the frame loop's layout phase.
// Neither list takes a null or a duplicate.
struct RebuildState : Tracked {
    RebuildState() {
        FrameLoop::At(FramePhase::Layout).Add(this, [] { LayoutRebuilder::RebuildPending(); });
    }
    std::vector<Ref<CanvasRect>> pending;
    std::vector<Ref<ICanvasElement>> elements;
    bool isRebuilding = false;
    int lastFrame = -1;
    Event<LayoutStage> stageReached;
    Event<Ref<CanvasRect>> completed;
};

RebuildState& State() {
    return AppState<RebuildState>();
}

bool IsLayoutGroupRoot(const Ref<CanvasRect>& rect) {
    for (const Ref<LayoutGroup>& group : rect->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The components of a type on the rectangle that are active and enabled. An item that is not a
// component is left out, unlike in LayoutUtility's reading.
template <class T>
std::vector<Ref<T>> EnabledOn(const Ref<CanvasRect>& rect) {
    std::vector<Ref<T>> found;
    for (const Ref<T>& item : rect->GetComponents<T>()) {
        if (const auto component = item.template As<Component>(); component && component->IsActiveAndEnabled())
            found.push_back(item);
    }
    return found;
}

// Children come before their parent, because a group's totals are made of what its children
// report. An inactive object is skipped with everything below it.
void CalculateInputs(const Ref<CanvasRect>& rect, int axis) {
    if (!rect->GetGameObject()->IsActiveInHierarchy()) return;
    for (const Ref<Transform>& child : rect->GetTransform()->Children()) {
        if (const Ref<CanvasRect> childRect = child->GetComponent<CanvasRect>()) CalculateInputs(childRect, axis);
    }
    for (const Ref<ILayoutElement>& element : EnabledOn<ILayoutElement>(rect)) {
        axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
}

// The parent comes before its children, because a nested group can only divide its room once its
// own size is set.
void SetLayouts(const Ref<CanvasRect>& rect, int axis) {
    if (!rect->GetGameObject()->IsActiveInHierarchy()) return;
    // Fitters of the rectangle first, then its groups, so that a group lays out within its fitted size.
    std::vector<Ref<ILayoutController>> controllers = EnabledOn<ILayoutController>(rect);
    // A stable partition, so controllers of the same kind keep the order in which they sit on the
    // object.
    std::ranges::stable_partition(controllers, [](const Ref<ILayoutController>& c) { return !c.As<LayoutGroup>(); });
    for (const Ref<ILayoutController>& controller : controllers) {
        axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    }
    for (const Ref<Transform>& child : rect->GetTransform()->Children()) {
        if (const Ref<CanvasRect> childRect = child->GetComponent<CanvasRect>()) SetLayouts(childRect, axis);
    }
}

// The order of the four steps matters: heights may depend on widths already set, as the rows of a
// grid without a fixed count do.
void Rebuild(const Ref<CanvasRect>& rect) {
    CalculateInputs(rect, 0);
    SetLayouts(rect, 0);
    CalculateInputs(rect, 1);
    SetLayouts(rect, 1);
}
}  // namespace

namespace LayoutRebuilder {

// Queues the root that has to be laid out for a change in `rect`. If A and B both have groups and
// C lies inside B inside A, marking C queues A. If B has no enabled group the climb stops at once
// and C itself is queued, even though A has one.
void MarkLayoutForRebuild(const Ref<CanvasRect>& rect) {
    if (!rect) return;
    // Climb while the parent lays out its children, so that the outermost group rebuilds all of it.
    Ref<CanvasRect> root = rect;
    for (Ref<CanvasRect> parent = rect->ParentRect(); parent && IsLayoutGroupRoot(parent);
         parent = parent->ParentRect()) {
        root = parent;
    }
    auto& pending = State().pending;
    // A root marked several times before the pass is rebuilt once.
    if (std::ranges::find(pending, root) == pending.end()) pending.push_back(root);
}

// Lays out this rectangle and what is below it at once. It does not climb to an outer group,
// leaves the pending list alone and raises no events.
void ForceRebuildLayoutImmediate(const Ref<CanvasRect>& rect) {
    if (!rect) return;
    RebuildState& state = State();
    const bool was = state.isRebuilding;
    state.isRebuilding = true;
    Rebuild(rect);
    // Restores the earlier value rather than false, since the call may come from within a running
    // pass.
    state.isRebuilding = was;
}

// Runs everything that waits, stage by stage. At each of the first three stages the event is
// raised before the registered elements are told, and the roots are rebuilt between the Layout
// event and the elements' Layout call. A call from within a running rebuild returns at once.
void RebuildPending() {
    RebuildState& state = State();
    if (state.isRebuilding || (state.pending.empty() && state.elements.empty())) return;
    state.isRebuilding = true;
    std::vector<Ref<CanvasRect>> roots;
    // The lists are swapped out first, so that marks and registrations made during the pass go
    // into fresh lists for the next one and do not disturb the loops here.
    roots.swap(state.pending);
    std::vector<Ref<ICanvasElement>> elements;
    elements.swap(state.elements);
    const auto tell = [&](LayoutStage stage) {
        for (const Ref<ICanvasElement>& element : elements) {
            if (element) element->Rebuild(stage);
        }
    };
    // Null entries must go before the sort, which dereferences each root to find its depth.
    std::erase_if(roots, [](const Ref<CanvasRect>& rect) { return !rect; });
    // Parents before children: the depth in the hierarchy.
    const auto depth = [](const Ref<CanvasRect>& rect) {
        int d = 0;
        for (Ref<Transform> at = rect->GetTransform()->Parent(); at; at = at->Parent()) ++d;
        return d;
    };
    std::ranges::stable_sort(roots, [&](const auto& a, const auto& b) { return depth(a) < depth(b); });
    try {
        state.stageReached.Raise(LayoutStage::Prelayout);
        tell(LayoutStage::Prelayout);
        state.stageReached.Raise(LayoutStage::Layout);
        for (const Ref<CanvasRect>& root : roots) {
            if (root) Rebuild(root);
        }
        tell(LayoutStage::Layout);
        state.stageReached.Raise(LayoutStage::PostLayout);
        tell(LayoutStage::PostLayout);
        // Cleared before the completion callbacks, so that a group changed by one of them is
        // queued again instead of having its request dropped.
        state.isRebuilding = false;
        for (const Ref<CanvasRect>& root : roots) {
            if (root) state.completed.Raise(root);
        }
        for (const Ref<ICanvasElement>& element : elements) {
            if (element) element->LayoutComplete();
        }
        state.stageReached.Raise(LayoutStage::Completed);
    } catch (...) {
        // Without this reset the check at the top would turn away every later pass.
        state.isRebuilding = false;
        throw;
    }
}

// A second registration is ignored, as the element would otherwise be told of each stage twice.
// The registration lasts for one pass.
void RegisterForRebuild(const Ref<ICanvasElement>& element) {
    auto& elements = State().elements;
    if (element && std::ranges::find(elements, element) == elements.end()) elements.push_back(element);
}

// Only takes the element off the waiting list; a pass already running has its own list and still
// calls it.
void UnregisterForRebuild(const Ref<ICanvasElement>& element) {
    std::erase(State().elements, element);
}

bool IsRebuilding() {
    return State().isRebuilding;
}
Event<LayoutStage>& StageReached() {
    return State().stageReached;
}
Event<Ref<CanvasRect>>& Completed() {
    return State().completed;
}

}  // namespace LayoutRebuilder

}  // namespace Engine
