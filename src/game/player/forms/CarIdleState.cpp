#include "game/player/forms/CarIdleState.h"

#include "engine/audio/AudioSource.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(CarIdleState, BaseCarState);

void CarIdleState::Describe(Fields<CarIdleState>& fields) {
    fields.Optional("m_GearShiftingCurve", &CarIdleState::m_GearShiftingCurve);
}

void CarIdleState::Awake() {
    BaseCarState::Awake();
    m_EngineSFXTimer.m_OnDone.Add(this, &CarIdleState::FadeOutEngineSFX);
}

void CarIdleState::OnDestroy() {
    RemoveEngineSFX();
    BaseCarState::OnDestroy();
}

void CarIdleState::OnBegin() {
    BaseCarState::OnBegin();
    if (m_PlayerCar) m_PlayerCar->Health()->OnHit.Add(this, &CarIdleState::OnPlayerHit);
    StartEngineSFX();
    if (!ShouldPlayAudio()) return;
    if (m_GearSource) m_GearSource->SetTimeSamples(1);
    m_EngineSFXTimer.Stop();
}

void CarIdleState::UpdateState() {
    BaseCarState::UpdateState();
    if (m_EngineSoundKey.empty()) return;

    m_CurrentGearShiftingTime += Time::DeltaTime();
    if (m_GearSource) {
        const float gear = m_GearShiftingCurve.Evaluate(m_CurrentGearShiftingTime / GEAR_SHIFTING_SECONDS);
        m_GearSource->SetPitch(1.0f + MAX_GEAR_PITCH_INCREMENT * gear);
    }
    m_EngineSFXTimer.Update();
}

void CarIdleState::OnEnd() {
    BaseCarState::OnEnd();
    RemoveEngineSFX();
    if (m_PlayerCar) m_PlayerCar->Health()->OnHit.Remove(this, &CarIdleState::OnPlayerHit);
}

// A state begun while the game closes (an animator disabled after the audio manager) starts no engine.
void CarIdleState::StartEngineSFX() {
    if (!ShouldPlayAudio() || AudioManager::IsInstanceNull()) return;
    RemoveEngineSFX();
    m_CurrentGearShiftingTime = 0.0f;
    m_EngineSoundKey = EngineSoundKey();
    AudioManager::Instance()->PlayLoopingSFX(m_EngineSoundKey, Character().m_EngineSFX, 1.0f, false);
    // A restart after a hit plays a new loop, whose pitch is the one that climbs from then on.
    m_GearSource = AudioManager::Instance()->GetLoopingSFXSource(m_EngineSoundKey);
    m_EngineSFXTimer.Start();
}

std::string CarIdleState::EngineSoundKey() const {
    return fmt::format("{}{}", EnumName(Character().Character()), ENGINE_SFX_SUFFIX);
}

void CarIdleState::FadeOutEngineSFX() {
    AudioManager::Instance()->StopLoopingSFX(m_EngineSoundKey, true);
}

void CarIdleState::RemoveEngineSFX() {
    m_GearSource = nullptr;
    const std::string key = std::exchange(m_EngineSoundKey, {});
    if (key.empty() || AudioManager::IsInstanceNull()) return;
    if (AudioManager::Instance()->IsLoopingSFXPlaying(key)) AudioManager::Instance()->RemoveLoopingSFX(key);
}

// Any blow, even one that the grace after a hit turns aside, drops the engine back to its lowest gear.
void CarIdleState::OnPlayerHit(float damage) {
    m_CurrentGearShiftingTime = 0.0f;
    if (damage > 0.0f && m_PlayerCar->Health()->CurrentHealth() > 0.0f) StartEngineSFX();
}
