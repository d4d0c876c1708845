/*
 * Passes one ratio on to several groups as both arc and width, on each update while the pulse is
 * enabled. The switch is compared with the state last applied, so the groups are switched only on
 * a change.
 */
#include "presentation/effects/electricity/ElectricityPulse.h"

#include "presentation/effects/electricity/Electricity.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(ElectricityPulse, Component);

void ElectricityPulse::Describe(Fields<ElectricityPulse>& fields) {
    fields.Required("m_ElectricityControllers", &ElectricityPulse::m_ElectricityControllers);
    // Bound through its setter, which clamps: 1.4 becomes 1.
    fields.Property("m_PulseRatio", &ElectricityPulse::PulseRatio, &ElectricityPulse::SetPulseRatio);
    fields.Optional("m_PulseEnabled", &ElectricityPulse::m_PulseEnabled);
}

void ElectricityPulse::Update() {
    if (m_PulseEnabled != m_LastFrameEnabled) SetEnabled(m_PulseEnabled);
    if (!m_PulseEnabled) return;
    for (const Ref<Electricity>& group : m_ElectricityControllers) {
        group->SetArcMultiplier(m_PulseRatio);
        group->SetWidthMultiplier(m_PulseRatio);
    }
}

void ElectricityPulse::SetEnabled(bool isEnabled) {
    for (const Ref<Electricity>& group : m_ElectricityControllers) group->SetEnabled(isEnabled);
    // Recorded here, so that Update does not apply the same switch again.
    m_LastFrameEnabled = isEnabled;
}

}  // namespace TavixStudios::Velkar::VFX
