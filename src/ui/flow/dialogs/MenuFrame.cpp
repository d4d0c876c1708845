/*
 * Builds strip meshes along a path made of edge sections and moves a target round that path.
 * InitializePaths turns the colliders into paths, which GenerateMesh joins into one line of points
 * for the strips and SetTargetPosition reads to place the target, so it has to run before both.
 * The section index and the time within that section are the whole state of the movement:
 * StartMoving sets them, Update advances them through MoveTargetPosition, and an index outside the
 * list means that the target rests.
 */
#include "ui/flow/dialogs/MenuFrame.h"

#include "core/geometry/MeshFactory.h"
#include "engine/base/Random.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MenuFrame, Component);

void MenuFrame::sPathEdge::Describe(Fields<sPathEdge>& fields) {
    fields.Required("Collider", &sPathEdge::Collider);
    fields.Optional("EaseType", &sPathEdge::EaseType);
    fields.Optional("Speed", &sPathEdge::Speed);
}

void MenuFrame::sFrameData::Describe(Fields<sFrameData>& fields) {
    fields.Required("MeshFilter", &sFrameData::MeshFilter);
    fields.Optional("Width", &sFrameData::Width);
    fields.Optional("TilingDistance", &sFrameData::TilingDistance);
}

void MenuFrame::MinMaxFloat::Describe(Fields<MinMaxFloat>& fields) {
    fields.Optional("Min", &MinMaxFloat::Min);
    fields.Optional("Max", &MinMaxFloat::Max);
}

void MenuFrame::Describe(Fields<MenuFrame>& fields) {
    fields.Optional("m_PathEdges", &MenuFrame::m_PathEdges);
    fields.Optional("m_MoveTarget", &MenuFrame::m_MoveTarget);
    fields.Optional("m_TargetSprite", &MenuFrame::m_TargetSprite);
    fields.Optional("m_AutoStart", &MenuFrame::m_AutoStart);
    fields.Optional("m_RotateTarget", &MenuFrame::m_RotateTarget);
    fields.Optional("m_FadeOutTarget", &MenuFrame::m_FadeOutTarget);
    fields.Optional("m_StartDelay", &MenuFrame::m_StartDelay);
    fields.Optional("m_Frames", &MenuFrame::m_Frames);
    fields.Optional("m_Loop", &MenuFrame::m_Loop);
}

void MenuFrame::Awake() {
    m_StartDelayTimer.m_OnDone.Add(this, [this] { StartMoving(0); });
    // The order matters: GenerateMesh reads the paths that InitializePaths fills.
    InitializePaths();
    GenerateMesh();
}

void MenuFrame::Start() {
    if (!m_AutoStart) return;
    const float delay = Random::Range(m_StartDelay.Min, m_StartDelay.Max);
    // With Min and Max both 0 the movement starts here, without passing through the timer.
    if (delay <= 0.0f) return StartMoving(0);
    m_StartDelayTimer.Start(delay);
}

void MenuFrame::Update() {
    m_StartDelayTimer.Update();
    // Index and time both start at -1, so nothing moves before StartMoving. Unscaled time keeps
    // the pace when the game's time scale changes.
    if (m_MoveTarget && IsValidSection() && m_CurrentSectionTime >= 0.0f) MoveTargetPosition(Time::UnscaledDeltaTime());
}

// The long frame after an interruption does not move the spark.
void MenuFrame::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) m_ShouldSkipDeltatimeFrame = true;
}

void MenuFrame::OnApplicationPause(bool isPaused) {
    if (!isPaused) m_ShouldSkipDeltatimeFrame = true;
}

void MenuFrame::PreviewMesh() {
    InitializePaths();
    GenerateMesh();
}

void MenuFrame::InitializePaths() {
    for (sPathEdge& edge : m_PathEdges) {
        edge.Path = PathPoints(edge.Collider->Points(), edge.Collider->GetTransform());
        // The collider serves here as a source of points, so it is switched off once they are
        // read.
        edge.Collider->SetEnabled(false);
        // Duration divides by the speed: 0 would give no finite duration and a negative speed a
        // negative one. The replacement is stored, so a later call finds a valid speed.
        if (edge.Speed <= 0.0f) {
            Log::Error("The frame section {} has the speed {}; it moves at 1 unit a second.",
                       edge.Collider->GetGameObject()->Name(), edge.Speed);
            edge.Speed = 1.0f;
        }
    }
}

void MenuFrame::GenerateMesh() {
    if (m_Frames.empty()) return;

    std::vector<Vector3> points;
    for (const sPathEdge& edge : m_PathEdges) {
        for (const Vector3& point : edge.Path.WorldPoints()) {
            // Sections that meet share a point, which would give a piece of strip without length.
            // Sections (0,0)-(4,0) and (4,0)-(4,3) yield three points, not four. Only neighbours
            // are compared, so a closed path keeps its last point even where it equals the first.
            if (points.empty() || glm::distance(points.back(), point) > std::numeric_limits<float>::denorm_min())
                points.push_back(point);
        }
    }
    if (points.size() < 2) return;

    for (const sFrameData& frame : m_Frames) {
        const Ref<Transform> space = frame.MeshFilter->GetTransform();
        PathPoints::Points local;
        // The points go into the strip's own space, so strips under different transforms still
        // follow the same path in the world.
        for (const Vector3& point : points) local.emplace_back(space->InverseTransformPoint(point));
        PathPoints path(std::move(local), space);

        MeshFactory::sMeshData mesh;
        mesh.Vertices = MeshFactory::GetMeshVertices(path, frame.Width, m_Loop);
        // The 2 is the number of vertices across the strip and has to agree with numVerticesWide
        // below.
        mesh.Triangles = MeshFactory::GetTriangles(static_cast<int>(path.LocalPoints().size()), 2);
        mesh.UVs = MeshFactory::GetMeshUVs(
            path, {.tilingDistance = std::max(frame.TilingDistance, 1.0f), .numVerticesWide = 2, .swapAxis = true});
        MeshFactory::ApplyMesh(frame.MeshFilter->GetMesh(), mesh);
    }
}

bool MenuFrame::IsValidSection() const {
    return m_CurrentSectionIndex >= 0 && m_CurrentSectionIndex < std::ssize(m_PathEdges);
}

void MenuFrame::StartMoving(int startingSectionIndex) {
    if (!m_MoveTarget) return;
    if (startingSectionIndex == -1) startingSectionIndex = Random::Range(0, static_cast<int>(m_PathEdges.size()));
    m_CurrentSectionIndex = startingSectionIndex;
    m_CurrentSectionTime = 0.0f;
    SetTargetPosition();
}

void MenuFrame::StopMoving() {
    // SetTargetPosition needs a valid section, so the index is 0 while the target returns to the
    // start of the path, and becomes -1 only afterwards. The alpha is cleared after that call
    // because the call sets it too.
    m_CurrentSectionIndex = 0;
    m_CurrentSectionTime = 0.0f;
    SetTargetPosition();
    if (m_FadeOutTarget && m_TargetSprite) m_TargetSprite->SetAlpha(0.0f);
    m_CurrentSectionIndex = -1;
}

void MenuFrame::MoveTargetPosition(float deltaTime) {
    if (!IsValidSection()) {
        Log::Warning("Invalid follow path section index: {}", m_CurrentSectionIndex);
        return;
    }
    // Reading the flag also clears it, so one step is skipped and the next moves normally.
    if (std::exchange(m_ShouldSkipDeltatimeFrame, false)) {
        deltaTime = 0.0f;
    }
    m_CurrentSectionTime += deltaTime;
    if (const float duration = m_PathEdges[m_CurrentSectionIndex].Duration(); m_CurrentSectionTime > duration) {
        // The remainder carries over: a section of length 4 at speed 2 lasts 2 seconds, so a time
        // of 2.1 becomes 0.1 in the next one. One call passes at most one section end. After the
        // last section the index wraps to 0, whatever m_Loop says; that flag goes to the mesh
        // alone.
        m_CurrentSectionTime -= duration;
        m_CurrentSectionIndex = (m_CurrentSectionIndex + 1) % static_cast<int>(m_PathEdges.size());
    }
    SetTargetPosition();
}

void MenuFrame::SetTargetPosition() {
    if (!IsValidSection()) {
        Log::Warning("Invalid follow path section index: {}", m_CurrentSectionIndex);
        return;
    }
    if (!m_MoveTarget) return;

    const sPathEdge& edge = m_PathEdges[m_CurrentSectionIndex];
    const float ratio = EvaluateEaseAt(edge.EaseType, m_CurrentSectionTime, edge.Duration(), 0.0f, 0.0f);
    // The fade follows the progress within the section, so a ratio of 0.25 gives an alpha of 0.75,
    // and it begins anew with the next section.
    if (m_FadeOutTarget && m_TargetSprite) m_TargetSprite->SetAlpha(1.0f - ratio);
    const Vector3 point = edge.Path.GetPointOnPath(ratio);
    // The target keeps its own z, so the path does not change its depth.
    m_MoveTarget->SetPosition({point.x, point.y, m_MoveTarget->Position().z});
    if (m_RotateTarget) m_MoveTarget->SetUp(edge.Path.GetDirectionOnPath(ratio));
}
