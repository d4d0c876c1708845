/*
 * Declares the panel that follows the road's segments and keeps the name picked from its list. The
 * list is filled from Update, not SetupUI, so code that depends on it should ask SegmentsLoaded
 * first.
 */
#pragma once

#include "debug/dashboard/DebugDashboard.h"

namespace Engine {
class Button;
class CanvasLabel;
class Dropdown;
}  // namespace Engine
class Segment;
class SegmentSpawner;

/// The road's panel: names the segment just placed, and lists every loaded one once loading is done.
class SegmentSpawnerDebugDashboard final : public SubDashboard {
public:
    SegmentSpawnerDebugDashboard() : SubDashboard(Updating{}) {}
    static void Describe(Engine::Fields<SegmentSpawnerDebugDashboard>& fields);

    // Listed beside the real segment names, so SelectedSegmentName can return it. A reader must
    // handle this text as well as the empty string held before a choice is stored.
    static constexpr const char* NONE = "None";

    void SetupUI() override;
    void ClearUI() override;
    void ForceSegment() {}
    bool SegmentsLoaded() const { return m_SegmentsLoaded; }
    const std::string& SelectedSegmentName() const { return m_SelectedSegmentName; }

protected:
    void Update() override;

private:
    void OnSegmentSpawned(int unitLength, Engine::Ref<Segment> segment, Engine::Ref<Engine::GameObject> created);

    Engine::Ref<SegmentSpawner> m_SegmentSpawner;
    Engine::Ref<Engine::Dropdown> m_SegmentDropdown;
    Engine::Ref<Engine::Button> m_ForceSegmentButton;
    Engine::Ref<Engine::CanvasLabel> m_CurrentSegmentText;
    std::string m_SelectedSegmentName;
    // True from the moment Update has built the list until SetupUI or ClearUI lowers it.
    bool m_SegmentsLoaded = false;
};
