#pragma once

#include "core/random/MinMax.h"
#include "core/time/VelkarTimer.h"

namespace Engine {
class ParticleSystem;
}

namespace TavixStudios::Velkar::VFX {
class DamageBolt;

/// Keeps short bolts crawling over a damaged machine.
class ElectricityDamageEffect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ElectricityDamageEffect>& fields);

    /// It hides the component's own switch.
    void SetEnabled(bool isEnabled);

    /// How many bolts may run at once; all that it has, at first.
    int TargetActive() const { return m_TargetActive; }
    void SetTargetActive(int count) { m_TargetActive = count; }

private:
    void Awake() override;
    void Update() override;

    void SpawnBolt();
    void OnBoltDone(Engine::Ref<DamageBolt> bolt);

    std::vector<Engine::Ref<DamageBolt>> m_DamageBolts;
    Engine::Ref<Engine::ParticleSystem> m_Sparks;
    MinMaxFloat m_SpawnRate;
    MinMaxFloat m_DurationRange;
    MinMaxFloat m_MovementRange;
    MinMaxFloat m_ArcRange;
    bool m_UseScaledTime = true;

    std::vector<Engine::Ref<DamageBolt>> m_AvailableBolts;
    std::vector<Engine::Ref<DamageBolt>> m_ActiveBolts;
    int m_TargetActive = -1;
    VelkarTimer m_SpawnTimer;
    bool m_IsSpawning = false;
};

}  // namespace TavixStudios::Velkar::VFX
