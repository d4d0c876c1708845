/*
 * Turns the rotor of an announcement panel a little on each physics update. Awake registers the
 * panel for those updates and OnDestroy ends the registration.
 */
#include "game/enemies/announcements/BossIntroSequenceHeli.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace {

constexpr float kRotorDegreesPerSecond = 1080.0f;

}  // namespace

ENGINE_CLASS(BossIntroSequenceHeli, InGameInfoPanel);

void BossIntroSequenceHeli::Describe(Fields<BossIntroSequenceHeli>& fields) {
    fields.Optional("m_Rotor", &BossIntroSequenceHeli::m_Rotor);
}

void BossIntroSequenceHeli::Awake() {
    InGameInfoPanel::Awake();
    m_PhysicsSteps.Register(this);
}

void BossIntroSequenceHeli::OnDestroy() {
    InGameInfoPanel::OnDestroy();
    m_PhysicsSteps.Unregister();
}

void BossIntroSequenceHeli::OnPhysicsUpdate() {
    if (!m_Rotor) return;
    // Wrapped to stay below 360, so the angle keeps its precision: 350 plus a 0.02 second step of
    // 21.6 gives 11.6.
    m_RotorCurrentRotation.z =
        Mathf::Repeat(m_RotorCurrentRotation.z + kRotorDegreesPerSecond * Time::DeltaTime(), 360.0f);
    m_Rotor->SetLocalEulerAngles(m_RotorCurrentRotation);
}
