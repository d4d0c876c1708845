/*
 * Keeps the mission slots in step with the save. The save leads: an empty saved key empties the
 * slot, and a key without a mission object gets one built from the configuration. RefreshMissions
 * repeats this on a timer, refills empty slots whose wait is over and then tells the listeners.
 * Completing, skipping and resetting change the save first and then call it. Cooldown timers are
 * numbered apart from the slots, and each stores the slot it serves.
 */
#include "game/meta/progression/missions/slots/MissionDataManager.h"

#include "core/random/Root.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionKinds.h"
#include "game/meta/progression/missions/slots/MissionPicker.h"
#include "game/meta/progression/missions/slots/MissionSaveKeys.h"
#include "game/meta/progression/profile/SavedDate.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

constexpr int kNone = -1;

// A timer that serves no slot, or was never saved, gives -1 and counts as free.
int SlotOfTimer(int timer) {
    return SaveManager::Instance()->Load(MissionSaveKeys::TimerSlot(timer), kNone);
}

void SetTimer(int timer, int slot, std::optional<DateTime> start) {
    SavedDate::Save(MissionSaveKeys::TimerStart(timer), start);
    SaveManager::Instance()->Save(MissionSaveKeys::TimerSlot(timer), slot);
}

// Only the save is cleared here. The mission object stays in its slot until LoadCurrentMissions
// meets the empty key.
void ClearSavedSlot(int slot) {
    const auto saves = SaveManager::Instance();
    saves->Save(MissionSaveKeys::Mission(slot), "");
    saves->Save(MissionSaveKeys::Tier(slot), kNone);
    saves->Save(MissionSaveKeys::BossIndex(slot), kNone);
}

bool IsInMenus() {
    if (FlowManager::IsInstanceNull()) return false;
    const auto flow = FlowManager::Instance();
    return flow->CurrentView() && flow->CurrentViewKey() != FlowManagerUtility::GAME_SCENE;
}

void FlyRewardFrom(eCurrencies currency, Vector3 origin) {
    const Ref<CurrencyCounter> counter =
        PersistentObjectManager::Instance()->PersistentNavBarUI()->GetCounter(currency);
    counter->SetAnimateCounter(true);
    counter->SetAnimationPosition(origin);
}

}  // namespace

void MissionDataManager::Initialize() {
    SingletonComponent::Initialize();
    m_MyRandom = SeededRandom::Root::GetRandomInstance(*this);
    m_Config = Create<Configs::MissionsConfiguration>();
    // The configuration has to be loaded before the missions, whose saved keys are looked up in
    // it.
    m_Config->Load();
    LoadCurrentMissions();

    m_RefreshTimer.m_OnDone.Add(this, &MissionDataManager::RefreshMissions);
    m_RefreshTimer.Start();
    GameEvents::GameEventDispatcher::AddEventHandler<MissionEvent>({this, &MissionDataManager::OnMissionEvent});
    m_MissionPicker = std::make_unique<MissionPicker>(*this);
}

void MissionDataManager::OnDestroy() {
    GameEvents::GameEventDispatcher::RemoveEventHandler<MissionEvent>({this, &MissionDataManager::OnMissionEvent});
    SingletonComponent::OnDestroy();
}

void MissionDataManager::LoadCurrentMissions() {
    for (int slot = 0; slot < MISSIONS_SLOT; ++slot) {
        const std::string key = SaveManager::Instance()->Load(MissionSaveKeys::Mission(slot), "");
        // A mission object already in the slot is kept without comparing its key, so a slot has to
        // be emptied before another saved mission can take its place.
        if (key.empty()) m_Missions[slot] = nullptr;
        if (key.empty() || m_Missions[slot]) continue;

        if (const MissionData* data = FindMissionData(key)) {
            const int tier = BaseMission::IsOnboardingKey(key) ? 0 : GetDifficultyIndex(slot);
            m_Missions[slot] = BaseMission::InstantiateMission(*data, slot, tier, GetBossIndex(slot));
            // Progress is loaded only when the object is built. Later passes leave the running
            // mission's count alone.
            m_Missions[slot]->LoadProgress();
        } else {
            Log::Warning("The mission \"{}\" is no longer configured, so its slot gets another.", key);
            ClearSavedSlot(slot);
        }
    }
}

void MissionDataManager::RefreshMissions() {
    LoadCurrentMissions();
    for (int slot = 0; slot < MISSIONS_SLOT; ++slot) {
        // A child is never asked to watch an advertisement.
        if (std::dynamic_pointer_cast<MissionMovieBuff>(m_Missions[slot]) &&
            Tavix::Advertisements::AdvertisementHelper::IsUnderage()) {
            // This runs a whole refresh of its own, so the slot may already be filled again when
            // the loop moves on.
            SkipMission(slot);
            continue;
        }
        if (!m_Missions[slot]) {
            if (m_CanFetchNewMissions) RefillIfDue(slot);
        } else if (m_Missions[slot]->IsCompleted() && IsInMenus()) {
            SetShowedInGameNotification(slot, true);  // old news gets no banner in the next run
        }
    }
    // The timer is started again by hand at the end of each pass, which is what makes the refresh
    // repeat.
    m_RefreshTimer.Start();
    // Raised after the loop, so that listeners find all slots brought up to date.
    OnRefreshed();
}

void MissionDataManager::RefillIfDue(int missionIndex) {
    const int timer = TimerIndex(missionIndex);
    // A slot without a timer has a wait of zero and is due at once.
    if (TimeUntilTimerIsDone(timer) <= TimeSpan::Zero) {
        // Frees the timer for another slot before the new mission is picked.
        if (timer != kNone) SetTimer(timer, kNone, DateTime::Now());
        m_Missions[missionIndex] = m_MissionPicker->GetNewMission(missionIndex);
        // Raised even when the picker found nothing, so listeners have to check the slot for
        // themselves.
        OnMissionTimerDone(missionIndex);
    }
    // A new mission stays only if its key has been saved by now; with an empty key this call would
    // clear the slot again.
    LoadCurrentMissions();
}

void MissionDataManager::CompleteMission(int missionIndex, Ref<Transform> animationOrigin) {
    // The copy keeps the mission alive for the steps below, even if the slot is emptied on the
    // way.
    const std::shared_ptr<BaseMission> mission = m_Missions.at(missionIndex);
    if (!mission) return;
    const std::string& key = mission->ConfigData().Key;

    ClearSavedSlot(missionIndex);
    // Without a cooldown no timer serves the slot, so the refresh at the end can refill it
    // straight away.
    if (mission->IsCooldownAfterCompletion()) StartCooldown(missionIndex);
    // Finishing tier 2 stores 3. The stored number may run past the last tier, and
    // GetLatestDifficultyIndex caps it on reading.
    SaveManager::Instance()->Save(MissionSaveKeys::UnlockedTier(key), mission->CurrentTier() + 1);

    // The counter is told where to animate from before the funds change.
    if (animationOrigin) FlyRewardFrom(mission->RewardCurrency(), animationOrigin->Position());
    PlayerFunds::GiveCurrency(PlayerFunds::CurrencyTypesLookup.at(mission->RewardCurrency()),
                              "MISSION_COMPLETED_" + BaseMission::CleanMissionKey(key), mission->Reward());
    mission->Completed();
    mission->ResetProgress();
    RefreshMissions();
}

// Takes the lowest free timer, whose number also chooses the length of the wait. With intervals of
// 1, 4 and 8 hours, the first slot to be emptied waits 1 hour, and a second one emptied meanwhile
// waits 4. If no timer is free, no cooldown starts.
void MissionDataManager::StartCooldown(int missionIndex) {
    for (int timer = 0; timer < MISSIONS_SLOT; ++timer) {
        if (SlotOfTimer(timer) < 0) return SetTimer(timer, missionIndex, DateTime::Now());
    }
}

void MissionDataManager::SkipTimer(int missionIndex) {
    // The cooldown may have run out while the skip was being earned.
    if (const int timer = TimerIndex(missionIndex); timer != kNone) SetTimer(timer, kNone, std::nullopt);
    // Fills the slot here rather than through RefillIfDue, so m_CanFetchNewMissions does not hold
    // back a skip.
    if (!m_Missions.at(missionIndex)) m_Missions[missionIndex] = m_MissionPicker->GetNewMission(missionIndex);
    RefreshMissions();
}

// Drops the mission with neither reward nor cooldown, so the slot is due for another at once.
void MissionDataManager::SkipMission(int missionIndex) {
    const std::shared_ptr<BaseMission> mission = m_Missions.at(missionIndex);
    ClearSavedSlot(missionIndex);
    if (mission) mission->ResetProgress();
    RefreshMissions();
}

void MissionDataManager::ResetCurrentMissions() {
    for (int index = 0; index < MISSIONS_SLOT; ++index) {
        // The index stands for a timer here and for a slot in the next two lines. With all timers
        // freed, each slot is due in the refresh that follows.
        SetTimer(index, kNone, DateTime::Now());
        SaveManager::Instance()->Save(MissionSaveKeys::Mission(index), "");
        m_Missions[index] = nullptr;
    }
    RefreshMissions();
}

void MissionDataManager::OnMissionEvent(MissionEvent& missionEvent) {
    for (const auto& mission : m_Missions) {
        if (mission) mission->HandleMissionEvent(missionEvent);
    }
}

int MissionDataManager::TimerIndex(int missionIndex) const {
    // A negative slot must not be searched for: -1 also marks a free timer and would match it.
    for (int timer = 0; timer < MISSIONS_SLOT && missionIndex >= 0; ++timer) {
        if (SlotOfTimer(timer) == missionIndex) return timer;
    }
    return kNone;
}

int MissionDataManager::ShortestTimerIndex() const {
    int shortest = kNone;
    for (int timer = 0; timer < MISSIONS_SLOT; ++timer) {
        // A timer freed by RefillIfDue still has a start time, so having one is not enough; it
        // must also serve a slot.
        if (!TimerIsActive(timer) || SlotOfTimer(timer) < 0) continue;
        // On a tie the lower timer number stays.
        if (shortest == kNone || TimeUntilTimerIsDone(timer) < TimeUntilTimerIsDone(shortest)) shortest = timer;
    }
    return shortest;
}

bool MissionDataManager::TimerIsActive(int timerIndex) const {
    // Tells only that a start time is saved; a timer whose wait has run out still counts.
    return timerIndex >= 0 && SavedDate::Load(MissionSaveKeys::TimerStart(timerIndex));
}

// A 4 hour interval started at 10:00 leaves 1 hour at 13:00. Past the end the result is negative,
// so callers test for zero or less. A missing start counts as long ago, and no timer or no
// configured intervals means no wait.
TimeSpan MissionDataManager::TimeUntilTimerIsDone(int timerIndex) const {
    const std::vector<float>& hours = m_Config->Data.MissionHoursInterval;
    if (timerIndex < 0 || hours.empty()) return TimeSpan::Zero;
    const DateTime start = SavedDate::Load(MissionSaveKeys::TimerStart(timerIndex)).value_or(DateTime::MinValue);
    return start.AddHours(Configs::AtOrLast(hours, timerIndex)) - DateTime::Now();
}

TimeSpan MissionDataManager::TimeUntilNextMission(int missionIndex) const {
    return TimeUntilTimerIsDone(TimerIndex(missionIndex));
}

bool MissionDataManager::GetHasShownInGameNotification(int missionIndex) const {
    return SaveManager::Instance()->Load(MissionSaveKeys::BannerShown(missionIndex), false);
}

// The mark belongs to the slot and not to the mission in it, so it does not change by itself when
// the slot gets another mission.
void MissionDataManager::SetShowedInGameNotification(int missionIndex, bool showed) {
    SaveManager::Instance()->Save(MissionSaveKeys::BannerShown(missionIndex), showed);
}

int MissionDataManager::GetLatestDifficultyIndex(std::string_view missionKey) const {
    const int lastTier = static_cast<int>(m_Config->Data.UnlockProbabilityTiers.size()) - 1;
    // With 5 tiers the highest index is 4, so a stored 7 is read as 4.
    return std::min(SaveManager::Instance()->Load(MissionSaveKeys::UnlockedTier(missionKey), 0), lastTier);
}

int MissionDataManager::GetDifficultyIndex(int missionIndex) const {
    return SaveManager::Instance()->Load(MissionSaveKeys::Tier(missionIndex), 0);
}

int MissionDataManager::GetBossIndex(int missionIndex) const {
    return SaveManager::Instance()->Load(MissionSaveKeys::BossIndex(missionIndex), 0);
}

const std::vector<MissionData>& MissionDataManager::GetMissionData(bool isFTUX) const {
    return isFTUX ? FTUX::FTUXManager::Instance()->GetMissionData() : m_Config->Data.Missions;
}

// Onboarding keys are looked up in the tutorial's list and others in the configuration. The result
// points into that list and must not outlive it; an unknown key gives null.
const MissionData* MissionDataManager::FindMissionData(std::string_view missionKey) const {
    const std::vector<MissionData>& list = GetMissionData(BaseMission::IsOnboardingKey(missionKey));
    const auto found = std::ranges::find(list, missionKey, &MissionData::Key);
    return found == list.end() ? nullptr : &*found;
}

void MissionDataManager::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // Replaces the generator made in Initialize with one drawn from the given source.
    m_MyRandom = random->GetRandomInstance(*this);
}

int MissionDataManager::GetSeedOffset() const {
    // The text itself is hashed, so changing it would change the offset.
    return SeededRandom::Random::HashClassName("MissionDataManager");
}

}  // namespace TavixStudios::Velkar
