#pragma once

#include "engine/animation/Ease.h"
#include "game/foundation/triggers/GameEntityTrigger.h"

/// A ramp. The hero stays on the road, and only seems to fly by growing and shrinking up to the landing point.
class Jump final : public GameEntityTrigger {
public:
    /// Local to the ramp. The entity's extent must reach it.
    static constexpr std::string_view LANDING_POSITION_KEY = "LANDING_POSITION_KEY";
    static constexpr std::string_view JUMP_HEIGHT_KEY = "JUMP_HEIGHT_KEY";

    static void Describe(Engine::Fields<Jump>& fields);

    void OnRemoved() override;

private:
    void InternalInit() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void Update() override;
    void SetPlayerHeight(float height);
    void OnLanding();

    Engine::AnimationCurve m_JumpCurve;  // the share of the height, over the eased progress
    Engine::Ref<Engine::Transform> m_LandingPosition;
    float m_JumpApogee = 10.0f;
    Engine::Ease m_EaseType = Engine::Ease::OutQuad;
    bool m_IsJumping = false;
};
