/*
 * Holds the steps that flying boss entrances share: take the boss from a pool, initialize it,
 * register it with the boss mode, and start the timeline. TakeBoss must succeed first, because the
 * other steps use m_Boss. Once the timeline is over, Update ends the intro.
 */
#include "game/foundation/triggerables/FlyingBossTriggerable.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/modes/GameModeBossState.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/road/WorldShifter.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(FlyingBossTriggerable, TimelineTriggerable);

namespace {}  // namespace

void FlyingBossTriggerable::Describe(Fields<FlyingBossTriggerable>& fields) {
    fields.Optional("m_HelicopterFlybySFX", &FlyingBossTriggerable::m_HelicopterFlybySFX);
    // Both names lead to the same method, so timelines for helicopters and for planes can each
    // call their own.
    fields.Method("ActivateHeli", &FlyingBossTriggerable::ActivateBoss);
    fields.Method("ActivatePlane", &FlyingBossTriggerable::ActivateBoss);
}

bool FlyingBossTriggerable::TakeBoss(std::string_view path) {
    const Ref<GameObject> object = InGameServiceLocator::Find<RoadObjectPool>()->GetGameObject(path);
    m_Boss = object ? object->GetComponent<FlyingBossEntity>() : nullptr;
    return bool(m_Boss);
}

void FlyingBossTriggerable::InitializeBoss(GameEntity& ge) {
    m_Boss->SeedRandom(ge.Random());
    m_Boss->GetTransform()->SetParent(InGameServiceLocator::Find<WorldShifter>()->ShiftedTransform());
    m_Boss->SetRampProfile(m_BossName);
    m_Boss->Initialize(ge.Colorizer);
}

void FlyingBossTriggerable::RegisterBoss() {
    // In a mode that is not a boss state, the boss is simply not registered.
    const auto mode = InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState().As<GameModeBossState>();
    if (mode) mode->RegisterBoss(m_Boss);
}

void FlyingBossTriggerable::StartSequence(Ref<GameEntity> ge, Ref<AudioClip> flybySFX, float flybyDelay) {
    TimelineTriggerable::Trigger(ge, {});
    m_SequenceStarted = true;
    AudioManager::Instance()->PlaySFX(flybySFX, flybyDelay);
}

void FlyingBossTriggerable::Update() {
    // The timeline is also still before the entrance, but then m_SequenceStarted is false and the
    // call does nothing.
    if (!m_Timeline->IsPlaying()) ActivateBoss();
}

void FlyingBossTriggerable::ActivateBoss() {
    // Clearing the flag here lets OnIntroDone run once per sequence, whether the timeline or
    // Update calls first.
    if (std::exchange(m_SequenceStarted, false) && m_Boss) m_Boss->OnIntroDone();
}
