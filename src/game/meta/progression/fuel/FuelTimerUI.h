#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace TavixStudios::VirtualCurrencies {
class IFunds;
}

namespace Engine {
class TextRenderer;
}
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// The countdown to the next unit of fuel, which also asks for that unit. It hides while the tank is full, but must be
/// authored active, since it only subscribes as it starts.
class FuelTimerUI final : public Engine::Component {
public:
    static constexpr const char* CLOCK_NORMAL_ANIMATION_NAME = "Normal";
    static constexpr const char* CLOCK_FASTER_ANIMATION_NAME = "Boosted";

    static void Describe(Engine::Fields<FuelTimerUI>& fields);

    void SetTimerSpeed();

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override { SetPaused(isPaused); }
    void OnApplicationFocus(bool hasFocus) override { SetPaused(!hasFocus); }
    void SetPaused(bool isPaused);
    void OnFuelChanged(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);
    void StartOrStop();
    void AdjustClock();
    void UpdateText();

    Engine::Ref<Engine::TextRenderer> m_FuelTimerText;
    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_TimerClock;
    float m_CurrentTime = 0;  // seconds
    float m_Speed = 1;
    Engine::DateTime m_PauseStartTime;
    float m_TotalPauseTime = 0;  // refill seconds still to be taken off
    bool m_IsPaused = false;     // the application is paused or without focus
    bool m_IsActive = false;
};
