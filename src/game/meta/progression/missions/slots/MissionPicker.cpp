/*
 * Fills one mission slot. GetNewMission asks the tutorial's queue first; if that yields nothing,
 * it filters the catalogue, chooses a key and builds the mission with a drawn tier. Either way the
 * result is written to the slot's save keys before it is returned. The missions now running come
 * from the data manager, and the keys placed earlier come from the saves. The draws for key and
 * tier share the data manager's generator, so adding, dropping or reordering one changes what a
 * given seed produces.
 */
#include "game/meta/progression/missions/slots/MissionPicker.h"

#include "core/random/WeightedSelection.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/missions/slots/MissionSaveKeys.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::Velkar {

std::shared_ptr<BaseMission> MissionPicker::GetNewMission(int missionIndex) {
    // Goes first because GetFilteredMissionKeys reads the level again without updating it, and
    // both must work from the same one. Level 1 gives boss index 0.
    const int bossIndex = BossDataManager::Instance()->UpdateDifficultyLevel() - 1;

    std::shared_ptr<BaseMission> mission = TakeOnboardingMission(missionIndex, bossIndex);
    if (!mission) {
        const std::vector<std::string> candidates = GetFilteredMissionKeys(missionIndex);
        if (candidates.empty()) return nullptr;
        mission = InitializeNewMission(ChooseKey(candidates), missionIndex, bossIndex);
        if (!mission) return nullptr;
    }
    SaveNewMission(*mission);
    return mission;
}

std::shared_ptr<BaseMission> MissionPicker::TakeOnboardingMission(int missionIndex, int bossIndex) const {
    const auto tutorial = FTUX::FTUXManager::Instance();
    while (tutorial->HasOnboardingMissions()) {
        const MissionData& data = tutorial->DequeueNextOnboardingMission();
        // The queued record is passed along, so no lookup by key takes place and the result cannot
        // be null here.
        auto mission = InitializeNewMission(data.Key, missionIndex, bossIndex, &data);
        if (mission->IsIncludedInMissionSelection()) return mission;
        mission->Completed();  // or the tutorial would wait for it for ever
    }
    return nullptr;
}

std::vector<std::string> MissionPicker::GetFilteredMissionKeys(int missionIndex) const {
    const std::vector<std::string> previous = PreviousMissions();
    const int bossIndex = BossDataManager::Instance()->DifficultyLevel() - 1;

    std::vector<std::string> candidates;
    for (const MissionData& data : m_DataManager.GetMissionData(false)) {
        // The previous keys were saved in their cleaned form, so the catalogue key is cleaned
        // before it is compared. The last key of every slot counts, not just that of the slot
        // being filled.
        if (std::ranges::count(previous, BaseMission::CleanMissionKey(data.Key)) > 0 || IsRunningLike(data)) continue;
        // A throwaway instance at tier 0, built only to ask whether it suits. The real tier is
        // drawn later, for the chosen key alone.
        if (BaseMission::InstantiateMission(data, missionIndex, 0, bossIndex)->IsIncludedInMissionSelection()) {
            candidates.push_back(data.Key);
        }
    }
    return candidates;
}

// Sharing the type is enough for a match, even when the keys differ. Empty slots hold null and
// match nothing.
bool MissionPicker::IsRunningLike(const MissionData& data) const {
    return std::ranges::any_of(m_DataManager.Missions(), [&](const auto& mission) {
        return mission && (BaseMission::CleanMissionKey(mission->ConfigData().Key) == data.Key ||
                           mission->ConfigData().Type == data.Type);
    });
}

// The order of the checks sets the priority: upsell missions for a player marked SKIPPER, then the
// second-chance mission, then an even draw over all the candidates. The candidates must not be
// empty, since the last step indexes into them.
std::string MissionPicker::ChooseKey(const std::vector<std::string>& candidates) const {
    const auto profile = PlayerInsights::PlayerProfile::Instance();

    std::vector<std::string> upsells;
    for (const MissionData& data : m_DataManager.GetMissionData(false)) {
        if (data.UpSellMission && std::ranges::count(candidates, data.Key) > 0) upsells.push_back(data.Key);
    }
    if (!upsells.empty() && profile->CurrentPlayerProfile.AdWatchStatus == PlayerInsights::eAdWatchStatus::SKIPPER) {
        return GetRandomMissionKey(upsells);
    }

    if (m_DataManager.FindMissionData(SECOND_CHANCE_MISSION_KEY) && profile->ShowCallForBackupMission()) {
        // Cleared and saved at the moment the mission is handed out. This branch draws no random
        // number for the key.
        profile->CurrentPlayerProfile.CallForBackUpGiven = 0;
        profile->SaveProfile();
        return SECOND_CHANCE_MISSION_KEY;
    }
    return GetRandomMissionKey(candidates);
}

std::string MissionPicker::GetRandomMissionKey(const std::vector<std::string>& availableMissionKeys) const {
    // For three keys the bounds are 0 and 3, and the index drawn is 0, 1 or 2.
    return availableMissionKeys[m_DataManager.MyRandom().Range(0, static_cast<int>(availableMissionKeys.size()))];
}

std::shared_ptr<BaseMission> MissionPicker::InitializeNewMission(std::string_view missionKey, int missionIndex,
                                                                 int bossIndex, const MissionData* data) const {
    if (!data) data = m_DataManager.FindMissionData(missionKey);
    if (!data) return nullptr;
    auto mission =
        BaseMission::InstantiateMission(*data, missionIndex, GetNewMissionDifficultyIndex(missionKey), bossIndex);
    mission->LoadProgress();
    return mission;
}

// Draws among the unlocked tiers only, by the configured weights. A latest index of 1 keeps the
// first two weights, so tier 0 or 1 comes out. An index of -1 leaves no weights, and tier 0 is the
// fallback when the selection gives no index.
int MissionPicker::GetNewMissionDifficultyIndex(std::string_view missionKey) const {
    const std::vector<int>& tiers = m_DataManager.Config()->Data.UnlockProbabilityTiers;
    const int unlockedCount = std::max(0, m_DataManager.GetLatestDifficultyIndex(missionKey) + 1);
    const std::vector<float> weights(tiers.begin(), tiers.begin() + unlockedCount);
    return static_cast<int>(WeightedSelection::SelectIndex(m_DataManager.MyRandom(), weights).value_or(0));
}

std::vector<std::string> MissionPicker::PreviousMissions() {
    std::vector<std::string> keys;
    for (int slot = 0; slot < MissionDataManager::MISSIONS_SLOT; ++slot) {
        // Slots with an empty key are left out, so the list can be shorter than the number of
        // slots, and a position in it is not a slot number.
        std::string key = SaveManager::Instance()->Load(MissionSaveKeys::PreviousMission(slot), "");
        if (!key.empty()) keys.push_back(std::move(key));
    }
    return keys;
}

void MissionPicker::SaveNewMission(const BaseMission& mission) {
    const auto saves = SaveManager::Instance();
    // The slot comes from the mission itself, so it must have been built with the index of the
    // slot it is to fill.
    const int slot = mission.CurrentIndex();
    saves->Save(MissionSaveKeys::Mission(slot), mission.ConfigData().Key);
    saves->Save(MissionSaveKeys::Tier(slot), mission.CurrentTier());
    saves->Save(MissionSaveKeys::PreviousMission(slot), BaseMission::CleanMissionKey(mission.ConfigData().Key));
    saves->Save(MissionSaveKeys::BossIndex(slot), mission.CurrentBossIndex());
    // Resets the flag that the slot's former mission may have left set.
    saves->Save(MissionSaveKeys::BannerShown(slot), false);
}

}  // namespace TavixStudios::Velkar
