/*
 * Runs several bosses one after another inside a single boss fight, with m_CurrentPhase as the
 * index of the one being fought. GetActiveSegments offers the phase's spawn segment,
 * OnSegmentSpawned notices that it was placed, and RegisterBoss enlists the boss that came with
 * it. When that boss is defeated, OnBossDefeated either moves to the next phase, which starts the
 * same round again, or hands over to the base to finish the fight. In the tutorial the phase is
 * forced to the helicopter's, and a timer can end the fight.
 */
#include "game/enemies/modes/GameModeMultiTypeBossState.h"

#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/enemies/flying/HeliEntity.h"
#include "game/enemies/flying/PlaneEntity.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarCoordinator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/run/BossFTUXOverride.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/pause/PauseController.h"
#include "game/run/road/Segment.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::BossFTUXOverride;
using TavixStudios::Velkar::FTUX::FTUXManager;

namespace {

bool IsTutorial() {
    return FTUXManager::Instance()->IsFirstLoop();
}

template <class T>
T AtPhase(const std::vector<T>& byPhase, size_t phase, T fallback) {
    // A phase past the end gives the last entry: with three entries, phase 3, which means all are
    // won, reads index 2. An empty list gives the fallback, and the check must come first because
    // size() - 1 would wrap around at zero.
    return byPhase.empty() ? fallback : byPhase[std::min(phase, byPhase.size() - 1)];
}

}  // namespace

ENGINE_CLASS(GameModeMultiTypeBossState, GameModeBossState);

void GameModeMultiTypeBossState::Describe(Fields<GameModeMultiTypeBossState>& fields) {
    fields.Required("m_PlaneSpawnSegment", &GameModeMultiTypeBossState::m_PlaneSpawnSegment);
    fields.Required("m_HeliSpawnSegment", &GameModeMultiTypeBossState::m_HeliSpawnSegment);
    fields.Required("m_MainSegment", &GameModeMultiTypeBossState::m_MainSegment);
    fields.Required("m_MortarSpawnSegment", &GameModeMultiTypeBossState::m_MortarSpawnSegment);
}

eBossTypes GameModeMultiTypeBossState::CurrentBoss() const {
    return AtPhase(m_Phases, m_CurrentPhase, eBossTypes::HELICOPTER);
}

// The looks are clamped by their own length, so a list shorter than m_Phases repeats its last look
// for the remaining phases.
eBossSubType GameModeMultiTypeBossState::CurrentBossVisual() const {
    return AtPhase(m_PhasesVisual, m_CurrentPhase, eBossSubType::GRAVOK_HELI);
}

void GameModeMultiTypeBossState::OnBegin() {
    if (m_Phases.empty()) {
        const auto& boss = InGameServiceLocator::Instance()->GetService<GameModeController>()->CurrentBoss();
        m_Phases = boss->Phases();
        m_PhasesVisual = boss->PhasesVisualType();
    }
    // The phase and the boss slots are reset before the base begins, so nothing of an earlier
    // fight blocks a registration made from there on.
    m_CurrentPhase = 0;
    m_BossSpawned = false;
    m_HeliEntity = nullptr;
    m_PlaneEntity = nullptr;
    m_MortarEntity = nullptr;
    GameModeBossState::OnBegin();
}

bool GameModeMultiTypeBossState::IsFighting() const {
    return m_TransitionState == eTransitionState::ENTRY || m_TransitionState == eTransitionState::MAIN;
}

// While fighting, the segments come from this class and not from the base's lists, so the base is
// not asked whether it has any.
bool GameModeMultiTypeBossState::HasSegmentsForTransition() {
    return IsFighting() || GameModeBossState::HasSegmentsForTransition();
}

// Called for each choice of segments, and it may change state: it moves the tutorial to its phase
// and notes which spawn segment is awaited.
SegmentList GameModeMultiTypeBossState::GetActiveSegments() {
    if (!IsFighting()) return GameModeBossState::GetActiveSegments();
    // Not once the fight is won, which would bring the helicopter back for the outro.
    if (IsTutorial() && !IsFinalPhase()) {
        // With phases PLANE, HELICOPTER, MORTAR this sets m_CurrentPhase to 1. If the list has no
        // helicopter, the phase stays as it was.
        const auto tutorialPhase = std::ranges::find(m_Phases, FTUX_PHASE_KEY);
        if (tutorialPhase != m_Phases.end()) m_CurrentPhase = tutorialPhase - m_Phases.begin();
    }
    // IsFinalPhase is also true for an empty phase list, so such a fight gets the main segment and
    // no spawn segment.
    if (m_BossSpawned || IsFinalPhase()) return {m_MainSegment};

    const auto spawnSegment = SpawnSegmentOfPhase();
    if (!spawnSegment) return {};
    // Remembered so that OnSegmentSpawned can tell this segment from others placed in the
    // meantime. Until it is placed, each call offers it again.
    m_BossSegmentToSpawn = spawnSegment;
    return {spawnSegment};
}

Ref<Segment> GameModeMultiTypeBossState::SpawnSegmentOfPhase() const {
    switch (CurrentBoss()) {
        case eBossTypes::HELICOPTER: return m_HeliSpawnSegment;
        case eBossTypes::MORTAR: return m_MortarSpawnSegment;
        case eBossTypes::PLANE: return m_PlaneSpawnSegment;
        // MULTI_TYPE names the whole fight and not a boss that a segment could bring, so it yields
        // null, which GetActiveSegments turns into an empty list.
        case eBossTypes::MULTI_TYPE: break;
    }
    return nullptr;
}

void GameModeMultiTypeBossState::OnSegmentSpawned(int segmentUnitLength, Ref<Segment> segment) {
    GameModeBossState::OnSegmentSpawned(segmentUnitLength, segment);
    // Segments chosen earlier may still be placed after the phase has changed; they don't match
    // and leave the spawn segment on offer.
    if (m_BossSpawned || segment != m_BossSegmentToSpawn) return;
    m_BossSpawned = true;
    m_BossSegmentToSpawn = nullptr;
}

void GameModeMultiTypeBossState::OnGameEntitiesSpawned(const Entities& spawnedEntities) {
    if (IsTutorial()) {
        // In the tutorial the taunt takes the place of the base's handling, so the base's version
        // is not called as well.
        ListenToTriggerZone(spawnedEntities, {this, &GameModeMultiTypeBossState::ShowGravokFTUXTaunt});
    } else {
        GameModeBossState::OnGameEntitiesSpawned(spawnedEntities);
    }
    // A coordinator is looked for in both cases, and the first one found is kept. The registration
    // comes before the enemy list is updated with its mortar.
    if (m_MortarCoordinator) return;
    m_MortarCoordinator = FindCoordinator(spawnedEntities);
    if (!m_MortarCoordinator || !m_MortarCoordinator->Mortar()) return;
    RegisterBoss(m_MortarCoordinator);
    GetGameModeContext()->UpdateEnemyList(m_MortarCoordinator->Mortar()->GetGameObject());
}

void GameModeMultiTypeBossState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeBossState::OnPlayerRevived(segmentSpawner);
    RemoveEnemyProjectiles();
    if (m_MortarCoordinator) m_MortarCoordinator->OnPlayerRevived();
    if (m_HeliEntity) m_HeliEntity->OnPlayerRevived();
    if (m_PlaneEntity) m_PlaneEntity->OnPlayerRevived();
}

// May be called more than once for the same boss. The slots make sure it is enlisted once, while
// the limit on the hero is set again each time.
void GameModeMultiTypeBossState::RegisterBoss(Ref<GameEntity> bossEntity) {
    if (IsTutorial()) {
        FTUXManager::Instance()->SetHasReachedFTUXGravokInRun(true);
        const auto scripted =
            bossEntity ? bossEntity->GetComponentInChildren<BossFTUXOverride>(Search::IncludeInactive) : nullptr;
        if (scripted) {
            scripted->Init();
            // Emptied before adding, so a repeated registration leaves one handler and not two.
            // The timer then starts again with the duration from FTUXManager instead of its
            // default of 10.
            m_FTUXFightTimer.m_OnDone.Clear();
            m_FTUXFightTimer.m_OnDone.Add(scripted, &BossFTUXOverride::TriggerEndOfFight);
            m_FTUXFightTimer.Start(FTUXManager::Instance()->FirstBossFightDurationBeforeForceEnd());
        }
    }
    // As gives null for an entity of another type, so an entity takes just the branch that fits
    // it, and a null one takes none.
    if (const auto plane = bossEntity.As<PlaneEntity>()) RegisterFlyer(m_PlaneEntity, plane);
    if (const auto helicopter = bossEntity.As<HeliEntity>()) RegisterFlyer(m_HeliEntity, helicopter);
    if (const auto coordinator = bossEntity.As<MortarCoordinator>()) RegisterMortar(coordinator);
}

void GameModeMultiTypeBossState::UpdateState() {
    GameModeBossState::UpdateState();
    m_FTUXFightTimer.Update();
}

void GameModeMultiTypeBossState::OnEnd() {
    // The timer is stopped and its handler dropped first, so it can't end a fight that is already
    // over.
    m_FTUXFightTimer.Stop();
    m_FTUXFightTimer.m_OnDone.Clear();
    GameModeBossState::OnEnd();
}

void GameModeMultiTypeBossState::RegisterMortar(Ref<MortarCoordinator> coordinator) {
    if (!m_MortarEntity && coordinator->Mortar()) {
        m_MortarEntity = coordinator;  // first, since beginning the sequence registers it again
        Enlist(coordinator->Mortar()->OnDeath, coordinator->GetGameObject());
        coordinator->BeginMortarSequence();
        m_BossSpawned = true;
    }
    // A share of zero keeps none of the screen's top free, which lifts the limit a flying phase
    // before this one may have set.
    RestrictHeroBelow(0.0f);
}

void GameModeMultiTypeBossState::RegisterFlyer(Ref<FlyingBossEntity>& slot, Ref<FlyingBossEntity> boss) {
    // The slot is a reference to m_PlaneEntity or m_HeliEntity, so filling it here is what turns
    // later registrations of that kind away.
    if (!slot) {
        slot = boss;
        Enlist(*boss);
        m_BossSpawned = true;
    }
    RestrictHeroBelow(SCREEN_LIMIT_HELI_MODE);
}

// With three phases, winning phase 0 gives phase 1 and the fight resumes. Winning phase 2 sets the
// index to 3, at which IsFinalPhase becomes true, and the base ends the fight.
void GameModeMultiTypeBossState::OnBossDefeated() {
    // The tutorial's fight is over with its one phase; and once over, it points no later choice back at that phase.
    const bool isLast = IsTutorial() || m_CurrentPhase + 1 >= m_Phases.size();
    // Must come before the index changes, because it finds the beaten boss through CurrentBoss.
    DismissPhaseBoss();
    m_CurrentPhase = isLast ? m_Phases.size() : m_CurrentPhase + 1;
    // Lets GetActiveSegments offer the next phase's spawn segment. After the last phase
    // IsFinalPhase is tested as well, so no boss is brought in again.
    m_BossSpawned = false;
    isLast ? GameModeBossState::OnBossDefeated() : ResumeFight();
}

void GameModeMultiTypeBossState::DismissPhaseBoss() {
    if (CurrentBoss() == eBossTypes::MORTAR) {
        if (!m_MortarEntity) return;
        GetGameModeContext()->OnEnemyDefeated(m_MortarEntity->GetGameObject());
        // The mortar stays on the road after its death sequence; this state makes it fall behind
        // and switch itself off below the screen.
        m_MortarEntity->Mortar()->SetState(eMortarState::PHASE_DEFEATED);
    } else if (const auto flyer = CurrentBoss() == eBossTypes::PLANE ? m_PlaneEntity : m_HeliEntity) {
        GetGameModeContext()->OnEnemyDefeated(flyer->GetGameObject());
    }
}

// Undoes what a boss's death does to the run.
void GameModeMultiTypeBossState::ResumeFight() {
    InGameServiceLocator::Instance()->GetService<PauseController>()->SetCanPause(true);
    m_PlayerCar->OnBossPhaseWon();
}

void GameModeMultiTypeBossState::ShowBossIntroSequence(const std::string& bossName) {
    GameModeBossState::ShowBossIntroSequence(bossName);
    StartRain();
}

// The tutorial's counterpart of ShowBossIntroSequence. As that one is not called here, the name,
// the report of the start, the colours, the music and the rain are all set off from this method.
void GameModeMultiTypeBossState::ShowGravokFTUXTaunt(const std::string& bossName) {
    SetBossName(bossName);
    PersistentObjectManager::Instance()->GravokDialoguePanel()->PlayGravokInGameTaunt(
        std::string(INTRODUCTION_FTUX_LOCALIZED_KEY), 0.0f, GravokDialoguePanel::eSFXSequenceType::BOSS_PLUS_SFX,
        std::string(INCOMING_SFX_KEY));
    ReportBossStarted();
    BeginColorTransition(nullptr);
    PlayBossMusic();
    StartRain();
}
