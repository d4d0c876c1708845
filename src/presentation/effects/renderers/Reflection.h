#pragma once

#include "core/random/MinMax.h"

class TavixSprite;

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

/// Mirrors a sprite below a floor line. It must not stand on or under that sprite, which it copies.
class Reflection final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Reflection>& fields);

    void CreateReflection();
    void EnableReflection(bool isEnabled);
    void UpdateReflection();
    void ClearReflection();

    /// The floor's world y; without one, the target's bottom.
    void SetReflectionHeight(float height);
    void SetReflectionHeight();
    float HalfReflectionTargetHeight() const { return m_TargetDimensions.y / 2.0f; }

private:
    void Awake() override;
    void Update() override { UpdateReflection(); }

    Engine::Ref<TavixSprite> m_ReflectionTarget;
    MinMaxFloat m_AlphaRange;
    float m_MaxReflectionDistance = 0.0f;
    float m_ReflectionHeightBuffer = 0.0f;
    bool m_ActiveOnAwake = true;

    Engine::Ref<TavixSprite> m_Reflection;
    Engine::Vector3 m_TargetDimensions;
    bool m_ReflectionActive = false;
    float m_ReflectionHeight = 0.0f;
};

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
