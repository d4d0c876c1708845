/*
 * Switches a hero's electricity, colour pulse and hover on or off, in two nested groups: the wider
 * call adds the hover to the electricity and the pulse. An effect that was left unbound is
 * skipped.
 */
#include "game/meta/economy/heroselect/ChargedEffect.h"

#include "presentation/effects/electricity/ElectricityPulse.h"
#include "ui/widgets/effects/Hover.h"
#include "ui/widgets/effects/PulseMultiply.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

ENGINE_CLASS(ChargedEffect, Component);

void ChargedEffect::Describe(Fields<ChargedEffect>& fields) {
    fields.Optional("m_Electricity", &ChargedEffect::m_Electricity);
    fields.Optional("m_PulseRatio", &ChargedEffect::m_PulseRatio);
    fields.Optional("m_MultiplyPulse", &ChargedEffect::m_MultiplyPulse);
    fields.Optional("m_Hovers", &ChargedEffect::m_Hovers);
}

void ChargedEffect::SetAllSubEffectsEnabled(bool isEnabled) {
    SetPostEvolveEffectsEnabled(isEnabled);
    EnableHover(isEnabled);
}

void ChargedEffect::SetPostEvolveEffectsEnabled(bool isEnabled) {
    EnableElectricity(isEnabled);
    EnablePulse(isEnabled);
}

void ChargedEffect::EnableElectricity(bool isEnabled) {
    if (!m_Electricity) return;
    m_Electricity->SetPulseEnabled(isEnabled);
    // The ratio drops to zero together with the switch, and switching on again restores the bound
    // m_PulseRatio.
    m_Electricity->SetPulseRatio(isEnabled ? m_PulseRatio : 0.0f);
}

void ChargedEffect::EnablePulse(bool isEnabled) {
    if (m_MultiplyPulse) m_MultiplyPulse->SetIsEnabled(isEnabled);
}

void ChargedEffect::EnableHover(bool isEnabled) {
    for (const Ref<Hover>& hover : m_Hovers) {
        // Only a hover in the other state is told, so repeating a call does not set the same state
        // twice.
        if (hover->IsHovering() != isEnabled) hover->SetIsHovering(isEnabled);
    }
}
