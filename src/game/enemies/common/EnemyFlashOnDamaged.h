#pragma once

#include "core/time/Timer.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class HealthComponent;
class TavixSprite;

namespace Engine {
class Shader;
}

namespace TavixStudios::Velkar::Enemy {

/// Flashes all the sprites of an enemy when it loses health. The strength travels in their colour's blue channel.
class EnemyFlashOnDamaged final : public Engine::Component {
public:
    static constexpr const char* FLASHING_COLOR_RAMP_SHADER = "Droma/FlashingColorRamp";
    static constexpr const char* FLASHING_COLOR_SHADER_KEY = "_FlashColor";
    static constexpr const char* DISABLE_COLOUR_RAMP_KEY = "DISABLE_COLOUR_RAMP";
    static constexpr float MAX_FLASH_RATIO = 0.9f;

    static void Describe(Engine::Fields<EnemyFlashOnDamaged>& fields);

    /// Collects the sprites, so call it again after adding some.
    void InitFlash(bool useColorRamp);
    void OnHit(float amount);
    void ResetColor();

private:
    void Update() override;
    void SetStrength(float strength);

    Engine::Ref<HealthComponent> m_HealthComponent;
    Engine::Color m_BlinkColor = Engine::Color::White;
    float m_BlinkDuration = 0.2f;

    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    Engine::Ref<Engine::Shader> m_ColorRampFlashingShader;
    Timer m_BlinkTimer;
    bool m_IsBlinking = false;
};

}  // namespace TavixStudios::Velkar::Enemy
