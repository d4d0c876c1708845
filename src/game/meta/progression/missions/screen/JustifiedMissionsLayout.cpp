/*
 * Switches each layout element on or off by whether the mission slot of the same number is filled,
 * once on waking and again each time the mission manager reports a refresh.
 */
#include "engine/physics/colliders/BoxCollider2D.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "ui/widgets/layout/JustifiedLayout.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// Spaces the cards of the slots that hold a mission. Its elements are in the order of the slots.
class JustifiedMissionsLayout final : public VerticalJustifiedLayout {
private:
    void Awake() override {
        if (MissionDataManager::IsInstanceNull()) return;
        MissionDataManager::Instance()->OnRefreshed.Add(this, &JustifiedMissionsLayout::MissionsRefreshed);
        // A refresh raised before the subscription would have been missed, so the present state is
        // applied by hand once.
        MissionsRefreshed();
    }

    void OnDestroy() override {
        if (!MissionDataManager::IsInstanceNull()) MissionDataManager::Instance()->OnRefreshed.RemoveAll(this);
        VerticalJustifiedLayout::OnDestroy();
    }

    void MissionsRefreshed() {
        const MissionDataManager::Slots& missions = MissionDataManager::Instance()->Missions();
        // The shorter of the two lists sets the limit: with 3 slots and 2 elements, slots 0 and 1
        // are applied and slot 2 has no element to switch.
        for (size_t slot = 0; slot < std::min(missions.size(), m_ElementsToPlace.size()); ++slot) {
            m_ElementsToPlace[slot]->SetEnabled(missions[slot] != nullptr);
        }
    }
};

ENGINE_CLASS(JustifiedMissionsLayout, VerticalJustifiedLayout);

}  // namespace TavixStudios::Velkar
