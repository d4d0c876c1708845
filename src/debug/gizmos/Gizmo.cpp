/*
 * Draws debug shapes through ImGui's background draw list. A gizmo joins the immediate-mode frame
 * in Start and leaves it in OnDestroy; in between, DrawPass checks the debug switch, DrawGizmos
 * checks the hidden flag and the ignored cameras, and the subclass's Draw projects its world
 * points with ToScreen. Update advances the timers that end hiding and destroy the object. The
 * ignored cameras and the manager sit in application state, shared by all gizmos.
 */
#include "debug/gizmos/Gizmo.h"

#include <imgui.h>

#include "core/time/Timer.h"
#include "debug/gui/DebugGUI.h"
#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/physics/colliders/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(Gizmo, Engine::Component);
ENGINE_CLASS(GizmoDot, Gizmo);
ENGINE_CLASS(GizmoLine, Gizmo);
ENGINE_CLASS(GizmoPolygon, Gizmo);
ENGINE_CLASS(GizmoManager, Engine::Component);

namespace {

struct GizmoState {
    std::vector<Ref<Camera>> ignoredCameras;
    Ref<GizmoManager> manager;
};

GizmoState& Gizmos() {
    return AppState<GizmoState>();
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

}  // namespace

void Gizmo::Describe(Fields<Gizmo>& fields) {
    fields.Optional("m_IsAutoDestroy", &Gizmo::m_IsAutoDestroy);
    fields.Optional("m_AutoDestroyDelay", &Gizmo::m_AutoDestroyDelay);
    fields.Optional("m_Color", &Gizmo::m_Color);
}

// Both timers exist from construction, so Hide can be called before Start has run.
Gizmo::Gizmo() : m_HideTimer(std::make_unique<Timer>(0.0f)), m_AutoDestroyTimer(std::make_unique<Timer>(0.0f)) {}

Gizmo::~Gizmo() = default;

std::vector<Ref<Camera>>& Gizmo::IgnoredCameras() {
    return Gizmos().ignoredCameras;
}

void Gizmo::Start() {
    m_HideTimer->SetIsHandlingPauseManager(true);
    m_HideTimer->m_OnDone.Add(this, [this] { m_IsHidden = false; });
    // The flag and the delay are read here to start the countdown, so set them before Start.
    // Clearing the flag later freezes the countdown, because Update then stops advancing that
    // timer; setting it later starts none.
    if (m_IsAutoDestroy) {
        m_AutoDestroyTimer->SetIsHandlingPauseManager(true);
        m_AutoDestroyTimer->m_OnDone.Add(this, &Gizmo::DestroyGizmo);
        m_AutoDestroyTimer->Start(m_AutoDestroyDelay);
    }
    ImmediateGui::Frame().Add(this, &Gizmo::DrawPass);
}

void Gizmo::Update() {
    if (m_IsAutoDestroy && m_AutoDestroyTimer) m_AutoDestroyTimer->Update();
    if (m_HideTimer) m_HideTimer->Update();
}

// The timers are gone after this, which is why Update and Hide test them first.
void Gizmo::OnDestroy() {
    ImmediateGui::Frame().RemoveAll(this);
    if (m_HideTimer) m_HideTimer->m_OnDone.Clear();
    if (m_AutoDestroyTimer) m_AutoDestroyTimer->m_OnDone.Clear();
    m_HideTimer.reset();
    m_AutoDestroyTimer.reset();
}

// The hidden flag is cleared by the timer's done handler from Start, and the timer moves only in
// Update, so a gizmo that no longer updates stays hidden.
void Gizmo::Hide(float hiddenTime) {
    m_IsHidden = true;
    if (m_HideTimer) m_HideTimer->Start(hiddenTime);
}

void Gizmo::DestroyGizmo() {
    Destroy(GetGameObject());
}

// True means that Draw was called, not that something became visible: a polygon gizmo without
// points still gives true.
bool Gizmo::DrawGizmos(const Ref<Camera>& camera) {
    if (m_IsHidden || !camera) return false;
    const auto& ignored = IgnoredCameras();
    if (std::find(ignored.begin(), ignored.end(), camera) != ignored.end()) return false;
    Draw(*camera);
    return true;
}

void Gizmo::DrawPass() {
    // The debug overlays are the game's only view for debugging, so a shipped build draws no gizmo.
    if (DebugGUI::IsGUIOn()) DrawGizmos(Camera::Main());
}

// Viewport coordinates run from 0 to 1 with y upwards, while ImGui counts y down from the top,
// hence the flip. On a 1000 by 800 display, viewport (0.25, 0.75) becomes pixel (250, 200).
Vector2 Gizmo::ToScreen(const Camera& camera, Vector3 point) {
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    return {viewport.x * screen.x, (1.0f - viewport.y) * screen.y};
}

void GizmoDot::Describe(Fields<GizmoDot>& fields) {
    fields.Optional("m_Radius", &GizmoDot::m_Radius);
    fields.Optional("m_Position", &GizmoDot::m_Position);
}

// The radius is in world units. A second point, one radius along world x, is projected too, and
// the pixel distance between the two is the circle's radius: a centre at x 100 and an edge at x
// 140 on the same height give 40 pixels. The dot therefore grows and shrinks with the camera's
// zoom.
void GizmoDot::Draw(const Camera& camera) {
    const Vector2 centre = ToScreen(camera, m_Position);
    const Vector2 edge = ToScreen(camera, m_Position + Vector3(m_Radius, 0, 0));
    ImGui::GetBackgroundDrawList()->AddCircleFilled({centre.x, centre.y}, glm::length(edge - centre), ToImGui(m_Color));
}

void GizmoLine::Describe(Fields<GizmoLine>& fields) {
    fields.Optional("m_BeginPosition", &GizmoLine::m_BeginPosition);
    fields.Optional("m_EndPosition", &GizmoLine::m_EndPosition);
}

void GizmoLine::Draw(const Camera& camera) {
    const Vector2 begin = ToScreen(camera, m_BeginPosition), end = ToScreen(camera, m_EndPosition);
    ImGui::GetBackgroundDrawList()->AddLine({begin.x, begin.y}, {end.x, end.y}, ToImGui(m_Color));
}

void GizmoPolygon::Describe(Fields<GizmoPolygon>& fields) {
    fields.Optional("m_Pollygon2D", &GizmoPolygon::m_Pollygon2D);
}

void GizmoPolygon::Draw(const Camera& camera) {
    // Cleared before the early return, so Lines() is empty rather than stale once the collider or
    // its points are gone.
    m_Lines.clear();
    if (!m_Pollygon2D || m_Pollygon2D->Points().empty()) return;
    const Vector3 origin = m_Pollygon2D->GetTransform()->Position();
    std::vector<Vector3> points;
    for (const Vector2& point : m_Pollygon2D->Points()) points.emplace_back(point.x + origin.x, point.y + origin.y, 0);
    for (size_t i = 0; i < points.size(); ++i) m_Lines.emplace_back(points[i], points[(i + 1) % points.size()]);
    for (const auto& [from, to] : m_Lines) {
        const Vector2 a = ToScreen(camera, from), b = ToScreen(camera, to);
        ImGui::GetBackgroundDrawList()->AddLine({a.x, a.y}, {b.x, b.y}, ToImGui(m_Color));
    }
}

Ref<GizmoManager> GizmoManager::Instance() {
    if (!Gizmos().manager) {
        const Ref<GameObject> host = GameObject::Create("GizmoManager");
        DontDestroyOnLoad(host);
        // The new component is not stored here. Its Awake writes the shared reference, which the
        // return below then reads.
        host->AddComponent<GizmoManager>();
    }
    return Gizmos().manager;
}

void GizmoManager::Awake() {
    Gizmos().manager = this;
}

void GizmoManager::OnDestroy() {
    // A later manager's Awake replaces the reference, so an older one must not clear it when it
    // goes.
    if (Gizmos().manager == this) Gizmos().manager = nullptr;
}
