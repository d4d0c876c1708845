#pragma once

#include "core/time/Timer.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class HealthComponent;
class TavixSprite;

namespace TavixStudios::Velkar::Enemy {

/// Flashes all the sprites of an enemy when it loses health. The strength travels in their colour's blue channel.
class EnemyFlashOnDamaged final : public Engine::Component {
public:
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
    Timer m_BlinkTimer;
    bool m_IsBlinking = false;
};

}  // namespace TavixStudios::Velkar::Enemy
