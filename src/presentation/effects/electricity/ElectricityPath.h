/*
 * Adds the look to a path follower: the base class owns the two moving points and their timing,
 * and this class reads them to place a bolt and an optional glow.
 */
#pragma once

#include "core/random/MinMax.h"
#include "engine/base/Color.h"
#include "presentation/effects/electricity/PathFollower.h"

namespace Engine {
class LineRenderer;
}

namespace TavixStudios::Velkar::VFX {
class Electricity;

/// A bolt that runs along the edges of a frame.
class ElectricityPath final : public PathFollower {
public:
    static void Describe(Engine::Fields<ElectricityPath>& fields);

    void SetEnabled(bool isEnabled) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateGlow(Engine::Vector3 forward, Engine::Vector3 rear);

    Engine::Ref<Electricity> m_Electricity;
    MinMaxFloat m_BoltPointDistanceRange;
    Engine::Ref<Engine::LineRenderer> m_GlowRenderer;
    // Zero turns fading off: the alpha and the width ratio then stay at 1.
    float m_GlowFadeDistance = 1.0f;
    MinMaxFloat m_GlowWidthRange;
    Engine::Vector3 m_GlowOffset;
    bool m_EnableOnStart = false;
    Engine::Color m_GlowColor = Engine::Color::White;
};

}  // namespace TavixStudios::Velkar::VFX
