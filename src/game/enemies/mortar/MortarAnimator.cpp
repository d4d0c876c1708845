/*
 * Drives two animators, hull and turret, from one set of clips for each state of damage.
 * m_StateIndex picks the set, and every clip played here is read through it, so a change of state
 * must come before the clip that belongs to the new state. Reactions to damage go to both
 * animators along with a list of explosions, while shots go to the turret alone. Electricity grows
 * with each state. Initialize must run first, as it gives the animators their idles and resets the
 * electricity.
 */
#include "game/enemies/mortar/MortarAnimator.h"

#include "core/animation/TavixAnimator.h"
#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;
using namespace TavixStudios::TavixAnimations;

ENGINE_CLASS(MortarAnimator, Engine::Component);

void MortarAnimator::ClipCollection::Describe(Fields<ClipCollection>& fields) {
    fields.Required("m_Idle", &ClipCollection::m_Idle);
    fields.Required("m_TakeDamage", &ClipCollection::m_TakeDamage);
    fields.Required("m_TakeDamageTransition", &ClipCollection::m_TakeDamageTransition);
    fields.Required("m_ShootLeft", &ClipCollection::m_ShootLeft);
    fields.Required("m_ShootRight", &ClipCollection::m_ShootRight);
    fields.Required("m_ShootDouble", &ClipCollection::m_ShootDouble);
}

void MortarAnimator::Describe(Fields<MortarAnimator>& fields) {
    fields.Required("m_TankAnimator", &MortarAnimator::m_TankAnimator);
    fields.Required("m_TurretAnimator", &MortarAnimator::m_TurretAnimator);
    fields.Required("m_StateClipCollections", &MortarAnimator::m_StateClipCollections);
    fields.Optional("m_HitExplosions", &MortarAnimator::m_HitExplosions);
    fields.Optional("m_DeathExplosions", &MortarAnimator::m_DeathExplosions);
    fields.Required("m_DamageElectricity", &MortarAnimator::m_DamageElectricity);
    fields.Optional("m_BoltsPerState", &MortarAnimator::m_BoltsPerState);
    fields.Optional("m_MainTexture", &MortarAnimator::m_MainTexture);
    fields.Optional("m_ShadowTexture", &MortarAnimator::m_ShadowTexture);
}

// Starts from state 0 whatever went before, and throws if there are no clip sets, as the lookup is
// bounds-checked. The two tints are applied only if both renderers are set.
void MortarAnimator::Initialize() {
    EnterState(0);
    PlayIdle();
    m_DamageElectricity->SetEnabled(false);
    m_DamageElectricity->SetTargetActive(0);
    if (m_MainTexture && m_ShadowTexture) {
        m_MainTexture->GetMesh().SetColor(Color::White);
        m_ShadowTexture->GetMesh().SetColor(Color::Black);
    }
}

void MortarAnimator::PlayIdle() {
    PlayOnBoth(CurrentClipCollection().Idle(), {.wrapMode = WrapMode::Loop});
}

// The state stops at the last set but the bolts go on growing: with three sets and the default of
// 5 bolts, four calls after Initialize give states 1, 2, 2, 2 and ask for 5, 10, 15, 20 bolts. It
// plays no clip itself.
void MortarAnimator::NextDamageState() {
    EnterState(std::min(m_StateIndex + 1, NumberOfStates() - 1));
    m_DamageElectricity->SetEnabled(true);
    m_DamageElectricity->SetTargetActive(m_DamageElectricity->TargetActive() + m_BoltsPerState);
}

void MortarAnimator::TakeDamage() {
    React(CurrentClipCollection().TakeDamage(), m_HitExplosions);
}

// Reads the clip that leads into the current state, so NextDamageState has to be called before it,
// not after.
void MortarAnimator::TakeDamageTransition() {
    React(CurrentClipCollection().TakeDamageTransition(), m_HitExplosions);
}

// There is no clip for death: the current state's hit clip serves, and only the explosions differ.
void MortarAnimator::Death() {
    React(CurrentClipCollection().TakeDamage(), m_DeathExplosions);
}

void MortarAnimator::Shoot(bool useDouble) {
    const ClipCollection& clips = CurrentClipCollection();
    const std::string& single = m_LastShotAnimIndex == 0 ? clips.ShootLeft() : clips.ShootRight();
    m_TurretAnimator->Play(useDouble ? clips.ShootDouble() : single, {.queue = true, .speed = FIRING_ANIMATION_SPEED});
    // A double shot leaves the turn as it was: left, double, right, left.
    if (!useDouble) m_LastShotAnimIndex = 1 - m_LastShotAnimIndex;
}

// Replaces the idles but starts nothing, which is why Initialize calls PlayIdle after it.
void MortarAnimator::EnterState(int index) {
    m_StateIndex = index;
    m_TankAnimator->SetIdleAnimations({CurrentClipCollection().Idle()});
    m_TurretAnimator->SetIdleAnimations({CurrentClipCollection().Idle()});
}

void MortarAnimator::PlayOnBoth(const std::string& clip, const AnimationParameters& parameters) {
    m_TankAnimator->Play(clip, parameters);
    m_TurretAnimator->Play(clip, parameters);
}

void MortarAnimator::React(const std::string& clip, const Explosions& explosions) {
    PlayOnBoth(clip, {});
    for (const Ref<ParticleSystem>& explosion : explosions) explosion->Play();
}
