#include "game/enemies/announcements/BossIntroSequenceHeli.h"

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
    if (m_Rotor) m_Rotor->SetLocalAngle(m_Rotor->LocalAngle() + kRotorDegreesPerSecond * Time::DeltaTime());
}
