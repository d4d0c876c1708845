#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class CanvasRect;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENGINE_ENUM(CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// The root of a tree of canvas elements, which it draws in the order of the tree: a later sibling covers an earlier
/// one, and a child its parent. Its object needs a CanvasRect.
///
/// In front of its camera it is sized from `referenceResolution` against the camera's view, which is narrower or lower
/// than the window when the view is pillar- or letter-boxed: matched to the view's width (0) or height (1), or with
/// `expand` grown on one axis so that the whole reference fits any shape. It stands at `planeDistance` (or, with
/// `keepsDepth`, at the depth that its object has, so that whoever stacks screens decides it). Given a view camera, it
/// is sized and placed against that camera's view instead, while its own camera, which may cover more of the window,
/// draws it and meets the pointer. Over everything it is sized the same way against the whole screen, in pixels. In
/// the world it keeps its authored rectangle.
/// A canvas below another is drawn over the rest of the outer one, by rising sorting order, and meets the pointer
/// first; it takes the outer canvas's place and camera.
class Canvas final : public Renderer {
public:
    static void Describe(Fields<Canvas>& fields);

    CanvasRenderMode RenderMode() const { return m_RenderMode; }
    /// The outermost canvas above, or this one: a canvas inside another is drawn its way.
    const Canvas& RootCanvas() const;
    void SetRenderMode(CanvasRenderMode mode);
    /// Where screen positions meet the canvas; the main camera when none is set. None over the screen.
    Ref<Camera> WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    Ref<Camera> EventCamera() const;
    /// The camera whose view the canvas fills; none for its own camera's.
    Ref<Camera> ViewCamera() const { return m_ViewCamera; }
    void SetViewCamera(Ref<Camera> camera);
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    float ScaleFactor() const { return m_ScaleFactor; }

    Ref<CanvasRect> GetRect() const;
    /// Where a screen position meets the canvas's plane, in the world.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPosition) const;
    /// The enabled canvases, by rising sorting order and then in the order of their enabling.
    static std::vector<Ref<Canvas>> ActiveCanvases();

    /// Fits the canvas to its screen or camera again. It does so every frame by itself.
    void Place();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;
    void DrawOverlay(Batch& batch);
    void DrawTree(Batch& batch, const Ref<Transform>& transform, float alpha, std::optional<Rect> clip,
                  std::vector<Ref<Canvas>>& nested, const Canvas& owner);
    void DrawAll(Batch& batch);

    CanvasRenderMode m_RenderMode = CanvasRenderMode::WorldSpace;
    Ref<Camera> m_WorldCamera;
    Ref<Camera> m_ViewCamera;
    float m_PlaneDistance = 100;
    Vector2 m_ReferenceResolution{768.0f, 1366.0f};
    float m_MatchWidthOrHeight = 0;
    bool m_KeepsDepth = false;
    bool m_Expand = false;
    float m_ScaleFactor = 1;
    std::uint64_t m_Order = 0;
};

/// Fades, or stops the touches of, everything below it.
class CanvasGroup final : public Component {
public:
    CanvasGroup() : Component(Passive{}) {}
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Off, the pointer passes through what lies below to what lies under it.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }

    /// Whether every enabled group at or above the object allows it, up to one that ignores those above it.
    static bool AllowsInteraction(const Ref<GameObject>& object);
    static bool AllowsRaycasts(const Ref<GameObject>& object);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
