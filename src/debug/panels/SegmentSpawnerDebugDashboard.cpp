/*
 * Shows the name of the segment last spawned and offers the loaded segments in a dropdown. The two
 * halves run apart: the label follows the spawner's event from SetupUI on, while the list waits in
 * Update until loading has finished. A flag makes sure the list is built once per setup, and
 * ClearUI undoes both halves.
 */
#include "debug/panels/SegmentSpawnerDebugDashboard.h"

#include <algorithm>

#include "debug/dashboard/DebugDashboardUtility.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawner.h"

using namespace Engine;

ENGINE_CLASS(SegmentSpawnerDebugDashboard, SubDashboard);

void SegmentSpawnerDebugDashboard::Describe(Fields<SegmentSpawnerDebugDashboard>& fields) {
    using Self = SegmentSpawnerDebugDashboard;
    fields.Optional("m_SegmentSpawner", &Self::m_SegmentSpawner);
    fields.Optional("m_SegmentDropdown", &Self::m_SegmentDropdown);
    fields.Optional("m_ForceSegmentButton", &Self::m_ForceSegmentButton);
    fields.Optional("m_CurrentSegmentText", &Self::m_CurrentSegmentText);
}

void SegmentSpawnerDebugDashboard::SetupUI() {
    m_SegmentsLoaded = false;
    if (m_ForceSegmentButton) m_ForceSegmentButton->Click.Add(this, &SegmentSpawnerDebugDashboard::ForceSegment);
    if (m_SegmentSpawner) {
        // Removing first keeps a single subscription when SetupUI runs again without a ClearUI in
        // between. On a first setup there is nothing to remove.
        m_SegmentSpawner->SegmentSpawned.Remove(this, &SegmentSpawnerDebugDashboard::OnSegmentSpawned);
        m_SegmentSpawner->SegmentSpawned.Add(this, &SegmentSpawnerDebugDashboard::OnSegmentSpawned);
    }
}

void SegmentSpawnerDebugDashboard::Update() {
    // Polled on each update because loading may end long after the panel is set up. The null test
    // must come before Instance() is used, and the flag comes first so that a filled panel does no
    // further work.
    if (m_SegmentsLoaded || LoadingManager::IsInstanceNull() || !LoadingManager::Instance()->FinishedLoading()) return;
    std::vector<std::string> options;
    for (const Ref<Segment>& segment : LoadingManager::Instance()->GetSegmentLibrary().All()) {
        // Null entries in the library are left out, since their name is needed.
        if (segment) options.push_back(segment->Name());
    }
    options.insert(options.begin(), NONE);
    std::sort(options.begin(), options.end());
    if (!options.empty()) {
        // The handler copies the finished list, after sorting, so that an index from the dropdown
        // names the same entry the tester sees.
        DebugDashboardUtility::LoadDropdown(
            m_SegmentDropdown, options, options.front(),
            {this, [this, options](int index) { m_SelectedSegmentName = options.at(index); }});
    }
    m_SegmentsLoaded = true;
}

void SegmentSpawnerDebugDashboard::OnSegmentSpawned(int, Ref<Segment> segment, Ref<GameObject>) {
    // An event without a segment leaves the previous name on the label.
    if (m_CurrentSegmentText && segment) m_CurrentSegmentText->SetText(segment->Name());
}

void SegmentSpawnerDebugDashboard::ClearUI() {
    DebugDashboardUtility::ClearDropdown(m_SegmentDropdown, true);
    m_SegmentsLoaded = false;
    if (m_ForceSegmentButton) m_ForceSegmentButton->Click.RemoveAll(this);
    if (m_SegmentSpawner)
        m_SegmentSpawner->SegmentSpawned.Remove(this, &SegmentSpawnerDebugDashboard::OnSegmentSpawned);
}
