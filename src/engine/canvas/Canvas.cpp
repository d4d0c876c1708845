/*
 * Fits canvases to a screen or camera, draws their trees of graphics, and tells whether the groups
 * above an object let it be touched. Place works out scale, size and position; it runs on waking
 * and enabling, on a change of mode or camera, and in LateUpdate. Draw and the overlay callback
 * both lead to DrawAll, but only for an outermost canvas. DrawTree then walks the objects and sets
 * nested canvases aside, to be drawn afterwards. OnEnable and OnDisable keep the application-wide
 * list that ActiveCanvases reads.
 */
#include "engine/canvas/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/device/Screen.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Canvas, Renderer);
ENGINE_CLASS(CanvasGroup, Component);

namespace {
struct CanvasState {
    std::vector<Ref<Canvas>> canvases;
    // Only ever rises, so no two enablings share a number and the order among equal sorting orders
    // is fixed.
    std::uint64_t enablings = 0;
};
}  // namespace

// The view camera is not among the fields; it comes from SetViewCamera alone.
void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Optional("renderMode", &Canvas::m_RenderMode);
    fields.Optional("worldCamera", &Canvas::m_WorldCamera);
    fields.Optional("planeDistance", &Canvas::m_PlaneDistance);
    fields.Optional("referenceResolution", &Canvas::m_ReferenceResolution);
    fields.Optional("matchWidthOrHeight", &Canvas::m_MatchWidthOrHeight);
    fields.Optional("keepsDepth", &Canvas::m_KeepsDepth);
    fields.Optional("expand", &Canvas::m_Expand);
}

void Canvas::Awake() {
    // Place does nothing without a CanvasRect, so a missing one is added first.
    if (!GetComponent<CanvasRect>()) GetGameObject()->AddComponent<CanvasRect>();
    Place();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    auto& state = AppState<CanvasState>();
    // A canvas that is enabled again gets a new number, and so moves behind the others of its
    // sorting order.
    m_Order = ++state.enablings;
    state.canvases.push_back(Ref<Canvas>(this));
    // Added whatever the render mode is. DrawOverlay checks the mode at each call, so
    // SetRenderMode need not add or remove anything.
    Graphics::Overlay().Add(this, &Canvas::DrawOverlay);
    Place();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(AppState<CanvasState>().canvases, Ref<Canvas>(this));
    Graphics::Overlay().RemoveAll(this);
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    m_RenderMode = mode;
    Place();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_WorldCamera = camera;
    Place();
}

void Canvas::SetViewCamera(Ref<Camera> camera) {
    m_ViewCamera = camera;
    Place();
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // The walk does not stop at the first canvas found but goes to the top, so the last one found
    // is the outermost. Whether a canvas is enabled plays no part.
    for (Ref<Transform> at = GetTransform()->Parent(); at; at = at->Parent()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) root = canvas.Get();
    }
    return *root;
}

Ref<Camera> Canvas::EventCamera() const {
    // This recurses once at most, since the outermost canvas is its own root.
    if (const Canvas& root = RootCanvas(); &root != this) return root.EventCamera();
    if (m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    return m_WorldCamera ? m_WorldCamera : Camera::Main();
}

Ref<CanvasRect> Canvas::GetRect() const {
    return GetComponent<CanvasRect>();
}

std::vector<Ref<Canvas>> Canvas::ActiveCanvases() {
    std::vector<Ref<Canvas>> canvases = AppState<CanvasState>().canvases;
    // Empty references must go before the sort, whose comparison reads through them. The list is a
    // copy, so a caller may enable or disable canvases while going through it.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::ranges::stable_sort(canvases, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->SortingOrder() != b->SortingOrder() ? a->SortingOrder() < b->SortingOrder() : a->m_Order < b->m_Order;
    });
    return canvases;
}

void Canvas::LateUpdate() {
    Place();
}

void Canvas::Place() {
    const Ref<CanvasRect> rect = GetRect();
    if (!rect || m_RenderMode == CanvasRenderMode::WorldSpace) return;
    // A canvas inside another is laid out by the outer one.
    if (rect->ParentRect()) return;
    // Stays null over the screen, and also when no camera can be found; the canvas is then placed
    // in screen pixels.
    const Ref<Camera> camera = m_RenderMode == CanvasRenderMode::ScreenSpaceCamera ? EventCamera() : nullptr;
    // At least one pixel each way, so that the logarithms and divisions below stay finite.
    const Vector2 screen = glm::max(Screen::Size(), Vector2(1.0f));
    // In front of a camera it fills the camera's view, which is narrower or lower than the screen when the view is
    // pillar- or letter-boxed: matching the screen's width there would draw it too large and cut it off.
    const Ref<Camera> fitted = camera && m_ViewCamera ? m_ViewCamera : camera;
    Vector2 view = screen;
    if (fitted) {
        const float height = fitted->GetPixelRect().height;
        view = glm::max(Vector2(height * fitted->Aspect(), height), Vector2(1.0f));
    }
    const Vector2 reference = glm::max(m_ReferenceResolution, Vector2(1.0f));
    // Blending the logarithms makes doubling on one axis and halving on the other cancel out at a
    // match of 0.5. With a reference of 768 x 1366 and a view of 1536 x 1366 they are 1 and 0: a
    // match of 0 gives the scale 2, 1 gives 1, and 0.5 gives about 1.41. Expand takes the smaller,
    // 1, so the canvas becomes 1536 x 1366 units and holds the whole reference.
    const float logWidth = std::log2(view.x / reference.x);
    const float logHeight = std::log2(view.y / reference.y);
    m_ScaleFactor = m_Expand ? std::exp2(std::min(logWidth, logHeight))
                             : std::exp2(logWidth + (logHeight - logWidth) * Mathf::Clamp01(m_MatchWidthOrHeight));
    const Vector2 size = view / m_ScaleFactor;
    const Ref<Transform> transform = GetTransform();
    Vector3 position;
    float scale = m_ScaleFactor;
    if (camera) {
        // World units of the drawing camera per pixel of the window.
        const Rect own = camera->GetPixelRect();
        const float perPixel = camera->OrthographicSize() * 2.0f / std::max(own.height, 1.0f);
        // World units per canvas unit. With an orthographic size of 5 and a height of 1000 pixels,
        // a pixel is 0.01 units; at a scale factor of 2 this gives 0.02.
        scale = view.y * perPixel / size.y;
        const Ref<Transform> eye = camera->GetTransform();
        position = eye->Position() + eye->Forward() * m_PlaneDistance;
        if (fitted != camera) {
            // The distance between the centres of the two views, in pixels, becomes a move in the
            // drawing camera's own plane: 100 pixels to the right at 0.01 is one unit along its
            // right axis.
            const Vector2 shift = (fitted->GetPixelRect().Center() - own.Center()) * perPixel;
            position += eye->Right() * shift.x + eye->Up() * shift.y;
        }
        // Comes after the shift, so the object's own depth replaces whatever the plane distance
        // and the shift gave.
        if (m_KeepsDepth) position.z = transform->Position().z;
        // Place runs every frame, so here and below a setter is called only when the value
        // differs.
        if (transform->Rotation() != eye->Rotation()) transform->SetRotation(eye->Rotation());
    } else {
        // Over the screen one world unit is one pixel, and the canvas is centred on the screen.
        position = {screen * 0.5f, 0.0f};
        if (transform->Rotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f))
            transform->SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    const Vector3 parentScale = transform->Parent() ? transform->Parent()->WorldScale() : Vector3(1.0f);
    // Divided by the parent's scale so that the scale in the world comes out as wanted: 0.02 under
    // a parent of 2 needs a local 0.01.
    const Vector3 wanted = Vector3(scale) / parentScale;
    if (transform->LocalScale() != wanted) transform->SetLocalScale(wanted);
    if (transform->Position() != position) transform->SetPosition(position);
    if (rect->AnchorMin() != Vector2(0.5f) || rect->AnchorMax() != Vector2(0.5f)) {
        rect->SetAnchorMin(Vector2(0.5f));
        rect->SetAnchorMax(Vector2(0.5f));
    }
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->AnchoredPosition() != Vector2(0.0f)) rect->SetAnchoredPosition(Vector2(0.0f));
    // Compared again after the changes to the rectangle: whatever they did to the transform, the
    // position worked out above has the last word.
    if (transform->Position() != position) transform->SetPosition(position);
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screenPosition) const {
    const Ref<Transform> transform = GetTransform();
    if (RootCanvas().m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay)
        return Vector3(screenPosition, transform->Position().z);
    const Ref<Camera> camera = EventCamera();
    if (!camera) return std::nullopt;
    // Orthographic cameras: the ray runs along the camera's forward axis to the canvas's plane.
    const Vector3 near = camera->ScreenToWorldPoint({screenPosition, 0.0f});
    const Vector3 direction = camera->GetTransform()->Forward();
    const Vector3 normal = transform->Forward();
    const float facing = glm::dot(direction, normal);
    // The ray runs along the plane and has no single meeting point; dividing would give a huge or
    // infinite distance.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // Solves for the step along the ray that lands on the plane: from z 0 to a canvas at z 100,
    // both facing along z, it is 100. It may be negative, for a plane behind the starting point.
    const float distance = glm::dot(transform->Position() - near, normal) / facing;
    return near + direction * distance;
}

Bounds Canvas::ComputeBounds() const {
    const Ref<CanvasRect> rect = GetRect();
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    // Starting from a corner rather than from zero keeps the origin out of the box. A turned
    // canvas gets the upright box around its corners.
    Vector3 lower = corners[0], upper = corners[0];
    for (const Vector3& corner : corners) {
        lower = glm::min(lower, corner);
        upper = glm::max(upper, corner);
    }
    return Bounds::MinMax(lower, upper);
}

void Canvas::Draw(Batch& batch) {
    if (m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay) return;
    // A canvas below another is drawn by the outer canvas, after the rest of it.
    if (&RootCanvas() != this) return;
    DrawAll(batch);
}

void Canvas::DrawOverlay(Batch& batch) {
    // The callback is there for every enabled canvas, so the ones in other modes, and those that
    // an outer canvas draws, are turned away here.
    if (m_RenderMode != CanvasRenderMode::ScreenSpaceOverlay || !IsActiveAndEnabled() || &RootCanvas() != this) return;
    DrawAll(batch);
}

void Canvas::DrawAll(Batch& batch) {
    std::vector<Ref<Canvas>> nested;
    DrawTree(batch, GetTransform(), 1.0f, std::nullopt, nested, *this);
    // Those found inside a nested canvas join the list, and are drawn after it.
    for (std::size_t i = 0; i < nested.size(); ++i) {
        // Only what is not yet drawn is sorted, again in each round, because DrawTree may have
        // added to the list. With 5 and 1 waiting, 1 is drawn first; if it holds a canvas of order
        // 3, that one comes before 5. Equal orders keep the order in which they were found.
        std::stable_sort(
            nested.begin() + static_cast<std::ptrdiff_t>(i), nested.end(),
            [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->SortingOrder() < b->SortingOrder(); });
        // A copy, not a reference into the list: DrawTree can append to the list and move its
        // elements.
        const Ref<Canvas> canvas = nested[i];
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        float alpha = 1.0f;
        // The walk through the outer tree stopped at this canvas, so the fading above it is
        // gathered anew. It starts at the parent because DrawTree applies the groups on the
        // canvas's own object; counting them here would fade twice.
        for (Ref<Transform> at = canvas->GetTransform()->Parent(); at; at = at->Parent()) {
            for (const Ref<CanvasGroup>& group : at->GetGameObject()->GetComponents<CanvasGroup>()) {
                if (group->IsEnabled()) alpha *= group->Alpha();
            }
        }
        DrawTree(batch, canvas->GetTransform(), alpha, std::nullopt, nested, *canvas);
    }
    // Leaves no clip behind for whatever the batch draws next.
    batch.SetClip(std::nullopt);
}

void Canvas::DrawTree(Batch& batch, const Ref<Transform>& transform, float alpha, std::optional<Rect> clip,
                      std::vector<Ref<Canvas>>& nested, const Canvas& owner) {
    const Ref<GameObject> object = transform->GetGameObject();
    if (!object->IsActiveInHierarchy()) return;
    // The owner is passed over, or it would set itself aside instead of being drawn. A disabled
    // canvas is no boundary: its objects are drawn as part of the owner's tree.
    if (const Ref<Canvas> inner = object->GetComponent<Canvas>();
        inner && inner.Get() != &owner && inner->IsEnabled()) {
        if (std::ranges::find(nested, inner) == nested.end()) nested.push_back(inner);
        return;
    }
    for (const Ref<CanvasGroup>& group : object->GetComponents<CanvasGroup>()) {
        if (group->IsEnabled()) alpha *= group->Alpha();
    }
    // Ends the whole branch, so nested canvases below a fully faded object are not even collected.
    if (alpha <= 0.0f) return;
    bool drawsGraphic = true;
    std::optional<Rect> inner = clip;
    if (const Ref<CanvasMask> mask = object->GetComponent<CanvasMask>(); mask && mask->IsEnabled()) {
        drawsGraphic = mask->ShowMaskGraphic();
        const Rect area = mask->ClipRect();
        // The overlap of both areas. The right and upper edges are never let below the left and
        // lower ones: a clip from 0 to 10 and a mask from 20 to 30 give 20 to 20, an empty area
        // rather than a negative width.
        inner = clip ? Rect::MinMax(std::max(area.x, clip->x), std::max(area.y, clip->y),
                                    std::max(std::min(area.XMax(), clip->XMax()), std::max(area.x, clip->x)),
                                    std::max(std::min(area.YMax(), clip->YMax()), std::max(area.y, clip->y)))
                     : area;
    }
    if (drawsGraphic) {
        for (const Ref<Graphic>& graphic : object->GetComponents<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            // The object's own graphic keeps the clip from above; its mask narrows only what its
            // children get.
            batch.SetClip(clip);
            graphic->Paint(batch, alpha);
        }
    }
    for (const Ref<Transform>& child : transform->Children()) DrawTree(batch, child, alpha, inner, nested, owner);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Optional("alpha", &CanvasGroup::m_Alpha);
    fields.Optional("interactable", &CanvasGroup::m_Interactable);
    fields.Optional("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    fields.Optional("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

namespace {
template <class Test>
bool AllGroups(const Ref<GameObject>& object, Test test) {
    // Without an object there is no group to object, and the answer is true.
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        bool stops = false;
        for (const Ref<CanvasGroup>& group : at->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            if (!test(*group)) return false;
            stops = stops || group->IgnoreParentGroups();
        }
        // Checked after all groups of this object have been asked, so one that ignores its parents
        // does not silence another beside it. Its own refusal counts as well.
        if (stops) break;
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Ref<GameObject>& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const Ref<GameObject>& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

}  // namespace Engine
