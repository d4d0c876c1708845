#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class RectAxis { Horizontal, Vertical };
ENGINE_ENUM(RectAxis, Horizontal, Vertical);

/// The rectangle of a canvas element, placed against its parent's rectangle. It moves its object's transform so
/// that the pivot lies on the object; its own rectangle is then local to that transform.
///
/// Anchors are fractions of the parent's rectangle. Where both anchors of an axis meet, `sizeDelta` is the size on
/// that axis; where they part, it is what the size adds to the distance between them. `anchoredPosition` is where the
/// pivot lies from the point between the anchors that the pivot names. Every change shows at once, also below.
class CanvasRect final : public Component {
public:
    CanvasRect() : Component(Passive{}) {}
    static void Describe(Fields<CanvasRect>& fields);

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// Follows the transform too: moving the object moves its anchored position with it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The corners against the anchors: lower left and upper right.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const { return AnchoredPosition() + m_SizeDelta * (Vector2(1.0f) - m_Pivot); }
    void SetOffsetMax(Vector2 offset);

    /// In the object's local space, around the pivot.
    Rect GetRect() const { return m_Rect; }
    Vector2 Size() const { return m_Rect.Size(); }
    /// Keeps the anchors and changes `sizeDelta` so that the size on that axis is `size`.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetSize(Vector2 size);

    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The world rectangle of the xy plane that the corners span.
    Rect WorldRect() const;
    /// Of a point in the world, against this rectangle's local space.
    bool ContainsWorldPoint(Vector3 point) const;

    /// The rectangle of the parent, or none at the root.
    Ref<CanvasRect> ParentRect() const;

    /// Works out the rectangle again and places the transform, then does the same below. Setters call it; a root
    /// whose size comes from elsewhere (a canvas) calls it after SetRootRect.
    void Refresh();
    /// For a rectangle with no parent rectangle: the area that it is anchored in, in its parent's space.
    void SetRootArea(const Rect& area);

    /// Raised whenever the size changes.
    Event<> SizeChanged;

private:
    void Awake() override;
    void OnTransformParentChanged() override { Refresh(); }
    Rect ParentArea() const;
    /// Takes in a move of the transform that was made past this rectangle.
    void FollowTransform() const;

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_SizeDelta{100.0f};
    mutable Vector2 m_AnchoredPosition{0.0f};
    Rect m_Rect;
    Vector2 m_Reference{0.0f};                // where the anchors put the pivot, at the last refresh
    mutable std::optional<Vector2> m_Placed;  // the local position that the last refresh gave the transform
    std::optional<Rect> m_RootArea;
    bool m_IsRefreshing = false;
};

}  // namespace Engine
