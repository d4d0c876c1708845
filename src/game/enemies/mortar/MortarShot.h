#pragma once

#include <memory>

#include "core/time/VelkarTimer.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/enemies/mortar/AimingStrategies.h"

class TavixSprite;

namespace Engine {
class AudioClip;
class Renderer;
}  // namespace Engine

/// What the player sees of one shell: a crosshair that tightens, reddens and flashes, and a shadow that flies to it.
class MortarShot final : public Engine::Component {
public:
    using Done = Engine::Action<Engine::Ref<MortarShot>>;

    static constexpr float SHOT_DELAY_TIME = 0.5f;  // of flashing after aiming, also added to the shadow's flight
    static constexpr float SHOT_DELAY_FLASH_FREQUENCY = 5.0f;  // per second
    static constexpr float SHADOW_START_SCALE = 0.75f;
    static constexpr float SHADOW_MID_SCALE = 0.5f;
    static constexpr float SHADOW_END_SCALE = 1.0f;
    static constexpr std::string_view SHADOW_SHADER_PROPERTY = "_AlphaCutoff";
    static constexpr float MIN_ALPHA_CUTOFF = 0.0f;
    static constexpr float MAX_ALPHA_CUTOFF = 0.2f;
    static constexpr Engine::Vector2 DEFAULT_CROSSHAIR_SCALE_RANGE{1.0f, 0.5f};

    static void Describe(Engine::Fields<MortarShot>& fields);

    MortarShot() : Component(Passive{}) {}

    Engine::Vector2 AimPosition() const;

    /// It stays hidden during `delay`, and comes down half a second after it has aimed.
    void StartShot(std::unique_ptr<IAimingStrategy> aimingStrategy, float aimTime,
                   Engine::Ref<Engine::Transform> canonTransform, float delay, Done onDone);
    void UpdateShot();
    /// It never comes down.
    void StopShot();

private:
    void Awake() override;
    void OnDestroy() override;

    void BeginAiming(float aimTime);
    void MoveCrosshair(Engine::Vector2 position);
    void UpdateAim();
    void OnAimDone();
    void UpdateFlash();
    void UpdateShadow();
    void Land();

    Engine::Ref<Engine::Transform> m_CrosshairAnchor;
    Engine::Vector2 m_CrosshairScaleRange = DEFAULT_CROSSHAIR_SCALE_RANGE;  // at the start and at the end of aiming
    Engine::Ref<TavixSprite> m_CrosshairSprite;
    Engine::Color m_StartColor = Engine::Color::White;
    Engine::Color m_EndColor = Engine::Color::Red;
    Engine::Ref<Engine::Renderer> m_ShadowRenderer;
    Engine::Ref<Engine::Transform> m_ShadowAnchor;
    Engine::Ref<Engine::Transform> m_ShotOrigin;  // this and the next travel with the hero, as the whole shell does
    Engine::Ref<Engine::Transform> m_ShotDestination;
    Engine::Ref<Engine::AudioClip> m_WarningSFX;

    std::unique_ptr<IAimingStrategy> m_AimingStrategy;
    Engine::Ref<Engine::Transform> m_CanonTransform;
    VelkarTimer m_AimTimer;
    VelkarTimer m_ShotDelayTimer;
    VelkarTimer m_ShadowTimer;
    int m_DelayID = -1;
    Done m_OnShotDone;
};
