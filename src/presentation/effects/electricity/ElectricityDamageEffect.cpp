/*
 * Makes bolts flicker across an object. A timer that restarts itself after a random wait calls
 * SpawnBolt, which picks an idle bolt and starts it with random movement, arc and duration. While
 * the effect is enabled a bolt sits in either m_AvailableBolts or m_ActiveBolts, and OnBoltDone
 * moves it back. Update drives the timer and the running bolts, and does nothing while spawning is
 * off.
 */
#include "presentation/effects/electricity/ElectricityDamageEffect.h"

#include "engine/render/particles/ParticleSystem.h"
#include "presentation/effects/electricity/DamageBolt.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(ElectricityDamageEffect, Component);

void ElectricityDamageEffect::Describe(Fields<ElectricityDamageEffect>& fields) {
    fields.Required("m_DamageBolts", &ElectricityDamageEffect::m_DamageBolts);
    fields.Optional("m_Sparks", &ElectricityDamageEffect::m_Sparks);
    fields.Optional("m_SpawnRate", &ElectricityDamageEffect::m_SpawnRate);
    fields.Optional("m_DurationRange", &ElectricityDamageEffect::m_DurationRange);
    fields.Optional("m_MovementRange", &ElectricityDamageEffect::m_MovementRange);
    fields.Optional("m_ArcRange", &ElectricityDamageEffect::m_ArcRange);
    fields.Optional("m_UseScaledTime", &ElectricityDamageEffect::m_UseScaledTime);
}

void ElectricityDamageEffect::Awake() {
    m_SpawnTimer.SetUseScaledTime(m_UseScaledTime);
    m_SpawnTimer.m_OnDone.Add(this, [this] {
        SpawnBolt();
        // Restarted even when SpawnBolt started nothing, so a turn without a free bolt is skipped
        // and the chain goes on.
        m_SpawnTimer.Start(m_SpawnRate.GetRandomValue());
    });
    m_TargetActive = static_cast<int>(m_DamageBolts.size());
}

void ElectricityDamageEffect::SetEnabled(bool isEnabled) {
    if (isEnabled == m_IsSpawning) return;
    m_IsSpawning = isEnabled;
    if (isEnabled) {
        m_SpawnTimer.Start(m_SpawnRate.GetRandomValue());
        if (m_Sparks) m_Sparks->Play();
    } else {
        m_SpawnTimer.Stop();
        if (m_Sparks) m_Sparks->Stop();
    }
    // Runs on both switches: a new run begins with nothing active and the full list available, so
    // a bolt cut short is not lost to it.
    for (const Ref<DamageBolt>& bolt : m_ActiveBolts) bolt->Stop();
    m_ActiveBolts.clear();
    m_AvailableBolts = m_DamageBolts;
}

void ElectricityDamageEffect::Update() {
    if (!m_IsSpawning) return;
    m_SpawnTimer.Update();
    // Walks a copy, because a bolt that ends during its update may call OnBoltDone, which erases
    // it from m_ActiveBolts.
    for (const Ref<DamageBolt>& bolt : std::vector(m_ActiveBolts)) bolt->UpdateBolt(m_SpawnTimer.DeltaTime());
}

void ElectricityDamageEffect::SpawnBolt() {
    // With four bolts and a target of two, a third waits until one is done. Lowering the target
    // stops no running bolt.
    if (m_AvailableBolts.empty() || std::ssize(m_ActiveBolts) >= m_TargetActive) return;

    const Vector3 direction = Vectors::Normalized(Vector3{Random::Value01(), Random::Value01(), 0.0f});
    const Vector3 movement = direction * m_MovementRange.GetRandomValue();
    const float arc = m_ArcRange.GetRandomValue();
    const float duration = m_DurationRange.GetRandomValue();
    const Ref<DamageBolt> bolt = m_AvailableBolts[Random::Range(0, static_cast<int>(m_AvailableBolts.size()))];

    // The lists change before the start, so that OnBoltDone finds the bolt among the active ones
    // however soon it is called.
    std::erase(m_AvailableBolts, bolt);
    m_ActiveBolts.push_back(bolt);
    bolt->StartBolt(movement, arc, duration, {this, &ElectricityDamageEffect::OnBoltDone});
}

void ElectricityDamageEffect::OnBoltDone(Ref<DamageBolt> bolt) {
    std::erase(m_ActiveBolts, bolt);
    m_AvailableBolts.push_back(bolt);
}

}  // namespace TavixStudios::Velkar::VFX
