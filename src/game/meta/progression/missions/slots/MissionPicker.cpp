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
    const int bossIndex = BossDataManager::Instance()->UpdateDifficultyLevel() - 1;

    std::shared_ptr<BaseMission> mission = TakeOnboardingMission(missionIndex, bossIndex);
    if (!mission) {
        const std::vector<const MissionData*> candidates = GetFilteredMissions(missionIndex);
        if (candidates.empty()) return nullptr;
        mission = InitializeNewMission(Choose(candidates), missionIndex, bossIndex);
    }
    SaveNewMission(*mission);
    return mission;
}

std::shared_ptr<BaseMission> MissionPicker::TakeOnboardingMission(int missionIndex, int bossIndex) const {
    const auto tutorial = FTUX::FTUXManager::Instance();
    while (tutorial->HasOnboardingMissions()) {
        auto mission = InitializeNewMission(tutorial->DequeueNextOnboardingMission(), missionIndex, bossIndex);
        if (mission->IsIncludedInMissionSelection()) return mission;
        mission->Completed();  // or the tutorial would wait for it for ever
    }
    return nullptr;
}

std::vector<const MissionData*> MissionPicker::GetFilteredMissions(int missionIndex) const {
    const std::vector<std::string> previous = PreviousMissions();
    const int bossIndex = BossDataManager::Instance()->DifficultyLevel() - 1;

    std::vector<const MissionData*> candidates;
    for (const MissionData& data : m_DataManager.GetMissionData(false)) {
        if (std::ranges::count(previous, BaseMission::CleanMissionKey(data.Key)) > 0 || IsRunningLike(data)) continue;
        if (BaseMission::InstantiateMission(data, missionIndex, 0, bossIndex)->IsIncludedInMissionSelection()) {
            candidates.push_back(&data);
        }
    }
    return candidates;
}

bool MissionPicker::IsRunningLike(const MissionData& data) const {
    return std::ranges::any_of(m_DataManager.Missions(), [&](const auto& mission) {
        return mission && (BaseMission::CleanMissionKey(mission->ConfigData().Key) == data.Key ||
                           mission->ConfigData().Type == data.Type);
    });
}

const MissionData& MissionPicker::Choose(const std::vector<const MissionData*>& candidates) const {
    const auto profile = PlayerInsights::PlayerProfile::Instance();

    std::vector<const MissionData*> upsells = candidates;
    std::erase_if(upsells, [](const MissionData* data) { return !data->UpSellMission; });
    if (!upsells.empty() && profile->CurrentPlayerProfile.AdWatchStatus == PlayerInsights::eAdWatchStatus::SKIPPER) {
        return Draw(upsells);
    }

    const MissionData* secondChance = m_DataManager.FindMissionData(SECOND_CHANCE_MISSION_KEY);
    if (secondChance && profile->ShowCallForBackupMission()) {
        profile->CurrentPlayerProfile.CallForBackUpGiven = 0;
        profile->SaveProfile();
        return *secondChance;
    }
    return Draw(candidates);
}

const MissionData& MissionPicker::Draw(const std::vector<const MissionData*>& candidates) const {
    return *candidates[m_DataManager.MyRandom().Range(0, static_cast<int>(candidates.size()))];
}

std::shared_ptr<BaseMission> MissionPicker::InitializeNewMission(const MissionData& data, int missionIndex,
                                                                 int bossIndex) const {
    return BaseMission::InstantiateMission(data, missionIndex, GetNewMissionDifficultyIndex(data.Key), bossIndex);
}

int MissionPicker::GetNewMissionDifficultyIndex(std::string_view missionKey) const {
    const std::vector<int>& tiers = m_DataManager.Config()->Data.UnlockProbabilityTiers;
    const int unlockedCount = std::max(0, m_DataManager.GetLatestDifficultyIndex(missionKey) + 1);
    const std::vector<float> weights(tiers.begin(), tiers.begin() + unlockedCount);
    return static_cast<int>(WeightedSelection::SelectIndex(m_DataManager.MyRandom(), weights).value_or(0));
}

std::vector<std::string> MissionPicker::PreviousMissions() {
    std::vector<std::string> keys;
    for (int slot = 0; slot < MissionDataManager::MISSIONS_SLOT; ++slot) {
        std::string key = SaveManager::Instance()->Load(MissionSaveKeys::PreviousMission(slot), "");
        if (!key.empty()) keys.push_back(std::move(key));
    }
    return keys;
}

void MissionPicker::SaveNewMission(const BaseMission& mission) {
    const auto saves = SaveManager::Instance();
    const int slot = mission.CurrentIndex();
    saves->Save(MissionSaveKeys::Mission(slot), mission.ConfigData().Key);
    saves->Save(MissionSaveKeys::Tier(slot), mission.CurrentTier());
    saves->Save(MissionSaveKeys::PreviousMission(slot), BaseMission::CleanMissionKey(mission.ConfigData().Key));
    saves->Save(MissionSaveKeys::BossIndex(slot), mission.CurrentBossIndex());
    saves->Save(MissionSaveKeys::BannerShown(slot), false);
}

}  // namespace TavixStudios::Velkar
