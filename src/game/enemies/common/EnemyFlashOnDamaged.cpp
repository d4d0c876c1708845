/*
 * Turns the hits reported by a HealthComponent into a short flash on the sprites found at set-up.
 * InitFlash must run first: it gathers the sprites, prepares their materials and subscribes to the
 * hits. OnHit then starts the timer at full strength, Update works out the strength from the
 * timer, and the timer's end calls ResetColor.
 */
#include "game/enemies/common/EnemyFlashOnDamaged.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/player/health/HealthComponent.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {
namespace {

constexpr float kFinalFlashRatio = 0.5f;

}  // namespace

ENGINE_CLASS(EnemyFlashOnDamaged, Component);

void EnemyFlashOnDamaged::Describe(Fields<EnemyFlashOnDamaged>& fields) {
    fields.Required("m_HealthComponent", &EnemyFlashOnDamaged::m_HealthComponent);
    fields.Optional("m_BlinkColor", &EnemyFlashOnDamaged::m_BlinkColor);
    fields.Optional("m_BlinkDuration", &EnemyFlashOnDamaged::m_BlinkDuration);
}

void EnemyFlashOnDamaged::InitFlash(bool useColorRamp) {
    m_Sprites = GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    m_ColorRampFlashingShader = TavixSprite::FindShader(FLASHING_COLOR_RAMP_SHADER);
    for (const auto& sprite : m_Sprites) {
        const auto material = sprite->SharedMaterial();
        if (!material) continue;
        material->SetShader(m_ColorRampFlashingShader);
        material->SetColor(FLASHING_COLOR_SHADER_KEY, m_BlinkColor);
        material->SetKeyword(DISABLE_COLOUR_RAMP_KEY, !useColorRamp);
    }

    m_BlinkTimer.m_OnDone.Clear();
    m_BlinkTimer.m_OnDone.Add(this, &EnemyFlashOnDamaged::ResetColor);
    // Removing the handler first keeps a repeated InitFlash from answering one hit twice.
    m_HealthComponent->OnHit.Remove(this, &EnemyFlashOnDamaged::OnHit);
    m_HealthComponent->OnHit.Add(this, &EnemyFlashOnDamaged::OnHit);
}

void EnemyFlashOnDamaged::OnHit(float amount) {
    if (amount <= 0.0f) return;
    m_BlinkTimer.Start(m_BlinkDuration);
    m_IsBlinking = true;
    SetStrength(MAX_FLASH_RATIO);
}

void EnemyFlashOnDamaged::ResetColor() {
    if (std::exchange(m_IsBlinking, false)) SetStrength(0.0f);
}

void EnemyFlashOnDamaged::Update() {
    if (!m_IsBlinking) return;
    // The strength stays at the 0.9 cap up to a ratio of 0.6, and a ratio of 1 gives 0.5. It is
    // set before the timer's update, which may call ResetColor: in the other order this line would
    // overwrite the final 0.
    SetStrength(std::min(1.0f - m_BlinkTimer.Ratio() + kFinalFlashRatio, MAX_FLASH_RATIO));
    m_BlinkTimer.Update();
}

void EnemyFlashOnDamaged::SetStrength(float strength) {
    for (const auto& sprite : m_Sprites) {
        if (!sprite) continue;
        Color color = sprite->GetColor();
        // A strength of 0.9 leaves blue at 0.1, and 0 brings it back to 1.
        color.b = 1.0f - strength;
        sprite->SetColor(color);
    }
}

}  // namespace TavixStudios::Velkar::Enemy
