/*
 * Decides the order of a run's modes and when its boss is met. Initialize fills m_StateSequence, a
 * stack whose back is next, enters the first mode and starts the spawner. From then on
 * OnSegmentSpawned books the length of each segment under the current mode, and OnStateCompleted
 * uses those shares to choose a stretch when nothing but the boss is waiting. Awake and SeedRandom
 * have to come before Initialize, which uses the score controller, the generator and the spawner
 * they set up.
 */
#include "game/run/modes/GameModeController.h"

#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/modes/GameModeMultiTypeBossState.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/gameover/GameOverController.h"
#include "game/run/gameover/InGameTelemetryData.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeState.h"
#include "game/run/road/SegmentSpawner.h"
#include "game/run/score/ScoreController.h"
#include "persistence/save/SaveManager.h"
#include "presentation/transitions/ColorDodgeTransitioner.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;
using enum eGameModeStateId;

namespace {

const GameModeControllerConfig::sGameModeConfig& Config() {
    return ConfigLoader::Instance()->GameModeConfig()->ActiveConfig.GameModeConfig;
}

// The first matching entry wins. A key that FromKey can't read gives an empty optional, which
// equals no stretch, so that entry is passed over. The -1 tells SetCurrentState to keep the mode's
// own length.
int LengthOverrideOf(ModeAndBiome stretch) {
    for (const auto& entry : Config().GameModeLengthOverrides) {
        if (ModeAndBiome::FromKey(entry.ModeBiomeKey) == stretch) return entry.LengthOverride;
    }
    return -1;
}

/// A boss of several phases answers with its first; one whose phases are missing is logged. `withLooks` asks for the
/// phases' looks too.
bool HasPhases(const BossData& boss, bool withLooks = false) {
    // A boss of one type is no error, so it answers false without a log entry, and callers then
    // use the boss's own type or look.
    if (boss.BossType() != eBossTypes::MULTI_TYPE) return false;
    if (!boss.Phases().empty() && (!withLooks || !boss.PhasesVisualType().empty())) return true;
    Log::Error("Current boss is of type (MULTI_TYPE) but its phases have not been set!");
    return false;
}

// The mode follows the boss's own type, the biome its opening phase. A MULTI_TYPE boss whose first
// phase is PLANE gives MULTI_TYPE_BOSS_STATE in CITY; one that opens with MORTAR, or has no
// phases, waits in BOSS_BIOME.
ModeAndBiome StretchOf(const BossData& boss) {
    const eBossTypes opening = HasPhases(boss) ? boss.Phases().front() : boss.BossType();
    const eBiomeId biome = opening == eBossTypes::PLANE ? eBiomeId::CITY : GameModeController::BOSS_BIOME;
    switch (boss.BossType()) {
        case eBossTypes::HELICOPTER: return {HELICOPTER_STATE, biome};
        case eBossTypes::MORTAR: return {MORTAR_STATE, biome};
        case eBossTypes::PLANE: return {PLANE_STATE, biome};
        default: return {MULTI_TYPE_BOSS_STATE, biome};
    }
}

/// From where the object stands and what it is called, the same on every run and device.
int SceneSeed(const GameObject& object) {
    using SeededRandom::Random;
    return static_cast<int>(Random::HashPosition(object.GetTransform()->Position()) +
                            static_cast<unsigned>(Random::HashClassName(object.Name())));
}

}  // namespace

ENGINE_CLASS(GameModeController, Component);

// The telemetry object exists from construction on, so TelemetryData() can dereference it even
// before Initialize has run.
GameModeController::GameModeController()
    : Component(Passive{}), m_TelemetryData(std::make_unique<InGameTelemetryData>()) {}

// Defined here because the header only forward-declares InGameTelemetryData, and unique_ptr needs
// the complete type to delete it.
GameModeController::~GameModeController() = default;

void GameModeController::Describe(Fields<GameModeController>& fields) {
    fields.Required("m_Context", &GameModeController::m_Context);
    fields.Required("m_SegmentSpawner", &GameModeController::m_SegmentSpawner);
    fields.Required("m_GameOverController", &GameModeController::m_GameOverController);
}

// LoadPersistentData hands the score target to this controller, so it must be in place before
// Initialize.
void GameModeController::Awake() {
    m_ScoreController = InGameServiceLocator::Instance()->GetService<ScoreController>();
}

void GameModeController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    if (FlowManager::IsInstanceNull()) {
        // The run scene was opened by itself: it plays the same road each time it is opened where it stands.
        m_Random = std::make_shared<SeededRandom::Random>(SceneSeed(*GetGameObject()));
    } else if (random) {
        m_Random = random->GetRandomInstance(*this);
    } else {
        // Within the normal flow a missing seed stops the run with an exception; the scene seed is
        // no fallback here.
        throw NullReference("Random seed was null.  We must have a seed!");
    }
    // The spawner is seeded from this object's generator, not from the one passed in, so m_Random
    // must be set by now on either path.
    m_SegmentSpawner->SeedRandom(m_Random);
}

void GameModeController::Initialize() {
    // These two documents read differently at each level.
    BossDataManager::Instance()->UpdateDifficultyLevel();
    // Both reloads follow UpdateDifficultyLevel, or they would read the values of the level
    // before.
    ConfigLoader::Instance()->GetEnemyConfig()->Load();
    EntityAttributesDataManager::Instance()->Reload();

    m_Context->LoadSegmentsForDifficulty();
    // Added before the first mode is entered, so that no completion can go unheard.
    m_Context->StateComplete.Add(this, &GameModeController::OnStateCompleted);
    // Sets m_UpcomingBoss and m_LastSeen, which PopulateStateStack reads, so the two calls can't
    // be swapped.
    LoadPersistentData();
    PopulateStateStack();
    const ModeAndBiome first = PopState();
    // The same biome is given as previous and as main, so the run opens without a change of biome.
    m_Context->SetCurrentState(first.mode, first.biome, first.biome);

    // Added before the spawner starts, so that the first segment placed already counts towards the
    // shares and reaches the context.
    m_SegmentSpawner->SegmentSpawned.Add(this, &GameModeController::OnSegmentSpawned);
    m_SegmentSpawner->Initalize();
    TavixStudios::Velkar::GameStatistics::Instance()->SetFailedLastLoop(false);
    StartTelemetry();
}

void GameModeController::LoadPersistentData() {
    // The tutorial's boss comes at the score of the ladder's first.
    const std::shared_ptr<BossData> ladderBoss = BossDataManager::Instance()->GetActiveBoss(false, false);
    // The boss fought may differ from the ladder's boss, which only supplies the score.
    m_CurrentBoss = BossDataManager::Instance()->GetActiveBoss(false, true);
    // Without a ladder boss the target shown is -1, while the score controller below gets the
    // largest int, a score that play doesn't reach.
    m_ScoreBossTarget = ladderBoss ? ladderBoss->Points() : -1;
    // Stays empty unless both bosses exist. An empty value makes BossScoreReached false at any
    // score, which is what makes a run endless.
    if (ladderBoss && m_CurrentBoss) m_UpcomingBoss = StretchOf(*m_CurrentBoss);
    m_ScoreController->SetScoreRequired(ladderBoss ? m_ScoreBossTarget : std::numeric_limits<int>::max());

    // A saved name that is no biome counts as NONE, and PopulateStateStack then treats it like
    // DIRT. The mode in m_LastSeen is left as it was.
    m_LastSeen.biome = TryParseEnum<eBiomeId>(SaveManager::Instance()->LastSeenBiome()).value_or(eBiomeId::NONE);
}

// Stretches are pushed in reverse, the last one to be played first. With CITY last seen, no
// tutorial due and a draw of 0.3, the run goes STARTING_STATE in CITY, DODGING_STATE in CITY,
// DODGING_STATE in DIRT, then the boss if there is one.
void GameModeController::PopulateStateStack() {
    const bool isTutorialDue = !FTUXManager::Instance()->HasFinishedSpecialSegments();
    // While the tutorial is due the run starts in CITY and no number is drawn, so the generator's
    // later draws come one place earlier than in other runs.
    const eBiomeId startBiome = !isTutorialDue && m_Random->value() > 0.5f ? eBiomeId::DIRT : eBiomeId::CITY;

    m_StateSequence.clear();
    if (m_UpcomingBoss) AddStateToStack(*m_UpcomingBoss);
    AddStateToStack({DODGING_STATE, m_LastSeen.biome == eBiomeId::CITY ? eBiomeId::DIRT : eBiomeId::CITY});
    AddStateToStack({DODGING_STATE, startBiome});
    // The tutorial is pushed only if the context holds a state for it, since a stretch without one
    // could not be entered.
    if (isTutorialDue && m_Context->GetState(FTUX_STATE)) AddStateToStack({FTUX_STATE, eBiomeId::CITY});
    AddStateToStack({STARTING_STATE, startBiome});

    const auto light = InGameServiceLocator::Instance()->GetService<ColorDodgeTransitioner>();
    if (startBiome == eBiomeId::CITY) {
        light->TransitionOn(true);
    } else {
        light->TransitionOff(true);
    }
    SaveManager::Instance()->SetPreviousStartBiome(EnumName(startBiome));
}

// The sequence must not be empty, as back() and pop_back() are undefined on an empty vector.
// PopulateStateStack leaves at least three stretches, and OnStateCompleted refills before it pops.
ModeAndBiome GameModeController::PopState() {
    const ModeAndBiome next = m_StateSequence.back();
    m_StateSequence.pop_back();
    return next;
}

void GameModeController::StartTelemetry() {
    const Ref<PlayerCar> player = m_Context->GetPlayerCar();
    const eCars hero = player->CurrentCar();
    player->Health()->OnHealthDepleted.Add(m_TelemetryData.get(), &InGameTelemetryData::PlayerDied);
    // Needs m_CurrentBoss, so it runs after LoadPersistentData. A run without a boss is reported
    // under ENDLESS_MODE in place of a boss's name.
    m_TelemetryData->Initialize(
        EnumName(hero), PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(hero),
        m_CurrentBoss ? m_CurrentBoss->BossName() : std::string(InGameTelemetryData::ENDLESS_MODE));
    m_TelemetryData->RunStarted();

    const Ref<SaveManager> saves = SaveManager::Instance();
    if (!saves->FTUXStartedTelemetrySent()) saves->SetFTUXStartedTelemetrySent(true);
}

void GameModeController::OnSegmentSpawned(int segmentUnitLength, Ref<Segment> segment, Ref<GameObject> createdSegment) {
    // Booked before the context hears of the segment, so a change of mode or biome in answer to it
    // can't shift the length to the wrong stretch. Every phase counts here, not just MAIN. After
    // the boss has fallen there is no mode, and nothing is added.
    if (const auto mode = m_Context->CurrentGameModeStateId()) {
        m_Shares.Add({*mode, m_Context->CurrentBiome()}, segmentUnitLength);
    }
    m_Context->OnSegmentSpawned(segmentUnitLength, segment);
    SegmentSpawned.Raise(segmentUnitLength, segment, createdSegment);
}

// Once the score calls the boss, stretches still waiting above it are dropped; until then the boss
// stays at the front and others are played before it.
void GameModeController::OnStateCompleted(eGameModeStateId stateId, eBiomeId completedBiome) {
    if (BossScoreReached()) {
        // A boss mode ends only with its boss beaten, and is entered only once the score has called it.
        if (IsBoss(stateId)) {
            m_GameOverController->OnBossDefeated();
            // Leaves the context without a current mode, which is why other methods here check for
            // one.
            return m_Context->SetCurrentState(TypeSafeEnum());
        }
        while (!m_StateSequence.empty() && !IsBoss(m_StateSequence.back().mode)) PopState();
        // The boss pushed at the start of the run normally stops the loop above; this covers a
        // sequence that ran out. The dereference holds because BossScoreReached is true only with
        // m_UpcomingBoss set.
        if (m_StateSequence.empty()) AddStateToStack(*m_UpcomingBoss);
    } else {
        const bool isChaseNext = !m_StateSequence.empty() && m_StateSequence.back().mode == CHASE_STATE;
        if (isChaseNext && FTUXManager::Instance()->IsFirstLoop()) PopState();
        // The boss may not be popped before its score is reached, so a new stretch goes on top.
        // With only the boss waiting and a chase chosen, the chase is popped and the boss stays.
        if (m_StateSequence.empty() || IsBoss(m_StateSequence.back().mode)) {
            AddStateToStack(m_Shares.ChooseAfter(m_LastSeen, Config()));
        }
    }
    // Remembered as the stretch that the next ChooseAfter starts from.
    m_LastSeen = PopState();
    m_Context->SetCurrentState(m_LastSeen.mode, completedBiome, m_LastSeen.biome, LengthOverrideOf(m_LastSeen));
}

void GameModeController::OnPlayerRevived() {
    m_TelemetryData->PlayerRevived();
    // There may be no mode, as after the boss's fall. The mode gets the spawner before the
    // segment's name is read for telemetry below.
    if (const auto mode = m_Context->CurrentGameModeState()) mode->OnPlayerRevived(m_SegmentSpawner);

    const eCars hero = m_Context->GetPlayerCar()->CurrentCar();
    m_TelemetryData->BackupCalled(EnumName(hero), PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(hero),
                                  PlayersActiveSegmentName());
}

std::string GameModeController::PlayersActiveSegmentName() const {
    return m_SegmentSpawner->GetPlayersActiveSegment().Name;
}

float GameModeController::MaxMortarSpeed() const {
    return Config().MortarModeMaxSpeed;
}

int GameModeController::DifficultyLevel() const {
    return BossDataManager::Instance()->DifficultyLevel();
}

// The check of m_UpcomingBoss comes first, so an endless run never depends on the score.
bool GameModeController::BossScoreReached() const {
    return m_UpcomingBoss && m_ScoreController->BossScoreReached();
}

// True for a boss of a single type, and also whenever the current mode is no multi-type boss
// fight.
bool GameModeController::IsBossFinalPhase() const {
    const auto phases = m_Context->CurrentState().As<GameModeMultiTypeBossState>();
    return !phases || phases->IsFinalPhase();
}

// During a multi-type fight the mode knows the present phase. Before it, the first phase stands
// in, and with no boss the enum's zero value is returned.
eBossTypes GameModeController::CurrentBossType() const {
    if (const auto phases = m_Context->CurrentState().As<GameModeMultiTypeBossState>()) return phases->CurrentBoss();
    if (!m_CurrentBoss) return {};
    return HasPhases(*m_CurrentBoss) ? m_CurrentBoss->Phases().front() : m_CurrentBoss->BossType();
}

eBossSubType GameModeController::CurrentBossVisual() const {
    if (const auto phases = m_Context->CurrentState().As<GameModeMultiTypeBossState>())
        return phases->CurrentBossVisual();
    if (!m_CurrentBoss) return {};
    // Asks for looks as well: a MULTI_TYPE boss with phases but no looks logs an error and falls
    // back to its single look.
    return HasPhases(*m_CurrentBoss, true) ? m_CurrentBoss->PhasesVisualType().front()
                                           : m_CurrentBoss->BossVisualType();
}
