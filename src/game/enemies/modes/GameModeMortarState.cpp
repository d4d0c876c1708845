/*
 * Drives a boss fight whose enemy arrives with a spawned road segment. The first coordinator found
 * during the MAIN transition state is kept, and if it has a mortar, that mortar is enlisted, its
 * sequence begun and the car's speed forced. From then on the coordinator decides which segments
 * are offered, is told of revivals and goes back to its pool in OnEnd. m_HasTriggeredMortar keeps
 * the main part from completing before the sequence has begun.
 */
#include "game/enemies/modes/GameModeMortarState.h"

#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarCoordinator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/Segment.h"

using namespace Engine;

namespace {

constexpr float kMinSpeed = 7.0f;

}  // namespace

ENGINE_CLASS(GameModeMortarState, GameModeBossState);

void GameModeMortarState::Describe(Fields<GameModeMortarState>& fields) {
    fields.Optional("m_EmptySegments", &GameModeMortarState::m_EmptySegments);
}

void GameModeMortarState::OnBegin() {
    m_MortarCoordinator = nullptr;
    m_HasTriggeredMortar = false;
    GameModeBossState::OnBegin();
}

void GameModeMortarState::OnEnd() {
    GameModeBossState::OnEnd();
    // The member is emptied before the release, so this state keeps no reference to an entity that
    // is back in the pool.
    const auto coordinator = std::exchange(m_MortarCoordinator, nullptr);
    if (!coordinator) return;
    const std::string key = coordinator->ID();
    coordinator->OnRemoved();
    coordinator->GetRoadObjectPool()->ReleaseEntity(key, coordinator);
}

SegmentList GameModeMortarState::GetActiveSegments() {
    // Until a coordinator is found the base's segments stay on offer, since one of them has to
    // bring it.
    return m_TransitionState == eTransitionState::MAIN && m_MortarCoordinator ? m_EmptySegments
                                                                              : GameModeBossState::GetActiveSegments();
}

void GameModeMortarState::OnGameEntitiesSpawned(const Entities& spawnedEntities) {
    GameModeBossState::OnGameEntitiesSpawned(spawnedEntities);
    if (m_TransitionState != eTransitionState::MAIN || m_MortarCoordinator) return;
    m_MortarCoordinator = FindCoordinator(spawnedEntities);
    if (!m_MortarCoordinator || !m_MortarCoordinator->Mortar()) return;

    Enlist(*m_MortarCoordinator->Mortar());
    m_MortarCoordinator->BeginMortarSequence();
    m_HasTriggeredMortar = true;

    // The current speed is kept if it lies in the range. With a MaxMortarSpeed of 12, a car at 5
    // is forced to 7, one at 9 stays at 9 and one at 15 drops to 12.
    const float maxSpeed = InGameServiceLocator::Instance()->GetService<GameModeController>()->MaxMortarSpeed();
    m_PlayerCar->MovementController()->ForceVerticalSpeed(
        Mathf::Clamp(m_PlayerCar->VerticalSpeed(), kMinSpeed, maxSpeed));
}

void GameModeMortarState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeBossState::OnPlayerRevived(segmentSpawner);
    if (m_MortarCoordinator) m_MortarCoordinator->OnPlayerRevived();
}

void GameModeMortarState::OnBossDefeated() {
    if (m_MortarCoordinator && m_MortarCoordinator->Mortar()) {
        GetGameModeContext()->OnEnemyDefeated(m_MortarCoordinator->Mortar()->GetGameObject());
    }
    GameModeBossState::OnBossDefeated();
}

bool GameModeMortarState::IsMainConditionComplete() const {
    return GameModeBossState::IsMainConditionComplete() && m_HasTriggeredMortar;
}
