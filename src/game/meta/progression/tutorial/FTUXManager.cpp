/*
 * Tracks how far a new player has come through the tutorial, as phases, onboarding steps,
 * single-spawn segments and onboarding missions. Load restores these from the saves, or sets them
 * up on the first launch, where a player who already has progress skips the tutorial. Current
 * positions are not stored: they are found by walking the configured order for the first thing not
 * done. The completing methods change the table or list in memory and then write all of it back as
 * text.
 */
#include "game/meta/progression/tutorial/FTUXManager.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/missions/slots/MissionSaveKeys.h"
#include "game/meta/telemetry/Telemetry.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;

namespace TavixStudios::Velkar::FTUX {
namespace {

constexpr char DATA_SEPARATOR_KEY = FTUXManager::DATA_SEPARATOR_KEY;
constexpr char STATUS_SEPARATOR_KEY = FTUXManager::STATUS_SEPARATOR_KEY;

/// A new player's first run goes from the hero choice straight into the game, with the starting hero.
bool RedirectFirstRun(std::string_view target, const std::function<bool(std::string_view)>& redirect) {
    // The order matters: the instance is checked before it is used, and redirect comes last
    // because it acts, so it must not be called unless the other conditions hold.
    if (target != FlowManagerUtility::CHARACTER_SELECT || FTUXManager::IsInstanceNull() ||
        !FTUXManager::Instance()->IsFirstLoop() || !redirect(FlowManagerUtility::GAME_SCENE)) {
        return false;
    }
    // The hero choice was passed over, so the starting hero is recorded as the selection that
    // screen would have left.
    SaveManager::Instance()->Save(PlayerCarsDataManager::PREVIOUS_SELECTED_CHARACTER_KEY,
                                  EnumName(FTUXManager::Instance()->StartingCharacter()));
    return true;
}

// The constant exists for its initializer, which registers the redirect during static
// initialization.
[[maybe_unused]] const bool kIsFirstRunRedirected = [] {
    FlowManager::SetFirstRunRedirect(&RedirectFirstRun);
    return true;
}();

std::vector<std::string> ParseList(std::string_view text) {
    // WriteList ends every entry with the separator, so the text has an empty last piece that must
    // be dropped.
    return Strings::Split(text, DATA_SEPARATOR_KEY, Strings::Empty::Remove);
}

// Entries are not escaped: a name that contains the separator would come back as two.
std::string WriteList(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + DATA_SEPARATOR_KEY;
    return text;
}

/// "FIRST_LOOP_STATE=True;SECOND_LOOP_STATE=False;"
OrderedMap<std::string, bool> ParseStatuses(std::string_view text) {
    OrderedMap<std::string, bool> statuses;
    for (const std::string& entry : ParseList(text)) {
        const std::vector<std::string> pieces = Strings::Split(entry, STATUS_SEPARATOR_KEY);
        // A damaged entry is logged and left out, and the rest are still read. A value that is no
        // bool counts as not done.
        if (pieces.size() == 2) {
            statuses.Set(pieces[0], TryParse<bool>(pieces[1]).value_or(false));
        } else {
            Log::Error("Invalid entry in FTUX statuses.");
        }
    }
    return statuses;
}

// The inverse of ParseStatuses; names must contain neither separator.
std::string WriteStatuses(const OrderedMap<std::string, bool>& statuses) {
    std::vector<std::string> entries;
    for (const auto& [name, isDone] : statuses) entries.push_back(name + STATUS_SEPARATOR_KEY + ToText(isDone));
    return WriteList(entries);
}

bool Contains(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

void FTUXManager::Initialize() {
    SingletonComponent::Initialize();
    Load();
    // The current phase is read from the phases each time it is asked for.
}

void FTUXManager::Load() {
    m_Config = ConfigLoader::Instance()->GetFTUXConfig();
    m_Config->Updated.Add(this, &FTUXManager::OnConfigUpdated);
    const auto saves = SaveManager::Instance();
    if (saves->FTUXFirstLaunch()) {
        SetUpFirstLaunch();
    } else {
        m_FTUXPhaseStatus = ParseStatuses(saves->FTUXPhaseStatus());
        m_OnboardingStateStatus = ParseStatuses(saves->OnboardingStateStatus());
    }
    m_CompletedSingleSpawnSegments = ParseList(saves->SingleSpawnSegmentCleared());
    m_OnboardingMissions.clear();
    // Read after SetUpFirstLaunch, which may have completed every mission through SkipFTUX.
    // LoadOnboardingMissions then uses this list to decide what is still to be served, so it has
    // to come last.
    m_CompletedOnboardingMissions = ParseList(saves->FTUXOnboardingMissionCompleted());
    LoadOnboardingMissions();
}

void FTUXManager::SetUpFirstLaunch() {
    const auto saves = SaveManager::Instance();
    Statuses steps;
    // Only the configured steps get an entry. A step without one counts as done in IsPending and
    // is ignored by CompleteOnboardingState.
    for (const auto step : Config().OnboardingStates) steps.Set(EnumName(step), false);
    const std::string phaseText = WriteStatuses(FTUX_FIRST_LAUNCH_PHASE_INITIAL_VALUES);
    const std::string stepText = WriteStatuses(steps);
    saves->SetFTUXPhaseStatus(phaseText);
    saves->SetOnboardingStateStatus(stepText);
    // Read back from the text just written, so the first launch and later ones start from the same
    // form.
    m_FTUXPhaseStatus = ParseStatuses(phaseText);
    m_OnboardingStateStatus = ParseStatuses(stepText);

    // Progress in spite of a first launch is treated as a reinstall: the tutorial is completed and
    // the fuel comes from the inventory capacity instead of the tutorial's starting amount.
    if (ProgressExists()) {
        SkipFTUX();
        LoadReinstallPlayerFunds();
        saves->SetFTUXStartedTelemetrySent(true);
    } else {
        LoadStartingPlayerFunds();
    }
    // While this flag is set, Load runs the whole set-up again, funds included.
    saves->SetFTUXFirstLaunch(false);
}

/// The configured missions are marked as onboarding ones here, once; those already done or in a slot are not served.
void FTUXManager::LoadOnboardingMissions() {
    m_ActiveOnboardingMissions.clear();
    for (int slot = 0; slot < MissionDataManager::MISSIONS_SLOT; ++slot) {
        const std::string key = SaveManager::Instance()->Load(MissionSaveKeys::Mission(slot), "");
        // The slots hold marked keys, so they are cleaned to compare with the configured ones.
        if (!key.empty()) m_ActiveOnboardingMissions.push_back(BaseMission::CleanMissionKey(key));
    }
    for (MissionData& mission : m_Config->ActiveConfig.OnboardingMissions) {
        // Copied before the mark is added, since both lists hold plain keys; comparing the marked
        // key would serve finished missions again.
        const std::string key = mission.Key;
        mission.Key += FTUX_MISSION_KEY;
        if (!Contains(m_CompletedOnboardingMissions, key) && !Contains(m_ActiveOnboardingMissions, key))
            m_OnboardingMissions.push_back(mission);
    }
}

/// A document that the server sends later brings the missions again, unmarked: they are marked as those of start-up.
void FTUXManager::OnConfigUpdated(Configurations::DynamicConfiguration&) {
    for (MissionData& mission : m_Config->ActiveConfig.OnboardingMissions) {
        // The test keeps a key that already has the mark from getting a second one. The waiting
        // missions in m_OnboardingMissions are copies and stay as they were.
        if (!mission.Key.ends_with(FTUX_MISSION_KEY)) mission.Key += FTUX_MISSION_KEY;
    }
}

bool FTUXManager::ProgressExists() const {
    const auto heroes = PlayerCarsDataManager::Instance();
    // The starting hero is owned from the outset, so only a second hero counts.
    if (heroes->NumberOfCharactersUnlocked() > 1 || heroes->CurrentEvolutionLevel(StartingCharacter()) >= 1)
        return true;
    for (const auto& [stat, startingLevel] : StartingCharacterStats()) {
        // The comparison is strict: with a starting level of 2, level 2 is no progress and level 3
        // is.
        if (heroes->StatLevel(StartingCharacter(), stat) > startingLevel) return true;
    }
    return false;
}

void FTUXManager::SkipFTUX() {
    CompleteEverything();
    // Empties the slots of missions served so far, now that the onboarding ones count as done.
    MissionDataManager::Instance()->ResetCurrentMissions();
}

void FTUXManager::CompleteEverything() {
    // Goes through every step in the enumeration, not just the configured ones; those without an
    // entry are passed over by CompleteOnboardingState.
    for (const auto step : EnumValues<eFTUXOnboardingStateId>()) CompleteOnboardingState(step);
    for (const MissionData& mission : GetMissionData()) CompleteMission(mission.Key);
    // Without this, missions already queued could still be handed out by
    // DequeueNextOnboardingMission.
    m_OnboardingMissions.clear();
    for (const eFTUXStateId phase : STATE_ORDER) CompletedPhase(phase);

    const auto saves = SaveManager::Instance();
    saves->SetFTUXFirstLaunch(false);
    saves->SetFTUXHasSeenNarrative(true);
    saves->SetHasBeenToEventScreen(true);
    saves->SetFTUXHasUsedFreeContinue(true);
    saves->SetFTUXHasSeenBossLeaderboard(true);
    saves->SetFTUXhasReceivedSecondCharCurrency(true);
}

void FTUXManager::LoadStartingPlayerFunds() const {
    GiveStartingFunds(Config().StartingFuel);
}

void FTUXManager::LoadReinstallPlayerFunds() const {
    GiveStartingFunds(Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig.InventoryCapacity);
}

void FTUXManager::GiveStartingFunds(int fuel) const {
    constexpr std::string_view kLocation = "FirstLaunch";
    PlayerFunds::GiveCurrency<Fuel>(kLocation, fuel);
    PlayerFunds::GiveCurrency<HardCurrency>(kLocation, Config().StartingHardCurrency);
    PlayerFunds::GiveCurrency<SoftCurrency>(kLocation, Config().StartingSoftCurrency);
}

bool FTUXManager::HasSecondCharacterToUnlock() const {
    // Once a second hero is owned by whatever route, there is nothing left to force.
    return IsForcingSecondCharacterUnlock() && PlayerCarsDataManager::Instance()->NumberOfCharactersUnlocked() <= 1;
}

eFTUXStateId FTUXManager::CurrentPhase() const {
    // The last phase's own flag plays no part.
    for (const eFTUXStateId phase : STATE_ORDER) {
        // A phase missing from the table counts as not done, the opposite of the rule for steps. A
        // later phase already marked as done does not help while an earlier one is open: the
        // earlier one is returned.
        if (phase == eFTUXStateId::COMPLETED_STATE || !m_FTUXPhaseStatus.GetOr(EnumName(phase), false)) return phase;
    }
    return eFTUXStateId::COMPLETED_STATE;
}

void FTUXManager::CompletedPhase(eFTUXStateId phase) {
    // A phase that a damaged save has lost can still be completed, or the player would be held in it for ever.
    if (m_FTUXPhaseStatus.GetOr(EnumName(phase), false)) return;
    // Reached once per phase, because of the test above, so telemetry gets each phase a single
    // time.
    m_FTUXPhaseStatus.Set(EnumName(phase), true);
    SaveManager::Instance()->SetFTUXPhaseStatus(WriteStatuses(m_FTUXPhaseStatus));
    Telemetry::FTUX_Steps(EnumName(phase));
}

bool FTUXManager::HasSeenLeaderboardAtPhaseThree() const {
    return !SaveManager::Instance()->FTUXHasSeenBossLeaderboard() && CurrentPhase() == eFTUXStateId::THIRD_LOOP_STATE;
}

bool FTUXManager::HasSeenEventScreen() const {
    return SaveManager::Instance()->HasBeenToEventScreen();
}

void FTUXManager::SetHasSeenEventScreen(bool hasSeen) {
    SaveManager::Instance()->SetHasBeenToEventScreen(hasSeen);
}

bool FTUXManager::HasEvolvedCharacter() const {
    // The saved list answers first. After that an evolved starting hero is enough, even without
    // the mission, and so is a mission that is completed but still in its slot.
    if (Contains(m_CompletedOnboardingMissions, EVOLVE_MISSION_KEY)) return true;
    return PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(StartingCharacter()) >= 1 ||
           IsMissionAchieved(EVOLVE_MISSION_KEY);
}

bool FTUXManager::IsPending(eFTUXOnboardingStateId step) const {
    // The default of true makes an unknown step count as done, so a step added to the
    // configuration after a player's first launch does not hold that player back.
    return !m_OnboardingStateStatus.GetOr(EnumName(step), true);
}

bool FTUXManager::HasFinishedSpecialSegments() const {
    // True for an empty table too, as when no steps are configured.
    return std::ranges::all_of(m_OnboardingStateStatus, [](const auto& status) { return status.second; });
}

// Follows the configured order, not that of the saved table, and gives COMPLETED when nothing is
// pending.
eFTUXOnboardingStateId FTUXManager::CurrentOnboardingState() const {
    for (const auto step : Config().OnboardingStates) {
        if (IsPending(step)) return step;
    }
    return eFTUXOnboardingStateId::COMPLETED;
}

/// Taken by position in the list, done or not; with nothing left undone that is the first step listed.
eFTUXOnboardingStateId FTUXManager::NextOnboardingState() const {
    const auto& steps = Config().OnboardingStates;
    const auto pending = std::ranges::find_if(steps, [this](eFTUXOnboardingStateId step) { return IsPending(step); });
    // With steps A, B and C and only A done, B is pending and C is returned. If C is the pending
    // one, the iterator reaches the end and the answer is COMPLETED.
    const auto next = pending == steps.end() ? steps.begin() : std::next(pending);
    // The end test also covers an empty list, where the first step is already the end and must not
    // be dereferenced.
    const bool exists = next != steps.end() && m_OnboardingStateStatus.Contains(EnumName(*next));
    return exists ? *next : eFTUXOnboardingStateId::COMPLETED;
}

void FTUXManager::CompleteOnboardingState(eFTUXOnboardingStateId step) {
    // Steps outside the table are not added, so the saved text keeps to those configured at the
    // first launch.
    if (!m_OnboardingStateStatus.Contains(EnumName(step))) return;
    m_OnboardingStateStatus.Set(EnumName(step), true);
    SaveManager::Instance()->SetOnboardingStateStatus(WriteStatuses(m_OnboardingStateStatus));
    if (step != eFTUXOnboardingStateId::COMPLETED) Telemetry::FTUX_Steps(EnumName(step));
}

void FTUXManager::CompleteSingleSpawnSegment(std::string_view name) {
    // Keeps a segment that is cleared again from being listed twice.
    if (Contains(m_CompletedSingleSpawnSegments, name)) return;
    m_CompletedSingleSpawnSegments.emplace_back(name);
    SaveManager::Instance()->SetSingleSpawnSegmentCleared(WriteList(m_CompletedSingleSpawnSegments));
}

// Callers must make sure that a mission is waiting. It is moved out before its place in the queue
// is removed.
MissionData FTUXManager::DequeueNextOnboardingMission() {
    MissionData next = std::move(m_OnboardingMissions.at(0));
    m_OnboardingMissions.pop_front();
    return next;
}

const std::vector<Configs::RewardGroup>& FTUXManager::GetRewardGroup() const {
    return MissionDataManager::Instance()->GetRewardGroup();
}

std::string FTUXManager::MissionKeyAt(size_t index) const {
    // An index past the end gives an empty key instead of reading outside the list.
    return index < GetMissionData().size() ? GetMissionData()[index].Key : std::string();
}

void FTUXManager::CompleteMission(std::string_view key) {
    // Stored without the mark, because LoadOnboardingMissions looks for the key as configured.
    m_CompletedOnboardingMissions.push_back(BaseMission::CleanMissionKey(key));
    SaveManager::Instance()->SetFTUXOnboardingMissionCompleted(WriteList(m_CompletedOnboardingMissions));
    SaveManager::Instance()->Save();
}

bool FTUXManager::IsMissionAchieved(std::string_view key) const {
    if (Contains(m_CompletedOnboardingMissions, key)) return true;
    // Lets the question be asked before the mission manager exists; only the saved list counts
    // then.
    if (MissionDataManager::IsInstanceNull()) return false;
    return std::ranges::any_of(MissionDataManager::Instance()->Missions(), [&](const auto& mission) {
        // Slots may be empty, hence the test on the pointer. The key is searched for within the
        // mission's own, which carries the onboarding mark and so would not be equal to it.
        return mission && mission->IsCompleted() && Strings::Contains(mission->ConfigData().Key, key);
    });
}

}  // namespace TavixStudios::Velkar::FTUX
