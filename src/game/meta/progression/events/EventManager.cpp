/*
 * Keeps track of the current world event, of the player's progress in it and of the crates still
 * owed. Start-up, a new calendar or a returning connection leads to RefreshCurrentEventState,
 * which retires an event that is over and looks for the next. During a run, score events raise the
 * score until a tier is complete. One ended event is kept as the previous one, so that its crates
 * can be paid before the new event is revealed. Progress lives in fields with a copy in the save,
 * and Initialize must run before the other methods are used.
 */
#include "game/meta/progression/events/EventManager.h"

#include "core/random/Random.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Files.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneManager.h"
#include "game/meta/progression/events/DeviceTimeValidator.h"
#include "game/meta/progression/missions/screen/NotificationPanel.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/run/score/ScoreEvent.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

using GameEvents::GameEventDispatcher;

// These four are secure.
constexpr std::string_view kScoreKey = "EVENTS_PlayerCurrentScore";
constexpr std::string_view kTierKey = "EVENTS_PlayerCurrentTier";
constexpr std::string_view kInstanceKey = "EVENTS_InstanceID";
constexpr std::string_view kLastRewardedKey = "EVENTS_LastRewardedEvent";

constexpr std::string_view kPreviousInstanceKey = "EVENTS_PrevInstanceID";
constexpr std::string_view kPreviousTierKey = "EVENTS_PlayerPrevTier";
constexpr std::string_view kCollectedKey = "EVENTS_LastCollectedTier";
constexpr std::string_view kPreviousCollectedKey = "EVENTS_PreviousLastCollectedTier";
constexpr std::string_view kRevealKey = "EVENTS_HasNewEventToReveal";

const EventData& OrEmpty(const EventData* event) {
    static const EventData empty;
    return event ? *event : empty;
}

// Null for -1, the tier while there is no event, and for an index equal to the number of tiers,
// which is reached when the last one is complete.
const EventData::TierInfo* FindTier(const EventData& event, int index) {
    return index >= 0 && index < std::ssize(event.Tiers) ? &event.Tiers[index] : nullptr;
}

std::vector<int> RequirementsOf(const EventData& event) {
    std::vector<int> requirements;
    for (const EventData::TierInfo& tier : event.Tiers) requirements.push_back(tier.ScoreRequirement);
    return requirements;
}

// The amounts are held within the manager's limits, whatever the document says.
CrateConfig::sRewardInfo RewardOf(const EventData::TierInfo& tier) {
    CrateConfig::sRewardInfo reward;
    reward.HardCurrency = std::clamp(tier.HardCurrencyReward, EventManager::MIN_HARD_CURRENCY_REWARD,
                                     EventManager::MAX_HARD_CURRENCY_REWARD);
    reward.SoftCurrency = std::clamp(tier.SoftCurrencyReward, EventManager::MIN_SOFT_CURRENCY_REWARD,
                                     EventManager::MAX_SOFT_CURRENCY_REWARD);
    reward.Fuel = std::clamp(tier.FuelReward, EventManager::MIN_FUEL_REWARD, EventManager::MAX_FUEL_REWARD);
    reward.CrateType = CrateConfig::eCrateType::EVENT;
    if (tier.PickupUpgrade != ePickup::NONE) {
        // The one picked at the reading may have reached its top level since.
        const std::vector<ePickup> all(CarUtilities::UPGRADABLE_PICKUPS.begin(),
                                       CarUtilities::UPGRADABLE_PICKUPS.end());
        reward.Upgrade = BoostDataManager::Instance()->PickUpgrade(all);
    }
    return reward;
}

}  // namespace

// Shows two neighbouring units, and a negative time as zero. 93784 seconds are 1 day, 2 hours, 3
// minutes and 4 seconds and give 1 and 2; 3725 seconds give 01 and 02; 65 seconds give 01 and 05.
std::string EventManager::FormatTime(float totalSeconds) {
    const TimeSpan time = TimeSpan::FromSeconds(std::max(0.0f, totalSeconds));
    const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
    if (time.Days() > 0) return Format(DAYS_STRING_FORMAT, time.Days(), time.Hours());
    if (time.Hours() > 0) return Format(HOURS_STRING_FORMAT, twoDigits(time.Hours()), twoDigits(time.Minutes()));
    return Format(MINUTES_STRING_FORMAT, twoDigits(time.Minutes()), twoDigits(time.Seconds()));
}

// Local, because the calendar's days begin at local midnight.
DateTime EventManager::CurrentTime() {
    return ValidatedTimeHelper::CurrentTime().ToLocalTime();
}

std::string EventManager::Localize(std::string_view key) {
    return key.empty() ? std::string() : Tavix::Localization::GetText(key, "");
}

void EventManager::Initialize() {
    const auto internet = TavixInternetReachability::Instance();
    m_HasInternet = internet->IsInternetReachable();
    // The saved instance id must be in place before the calendar loads, as OnDateConfigUpdated
    // looks the current event up by it. QueueNextEvent likewise relies on m_HasInternet being set.
    LoadSavedEventData();

    // The calendar refers to the contents, so they come first.
    m_Config = Create<EventConfig>();
    m_Config->Updated.Add(this, &EventManager::OnConfigUpdated);
    m_Config->Load();
    m_DateConfig = Create<EventDateConfig>();
    m_DateConfig->Updated.Add(this, &EventManager::OnDateConfigUpdated);
    m_DateConfig->Load();

    RefreshCurrentEventState();
    internet->RegisterCallback({this, &EventManager::OnInternetStatusChanged});

    const Ref<GameObject> host = GameObject::Create("DeviceTimeValidator");
    DontDestroyOnLoad(host);
    m_DeviceTimeValidator = host->AddComponent<DeviceTimeValidator>();
    m_DeviceTimeValidator->OnDeviceTimeModified.Add(&Telemetry::Time_Cheat);
}

void EventManager::LoadSavedEventData() {
    const auto saves = SaveManager::Instance();
    for (const std::string_view key : {kScoreKey, kTierKey, kInstanceKey, kLastRewardedKey})
        saves->AddEncryptedKey(key);

    // The defaults mean that there is no event: -1 for score and tier, 0 for the instance.
    m_CurrentScore = saves->Load(kScoreKey, -1);
    m_CurrentTier = saves->Load(kTierKey, -1);
    m_CurrentEventInstanceID = saves->Load(kInstanceKey, 0);
    m_LastRewardedEventHash = saves->Load(kLastRewardedKey, 0);
    m_PreviousEventInstanceID = saves->Load(kPreviousInstanceKey, 0);
    m_PreviousEventTier = saves->Load(kPreviousTierKey, -1);
    m_LastCollectedTier = saves->Load(kCollectedKey, 0);
    m_PreviousEventLastCollectedTier = saves->Load(kPreviousCollectedKey, 0);
    m_HasNewEventToReveal = saves->Load(kRevealKey, false);
}

void EventManager::OnConfigUpdated(Configurations::DynamicConfiguration& config) {
    // An empty result, as after a document without a usable list, leaves the last good contents in
    // use.
    if (!m_Config->EventDatas().empty()) m_ServerEventDatas = m_Config->EventDatas();
}

void EventManager::OnDateConfigUpdated(Configurations::DynamicConfiguration& config) {
    if (m_DateConfig->EventDates().empty()) return;
    m_ServerDates = m_DateConfig->EventDates();
    // GetSecondsToNextEvent does a binary search on this list and needs it sorted by start. The
    // sort is stable, so of two dates with the same start the document's first stays first.
    std::ranges::stable_sort(m_ServerDates, {}, &EventDate::StartDate);
    m_CurrentEventDate = FindDate(m_CurrentEventInstanceID);
    RefreshCurrentEventState();
}

void EventManager::OnInternetStatusChanged(bool isReachable) {
    // Losing the connection ends nothing; regaining it may start an event that QueueNextEvent held
    // back.
    m_HasInternet = isReachable;
    if (isReachable) RefreshCurrentEventState();
}

// Id 0 means none and finds nothing, even if an entry carries it. For a repeated id the entry that
// starts first is found.
std::optional<EventDate> EventManager::FindDate(int instanceID) const {
    const auto date = std::ranges::find(m_ServerDates, instanceID, &EventDate::InstanceID);
    return instanceID != 0 && date != m_ServerDates.end() ? std::optional(*date) : std::nullopt;
}

// The pointer leads into m_ServerEventDatas, so it must not be kept across a configuration update,
// which replaces the map.
const EventData* EventManager::FindData(const std::optional<EventDate>& date) const {
    const auto data = date ? m_ServerEventDatas.find(date->DataID) : m_ServerEventDatas.end();
    return data == m_ServerEventDatas.end() ? nullptr : &data->second;
}

const EventData* EventManager::CurrentEventData() const {
    return FindData(m_CurrentEventDate);
}

const EventData* EventManager::PreviousEventData() const {
    return FindData(FindDate(m_PreviousEventInstanceID));
}

const EventData& EventManager::Current() const {
    return OrEmpty(CurrentEventData());
}

const EventData& EventManager::Previous() const {
    return OrEmpty(PreviousEventData());
}

// Both ends count: at exactly midnight of EndDate the event still runs, a moment later it does
// not.
bool EventManager::IsCurrentlyActive(const EventDate& eventDate, DateTime currentTime) {
    return eventDate.StartDate <= currentTime && currentTime <= eventDate.EndDate;
}

// Asks more than whether m_CurrentEventDate is set: the date stays after the event has ended,
// until RefreshCurrentEventState retires it.
bool EventManager::HasCurrentEvent() const {
    return m_CurrentEventDate && IsCurrentlyActive(*m_CurrentEventDate, CurrentTime()) &&
           FTUX::FTUXManager::Instance()->AreEventsUnlocked();
}

TimeSpan EventManager::TimeLeft() const {
    return m_CurrentEventDate ? m_CurrentEventDate->EndDate - CurrentTime() : TimeSpan::Zero;
}

int EventManager::GetSecondsToNextEvent() const {
    const DateTime now = CurrentTime();
    const auto next = std::ranges::upper_bound(m_ServerDates, now, {}, &EventDate::StartDate);
    return next == m_ServerDates.end() ? -1 : static_cast<int>((next->StartDate - now).TotalSeconds());
}

int EventManager::CurrentRequirement() const {
    const EventData::TierInfo* tier = FindTier(Current(), m_CurrentTier);
    return tier ? tier->ScoreRequirement : -1;
}

int EventManager::LastCollectedTier() const {
    return HasPreviousEvent() ? m_PreviousEventLastCollectedTier : m_LastCollectedTier;
}

int EventManager::NumPendingRewards() const {
    // A tier index is also the number of tiers completed: on tier 3 with 1 collected, 2 are
    // pending. A tier of -1 counts as 0.
    return std::max(0, HasPreviousEvent() ? m_PreviousEventTier : CurrentTier()) - LastCollectedTier();
}

std::vector<int> EventManager::GetTierScoreRequirements() const {
    return RequirementsOf(Current());
}

std::vector<int> EventManager::GetPreviousTierScoreRequirements() const {
    return RequirementsOf(Previous());
}

std::vector<std::string> EventManager::GetCurrentTargetsWithVariety(SeededRandom::Random& randomNumberGenerator) const {
    if (!m_CurrentEventDate) return {};
    // With a rate of 0.25, a draw of 0.1 gives the variety objects and one of 0.6 the targets.
    // Without an event no number is drawn.
    const bool isTarget = randomNumberGenerator.Range(0.0f, 1.0f) > m_Config->VarietyPercent();
    return isTarget ? GetCurrentTargets() : m_Config->VarietyObjects();
}

void EventManager::CheckForTimeCheat() {
    m_DeviceTimeValidator->OnCharacterSelectLoaded();
}

void EventManager::RefreshCurrentEventState() {
    if (!HasCurrentEvent()) QueueNextEvent();
}

void EventManager::QueueNextEvent() {
    // This comes first, since both starting and clearing overwrite the fields that are moved here.
    if (m_CurrentEventDate) MoveCurrentToPrevious();

    const DateTime now = CurrentTime();
    const auto next = std::ranges::find_if(m_ServerDates, [&](const EventDate& date) {
        // The last retired instance is passed over, so it does not start anew while its dates
        // still hold.
        return IsCurrentlyActive(date, now) && date.InstanceID != m_LastRewardedEventHash && FindData(date);
    });
    if (next != m_ServerDates.end() && m_HasInternet && FTUX::FTUXManager::Instance()->AreEventsUnlocked()) {
        StartEvent(*next);
    } else {
        ClearSavedEventData();
    }
}

// Only one previous event is kept, so this replaces an earlier one. With tier 3 reached and 2
// collected, the previous event gets 3 and 2, which leaves one crate owed, and the current count
// returns to 0.
void EventManager::MoveCurrentToPrevious() {
    UserPropertyTracking::Instance()->EventTierCompleted(Current().EventName, 0);
    m_PreviousEventTier = m_CurrentTier;
    m_PreviousEventLastCollectedTier = std::exchange(m_LastCollectedTier, 0);
    m_PreviousEventInstanceID = m_LastRewardedEventHash = m_CurrentEventDate->InstanceID;

    SaveManager::Instance()->Save(kPreviousInstanceKey, m_PreviousEventInstanceID);
    SaveManager::Instance()->Save(kLastRewardedKey, m_LastRewardedEventHash);
    // Both collected counts moved: a restart before the next event begins must not pay the collected crates again.
    SaveCollectedTiers();
}

void EventManager::StartEvent(const EventDate& date) {
    // Set before the rest: Current() finds the event's name through the date, and
    // SaveCurrentHighScore writes nothing without it.
    m_CurrentEventDate = date;
    m_CurrentEventInstanceID = date.InstanceID;
    m_CurrentTier = 0;
    m_CurrentScore = 0;
    m_LastCollectedTier = 0;
    m_HasNewEventToReveal = true;
    Telemetry::Event_Started(Current().EventName);
    UserPropertyTracking::Instance()->EventTierCompleted(Current().EventName, 0);

    SaveCurrentEventData();
    SaveCollectedTiers();
}

void EventManager::SaveCurrentEventData() const {
    if (!m_CurrentEventDate) return;
    SaveCurrentHighScore();
    SaveManager::Instance()->Save(kInstanceKey, m_CurrentEventInstanceID);
    SaveManager::Instance()->Save(kRevealKey, m_HasNewEventToReveal);
}

// The previous event's fields and the last rewarded instance are left alone, so crates still owed
// for it can be paid.
void EventManager::ClearSavedEventData() {
    m_CurrentEventDate.reset();
    m_CurrentEventInstanceID = 0;
    m_CurrentTier = -1;
    m_CurrentScore = -1;
    m_HasNewEventToReveal = false;

    const auto saves = SaveManager::Instance();
    saves->Save(kScoreKey, -1);
    saves->Save(kTierKey, -1);
    saves->Save(kInstanceKey, 0);
    saves->Save(kRevealKey, false);
    for (const std::string_view key : {kScoreKey, kTierKey, kInstanceKey}) {
        saves->Remove(key);
        saves->AddEncryptedKey(key);  // removing a key also ends its being secure
    }
}

void EventManager::OnEnterGameScene(Ref<NotificationPanel> notificationPanel) {
    m_NotificationPanel = notificationPanel;
    if (!HasCurrentEvent()) return;

    // Hits count only in a run that began with an event active.
    GameEventDispatcher::AddEventHandler<ScoreEvent>({this, &EventManager::OnScoreEvent});
    const EventData::TierInfo* tier = FindTier(Current(), m_CurrentTier);
    m_CurrentRunProgress = tier ? TierProgress{m_CurrentScore, tier->ScoreRequirement} : TierProgress();
}

void EventManager::OnExitGameScene() {
    m_NotificationPanel = nullptr;
    GameEventDispatcher::RemoveEventHandler<ScoreEvent>({this, &EventManager::OnScoreEvent});
    // Hits are not saved one by one, so a run that completes no tier has its score saved here.
    SaveCurrentHighScore();
}

void EventManager::OnScoreEvent(const ScoreEvent& scoreEvent) {
    const EventData::TierInfo* tier = FindTier(Current(), m_CurrentTier);
    if (!tier || scoreEvent.Type != eScoreType::ENTITY_HIT) return;
    // Targets are bare file names: an ID such as Props/Cone.prefab is compared as Cone, and the
    // match must be exact.
    if (std::ranges::count(Current().EventTargets, Path::FileNameWithoutExtension(scoreEvent.ObjectID)) == 0) return;

    m_CurrentRunProgress.x = ++m_CurrentScore;
    if (m_CurrentScore >= tier->ScoreRequirement) CompleteTier();
}

void EventManager::CompleteTier() {
    if (Tavix::Localization::Services::ILocalizationService::Find() && m_NotificationPanel) {
        // The text is built before the counters move. With a requirement of 20 it is given 20;
        // afterwards tier 0 has become 1 and the score 0.
        const std::string title = Format(CurrentRequirementDescription(), m_CurrentScore);
        m_NotificationPanel->AddNotification(std::make_shared<Notification>(title));
    }

    // A run completes one tier at most.
    GameEventDispatcher::RemoveEventHandler<ScoreEvent>({this, &EventManager::OnScoreEvent});
    // After the last tier this equals the number of tiers, so FindTier gives null and further hits
    // are ignored. m_CurrentRunProgress is not reset and still shows the completed tier.
    ++m_CurrentTier;
    m_CurrentScore = 0;
    SaveCurrentHighScore();
    UserPropertyTracking::Instance()->EventTierCompleted(Current().EventName, m_CurrentTier);
}

// Appends to three parallel lists, one place per crate, and marks nothing as collected;
// OnCratesAwarded does that. A previous event takes precedence over the current one. With five
// tiers, tier 3 reached and 1 collected, the crates are those at indices 1 and 2.
void EventManager::GetPendingRewards(std::vector<CrateConfig::sRewardInfo>& rewards,
                                     std::vector<CrateConfig::VisualType>& visuals,
                                     std::vector<int>& crateTiers) const {
    if (NumPendingRewards() < 1 || !(HasPreviousEvent() || HasCurrentEvent())) return;

    const EventData& event = HasPreviousEvent() ? Previous() : Current();
    const int tierCount = static_cast<int>(event.Tiers.size());
    // The contents can change after progress was made, so the end is held within the tiers that
    // exist now.
    int end = std::min(HasPreviousEvent() ? m_PreviousEventTier : m_CurrentTier, tierCount);
    // Whoever was on the last tier when the event ended is given it.
    if (HasPreviousEvent() && end == tierCount - 1) end = tierCount;

    for (int tier = std::max(0, LastCollectedTier()); tier < end; ++tier) {
        rewards.push_back(RewardOf(event.Tiers[tier]));
        visuals.push_back(CrateConfig::VisualType::EVENT);
        crateTiers.push_back(tier);
    }
}

// Raises the collected count to the tier reached, so that nothing is pending any more. The rewards
// must be fetched with GetPendingRewards before this call.
void EventManager::OnCratesAwarded() {
    if (m_CurrentEventDate) Telemetry::Event_CrateEarned(Current().EventName);
    if (HasPreviousEvent()) {
        m_PreviousEventLastCollectedTier = m_PreviousEventTier;
    } else {
        m_LastCollectedTier = CurrentTier();
    }
    SaveCollectedTiers();
}

// Lets go of the previous event: crates not collected by now are no longer owed.
// m_LastRewardedEventHash stays, so that the ended event is not started again.
void EventManager::OnNewEventRevealed() {
    m_PreviousEventInstanceID = 0;
    m_PreviousEventTier = 0;
    m_PreviousEventLastCollectedTier = 0;
    m_LastCollectedTier = 0;
    m_HasNewEventToReveal = false;

    SaveManager::Instance()->Save(kPreviousInstanceKey, 0);
    SaveManager::Instance()->Save(kRevealKey, false);
    SaveCollectedTiers();
}

void EventManager::SaveCurrentHighScore() const {
    // Keeps a score from being written without an active event, for instance after
    // ClearSavedEventData has removed the keys.
    if (!HasCurrentEvent()) return;
    SaveManager::Instance()->Save(kScoreKey, m_CurrentScore);
    SaveManager::Instance()->Save(kTierKey, m_CurrentTier);
}

// Nothing else here saves m_PreviousEventTier, so a method that changes it must also call this.
void EventManager::SaveCollectedTiers() const {
    const auto saves = SaveManager::Instance();
    saves->Save(kPreviousTierKey, m_PreviousEventTier);
    saves->Save(kCollectedKey, m_LastCollectedTier);
    saves->Save(kPreviousCollectedKey, m_PreviousEventLastCollectedTier);
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
