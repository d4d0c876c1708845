/*
 * Holds the wreck in its state until the explosions have burnt out and any falling clip has
 * stopped. OnBegin takes the explosions from the pool, and UpdateState hands back those that are
 * spent. Both then try GoToEndState, which passes on to the base class only when nothing is left
 * to wait for, so a death without explosions or clip can end within OnBegin.
 */
#include "game/player/forms/DeathState.h"

#include "core/animation/TavixAnimator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/previews/CharacterData.h"

using namespace Engine;
using CarUtilities::COMMON_EXPLOSIONS_PATH;

ENGINE_CLASS(DeathState, TransitionState);
ENGINE_CLASS(RobotDeathState, DeathState);
ENGINE_CLASS(DeathIdleState, TransitionState);

void DeathState::Awake() {
    TransitionState::Awake();
    m_RoadObjectPool = InGameServiceLocator::Find<RoadObjectPool>();
}

void DeathState::OnBegin() {
    TransitionState::OnBegin();
    if (const auto& pool = m_RoadObjectPool) {
        for (const Vector4& placeAndDelay : Character().m_ExplosionPositionsTimes) {
            const Ref<GameObject> object = pool->GetParticleSystem(COMMON_EXPLOSIONS_PATH);
            if (!object) break;
            object->GetTransform()->SetParent(GetTransform());
            object->GetTransform()->SetLocalPosition(Vector3(placeAndDelay));
            for (const auto& part : object->GetComponentsInChildren<ParticleSystem>()) {
                // Each system in the effect has its own delay, so all of them get it, or parts
                // would go off early.
                part->Settings().startDelay = placeAndDelay.w;
            }
            m_DeathExplosions.push_back({object->GetComponent<ParticleSystem>(), placeAndDelay.w});
            m_DeathExplosions.back().particles->Play();
        }
    }
    GoToEndState();
}

// It falls with its legs upright, whichever way it was running.
void RobotDeathState::OnBegin() {
    DeathState::OnBegin();
    // BaseCarState::OnBegin straightens only the legs that it hides, and the robot's stay in view.
    if (!m_Animators.empty()) StraightenLegs();
}

void DeathState::UpdateState() {
    TransitionState::UpdateState();
    std::erase_if(m_DeathExplosions, [this](const Explosion& explosion) {
        if (explosion.particles->IsAlive()) return false;
        // The pool's next user wants it without the delay.
        for (const auto& part : explosion.particles->GetComponentsInChildren<ParticleSystem>()) {
            // Takes off what OnBegin set: 0.5 less 0.5 leaves 0.
            part->Settings().startDelay -= explosion.delay;
        }
        m_RoadObjectPool->ReleaseParticleSystem(COMMON_EXPLOSIONS_PATH, explosion.particles->GetGameObject());
        return true;
    });
    GoToEndState();
}

void DeathState::GoToEndState() {
    // A state without a clip name never looks at its animators, so the plain wreck waits for its
    // explosions alone.
    const bool isFalling = !AnimationName().empty() && m_Animators[CarContext::TORSO_VISUALS_INDEX]->IsPlaying();
    if (m_DeathExplosions.empty() && !isFalling) TransitionState::GoToEndState();
}

void DeathIdleState::Describe(Fields<DeathIdleState>& fields) {
    fields.Optional("m_ShowLegs", &DeathIdleState::m_ShowLegs);
}
