/*
 * Moves the object round its authored resting place using two phases, one per axis. Selection
 * starts a routine that advances the phases once per frame and writes the local position;
 * deselection stops it and puts the object back.
 */
#include "ui/flow/toolkit/ShakeButtonEffect.h"

using namespace Engine;
using TavixStudios::TavixUI::TXUIButtonEffect;

ENGINE_CLASS(ShakeButtonEffect, TXUIButtonEffect);

void ShakeButtonEffect::Describe(Fields<ShakeButtonEffect>& fields) {
    fields.Optional("m_HorizontalShakeDistance", &ShakeButtonEffect::m_HorizontalShakeDistance);
    fields.Optional("m_HorizontalShakeMultiplier", &ShakeButtonEffect::m_HorizontalShakeMultiplier);
    fields.Optional("m_VerticalShakeDistance", &ShakeButtonEffect::m_VerticalShakeDistance);
    fields.Optional("m_VerticalShakeMultiplier", &ShakeButtonEffect::m_VerticalShakeMultiplier);
    fields.Optional("m_InitialPosition", &ShakeButtonEffect::m_InitialPosition);
}

void ShakeButtonEffect::Awake() {
    TXUIButtonEffect::Awake();
    SetEnabled(false);
}

void ShakeButtonEffect::Shake(bool enable) {
    m_ShakeEnabled = enable;
    if (enable) {
        // A repeated call keeps the running routine, since two of them would advance the phases
        // twice per frame.
        if (!m_Trembling.IsRunning()) m_Trembling = StartRoutine(Trembling());
        return;
    }
    // Stopping comes before the reset, so no later step moves the object off its resting place.
    m_Trembling.Stop();
    m_HorizontalShakeTimer = m_VerticalShakeTimer = 0.0f;
    m_CurrentPosition = m_InitialPosition;
    GetTransform()->SetLocalPosition(m_InitialPosition);
}

void ShakeButtonEffect::ShakeUpdate() {
    // Wrapping at one full turn keeps the phases small without changing sine or cosine. With a
    // multiplier of 15, a frame of 1/60 second adds 0.25 radians, and a turn takes about 0.42
    // seconds.
    constexpr float kTurn = 2.0f * glm::pi<float>();
    const float deltaTime = Time::DeltaTime();
    m_HorizontalShakeTimer = std::fmod(m_HorizontalShakeTimer + deltaTime * m_HorizontalShakeMultiplier, kTurn);
    m_VerticalShakeTimer = std::fmod(m_VerticalShakeTimer + deltaTime * m_VerticalShakeMultiplier, kTurn);
    m_CurrentPosition = m_InitialPosition + Vector3(std::cos(m_HorizontalShakeTimer) * m_HorizontalShakeDistance,
                                                    std::sin(m_VerticalShakeTimer) * m_VerticalShakeDistance, 0.0f);
    GetTransform()->SetLocalPosition(m_CurrentPosition);
}

// A routine, since button effects take no frame steps of their own.
Routine ShakeButtonEffect::Trembling() {
    for (;;) {
        co_await WaitForNextFrame();
        ShakeUpdate();
    }
}
