/*
 * Holds authoring aids for road content: a touch marker, a search for templates that no segment
 * places, and a segment's settings with its road area drawn on screen. The search starts at Go,
 * which gathers the entity ids of the loaded segments, passes them to FindUnused and writes the
 * result into ReportFolder. The drawing starts at DrawPass, registered while the component is
 * enabled, which projects the box from Underlay. Lane count, lane width and the underlay switch
 * are static in SegmentCreatorOverlay, so a change there reaches every segment drawn.
 */
#include "debug/authoring/EditorHelpers.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "debug/gui/DebugGUI.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/entities/GameEntityData.h"
#include "game/run/road/Segment.h"

using namespace Engine;

ENGINE_CLASS(EditorFinger, Engine::Component);
ENGINE_CLASS(DetectUnusedPrefabs, Engine::Component);
ENGINE_CLASS(SegmentCreatorOverlay, Engine::Component);
ENGINE_CLASS(SegmentEditorComponent, Engine::Component);

void EditorFinger::Describe(Fields<EditorFinger>& fields) {
    fields.Optional("m_Finger", &EditorFinger::m_Finger);
}

void EditorFinger::Awake() {
    Destroy(GetGameObject());
}

void EditorFinger::ShowFinger(bool show) {
    if (m_Finger) m_Finger->SetActive(show);
}

void EditorFinger::LateUpdate() {
    DebugGUI::Instance();
    ShowFinger(false);
}

bool EditorFinger::OnTouchBegan(const TouchEvent&) {
    if (!DebugGUI::IsGUIOn()) return false;
    ShowFinger(true);
    return true;
}

void EditorFinger::OnTouchEnded(const TouchEvent&) {
    if (DebugGUI::IsGUIOn()) ShowFinger(false);
}

void DetectUnusedPrefabs::Describe(Fields<DetectUnusedPrefabs>& fields) {
    fields.Optional("m_CheckEntities", &DetectUnusedPrefabs::m_CheckEntities);
}

// Keeps one flag per template, at the same index as in m_CheckEntities. The inner loop goes on
// after a match, so templates that share an ID are all marked. Null entries are skipped, and the
// report is empty when every template is used.
std::string DetectUnusedPrefabs::FindUnused(const std::vector<std::vector<std::string>>& segmentEntityIds) const {
    std::vector<bool> used(m_CheckEntities.size(), false);
    for (const auto& ids : segmentEntityIds) {
        for (const std::string& id : ids) {
            for (std::size_t i = 0; i < m_CheckEntities.size(); ++i) {
                if (m_CheckEntities[i] && m_CheckEntities[i]->ID() == id) used[i] = true;
            }
        }
    }
    std::string report;
    for (std::size_t i = 0; i < m_CheckEntities.size(); ++i) {
        if (m_CheckEntities[i] && !used[i]) report += "\n" + m_CheckEntities[i]->GetGameObject()->Name();
    }
    return report;
}

std::string DetectUnusedPrefabs::ReportFolder(const std::string& dataPath) {
    // Only the content folder's own name goes: a parent that holds the word names another folder.
    std::filesystem::path path(dataPath);
    // A path that ends in a slash has no file name, so "/game/Assets/" first becomes
    // "/game/Assets" and then "/game", while "/game/Data" stays as it is.
    if (!path.has_filename()) path = path.parent_path();
    if (path.filename() == "Assets") path = path.parent_path();
    return path.string();
}

std::string DetectUnusedPrefabs::Go() {
    std::vector<std::vector<std::string>> segments;
    for (const Ref<Segment>& segment : Resources::LoadAll<Segment>("Segments")) {
        std::vector<std::string>& ids = segments.emplace_back();
        for (const auto& entity : segment->m_GameEntities) {
            if (entity) ids.push_back(entity->m_ID);
        }
    }
    const std::string report = FindUnused(segments);
    const std::filesystem::path file =
        std::filesystem::path(ReportFolder(Application::StreamingAssetsPath())) / REPORT_FILE;
    // The unnamed stream closes at the end of this statement, so the writing is over before the
    // return; trunc replaces an earlier report.
    std::ofstream(file, std::ios::trunc) << report;
    return report;
}

void SegmentCreatorOverlay::Describe(Fields<SegmentCreatorOverlay>& fields) {
    fields.Optional("m_SegmentLength", &SegmentCreatorOverlay::m_SegmentLength);
    fields.Optional("m_DividerColor", &SegmentCreatorOverlay::m_DividerColor);
}

void SegmentEditorComponent::Describe(Fields<SegmentEditorComponent>& fields) {
    fields.Optional("m_Type", &SegmentEditorComponent::m_Type);
    fields.Optional("m_Biome", &SegmentEditorComponent::m_Biome);
    fields.Optional("m_TransitionType", &SegmentEditorComponent::m_TransitionType);
    fields.Optional("m_Difficulty", &SegmentEditorComponent::m_Difficulty);
    fields.Optional("m_Length", &SegmentEditorComponent::m_Length);
    fields.Optional("m_IsSingleSpawn", &SegmentEditorComponent::m_IsSingleSpawn);
    fields.Optional("m_RequiredUnlockedBoost", &SegmentEditorComponent::m_RequiredUnlockedBoost);
    fields.Optional("m_AssetPath", &SegmentEditorComponent::m_AssetPath);
}

// In the object's local space the box starts at y = 0 and reaches up by its length, hence the
// centre at half of it. With m_Length 2 and 25 units each it is 50 long and centred at 25; 7 lanes
// of 2.5 make it 17.5 wide.
SegmentEditorComponent::Box SegmentEditorComponent::Underlay() const {
    const float length = float(m_Length) * Segment::UNIT_LENGTH;
    return {{0, length * 0.5f, -10},
            {SegmentCreatorOverlay::m_LaneWidth * float(SegmentCreatorOverlay::m_NumberOfLanes), length, 0.01f},
            Color(0.2f, 0.2f, 0.2f, 0.2f)};
}

// OnDisable must remove the same object and method that are added here, so that a disabled segment
// is no longer drawn.
void SegmentEditorComponent::OnEnable() {
    ImmediateGui::Frame().Add(this, &SegmentEditorComponent::DrawPass);
}

void SegmentEditorComponent::OnDisable() {
    ImmediateGui::Frame().Remove(this, &SegmentEditorComponent::DrawPass);
}

void SegmentEditorComponent::DrawPass() {
    const Ref<Camera> camera = Camera::Main();
    if (!SegmentCreatorOverlay::m_ShowUnderlay || !DebugGUI::IsGUIOn() || !camera) return;
    const Box box = Underlay();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const auto toScreen = [&](Vector3 local) {
        const Vector3 viewport = camera->WorldToViewportPoint(GetTransform()->TransformPoint(local));
        // Viewport y grows upward and ImGui's grows downward, hence the flip: 0.25 on a screen
        // 1080 high lands at 810.
        return ImVec2(viewport.x * screen.x, (1.0f - viewport.y) * screen.y);
    };
    const Vector3 half = box.size * 0.5f;
    const ImVec2 a = toScreen(box.centre - Vector3(half.x, half.y, 0));
    const ImVec2 b = toScreen(box.centre + Vector3(half.x, half.y, 0));
    // The flip or a turned object can swap the two corners, so their coordinates are sorted before
    // the fill.
    const ImVec2 topLeft(std::min(a.x, b.x), std::min(a.y, b.y)), bottomRight(std::max(a.x, b.x), std::max(a.y, b.y));
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        topLeft, bottomRight, ImGui::ColorConvertFloat4ToU32({box.color.r, box.color.g, box.color.b, box.color.a}));
}
