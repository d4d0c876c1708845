#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::VFX {
class ElectricityPulse;
}
class Hover;
class PulseMultiply;

/// The crackle, glow and float of a hero that is ready to evolve, or has just evolved.
class ChargedEffect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChargedEffect>& fields);

    void SetAllSubEffectsEnabled(bool isEnabled);
    void SetPostEvolveEffectsEnabled(bool isEnabled);
    void EnableElectricity(bool isEnabled);
    void EnablePulse(bool isEnabled);
    void EnableHover(bool isEnabled);

private:
    void Awake() override { SetAllSubEffectsEnabled(false); }

    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityPulse> m_Electricity;
    float m_PulseRatio = 0.5f;
    Engine::Ref<PulseMultiply> m_MultiplyPulse;
    std::vector<Engine::Ref<Hover>> m_Hovers;
};
