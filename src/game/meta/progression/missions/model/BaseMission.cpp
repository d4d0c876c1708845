/*
 * Builds a mission from its authored data, moves it towards its goal as events arrive, and stores
 * the count. InstantiateMission picks the class by key and then loads the saved progress. After
 * that, HandleMissionEvent filters an event through ShouldHandleEvent, raises the count and saves
 * it. The virtual load, save and filter steps are where derived missions add their own state.
 */
#include "game/meta/progression/missions/model/BaseMission.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionKinds.h"
#include "game/meta/progression/missions/model/MissionPickALane.h"
#include "game/meta/progression/missions/model/MissionRoadie.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

using Factory = std::shared_ptr<BaseMission> (*)(const MissionData&, int, int, int);

template <class Mission>
std::shared_ptr<BaseMission> Make(const MissionData& data, int slot, int tier, int bossIndex) {
    return std::make_shared<Mission>(data, slot, tier, bossIndex);
}

/// In the order of BaseMission::DERIVED_MISSION_CLASSES.
constexpr Factory kFactories[] = {
    Make<MissionDoubleDouble>,    Make<MissionMovieBuff>,      Make<MissionPickALane>,    Make<MissionRoadie>,
    Make<MissionUpgradeArmour>,   Make<MissionUpgradeBlaster>, Make<EvolveZarvo>,         Make<MissionGoldRushRobot>,
    Make<MissionCrystalineRobot>, Make<MissionBlasterAmp>,     Make<Mission3For1>,        Make<MissionMagnetized>,
    Make<MissionLaserPickup>,     Make<MissionProtected>,      Make<MissionTargetSeaker>,
};
// Checks the lengths alone: two entries in the wrong order would still compile and give a key the
// wrong class.
static_assert(std::size(kFactories) == BaseMission::DERIVED_MISSION_CLASSES.size());

// The position of the name picks the factory: "MissionPickALane" is at index 2, so the third entry
// builds it.
Factory FindFactory(std::string_view className) {
    const auto& names = BaseMission::DERIVED_MISSION_CLASSES;
    const auto found = std::ranges::find(names, className);
    return found == names.end() ? Make<BaseMission> : kFactories[found - names.begin()];
}

// Uses the full key, so an onboarding mission keeps its count apart from the mission whose class
// it shares.
std::string ProgressKey(const MissionData& data) {
    return Format(BaseMission::PROGREE_SAVE_KEY, data.Key);
}

}  // namespace

std::shared_ptr<BaseMission> BaseMission::InstantiateMission(const MissionData& configData, int currentIndex,
                                                             int currentDifficultyIndex, int bossIndex) {
    auto mission =
        FindFactory(CleanMissionKey(configData.Key))(configData, currentIndex, currentDifficultyIndex, bossIndex);
    // Called here and not in the constructor, because a virtual call made there would not reach
    // the override of a derived class.
    mission->LoadProgress();
    return mission;
}

std::string BaseMission::CleanMissionKey(std::string_view originalKey) {
    return Strings::Replace(originalKey, FTUX_MISSION_REWARD_KEY, "");
}

BaseMission::BaseMission(MissionData configData, int currentIndex, int tier, int bossIndex)
    : m_ConfigData(std::move(configData)),
      m_CurrentIndex(currentIndex),
      m_CurrentTier(tier),
      m_CurrentBossIndex(bossIndex) {
    // Reads m_ConfigData because the configData parameter has already been moved from.
    const auto reward =
        MissionDataManager::Instance()->Config()->Data.GetReward(m_ConfigData.RewardGroup, tier, bossIndex);
    m_Reward = reward.amount;
    m_RewardCurrency = reward.currency;
}

// A mission without authored goals is done after a single count.
int BaseMission::NumericalObjectives() const {
    const std::vector<int>& goals = m_ConfigData.NumericalObjectives;
    return goals.empty() ? 1 : Configs::AtOrLast(goals, m_CurrentTier);
}

// A value past the goal is dropped, not clamped: at 10 of 10, one more would be 11, so the count
// stays at 10.
void BaseMission::SetCurrentProgress(int progress) {
    if (progress <= NumericalObjectives()) m_CurrentProgress = progress;
}

std::string BaseMission::Title() const {
    return Localize(m_ConfigData.Title);
}

std::string BaseMission::Description() const {
    return DescribeWith(NumericalObjectives(), Localize(m_ConfigData.FillerKey));
}

void BaseMission::LoadProgress() {
    SetCurrentProgress(SaveManager::Instance()->Load(ProgressKey(m_ConfigData), 0));
}

void BaseMission::SaveProgress() {
    SaveManager::Instance()->Save(ProgressKey(m_ConfigData), m_CurrentProgress);
}

// The dispatched event carries an added value of 1, so a mission that lists MISSION_COLLECTED_KEY
// among its objects counts collected missions.
void BaseMission::Completed() {
    if (IsOnboardingKey(m_ConfigData.Key)) FTUX::FTUXManager::Instance()->CompleteMission(m_ConfigData.Key);
    MissionEvent::ForObject(MissionsUtilities::MISSION_COLLECTED_KEY).Dispatch();
}

void BaseMission::ResetProgress() {
    m_CurrentProgress = 0;
    // A virtual call, so a derived mission also writes its lane or hero, which is empty once
    // Completed has cleared it.
    SaveProgress();
}

bool BaseMission::ShouldHandleEvent(MissionEvent& missionEvent) const {
    const auto* key = missionEvent.Values.Get(MissionEvent::MISSION_KEY).TryAs<std::string>();
    const auto* objectID = missionEvent.Values.Get(MissionEvent::OBJECT_ID_KEY).TryAs<std::string>();
    // Either match is enough. The event's key is compared with the cleaned key, so
    // "MissionRoadieFTUX" also answers to events for "MissionRoadie".
    return (key && *key == CleanMissionKey(m_ConfigData.Key)) ||
           (objectID && std::ranges::count(m_ConfigData.ObjectIDs, *objectID) > 0);
}

void BaseMission::HandleMissionEvent(MissionEvent& missionEvent) {
    // Must come before the payload is read, since an override may write NEW_VALUE_KEY into it.
    if (!ShouldHandleEvent(missionEvent)) return;
    // Taken before the count changes, so that telemetry is sent only by the event that crosses the
    // goal.
    const bool wasCompleted = IsCompleted();

    SetCurrentProgress(m_CurrentProgress + missionEvent.Values.Get(MissionEvent::ADDED_VALUE_KEY, 0));
    // Beating the goal meets it.
    const int newValue = missionEvent.Values.Get(MissionEvent::NEW_VALUE_KEY, 0);
    // Keeps the best value and does not add it up: with a goal of 30 and progress of 12, a new
    // value of 45 gives 30, and one of 8 changes nothing.
    if (newValue > m_CurrentProgress) SetCurrentProgress(std::min(newValue, NumericalObjectives()));

    if (!wasCompleted && IsCompleted()) Telemetry::Mission_Completed(CleanMissionKey(m_ConfigData.Key));
    SaveProgress();
}

std::string BaseMission::Localize(std::string_view key) {
    return key.empty() ? std::string() : Tavix::Localization::GetText(key, "");
}

std::string BaseMission::DescribeWith(const Value& first, const Value& second) const {
    return Format(Localize(m_ConfigData.DescriptionFormat), first, second);
}

}  // namespace TavixStudios::Velkar
