#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GameOverController;
class PlayerCar;

namespace TavixStudios::Velkar::FTUX {

/// The first run's staged defeat: the run slows down, the hero stops, the villain has his say and flies off, and
/// the game over follows. Its delays run on real time, so the slow motion does not lengthen them.
class GameOverFTUXHandler final : public Engine::Component {
public:
    static constexpr std::string_view DEFEATED_FTUX_LOCALIZED_KEY = "FTUX_GRAVOK_PHRASE_NO_TIME";
    static constexpr float DEFEATED_FTUX_PANEL_DELAY = 1.5f;
    static constexpr float STOP_FIRING_DELAY = 1.7f;
    static constexpr float FLY_AWAY_GRAVOK_DELAY = 2.0f;
    static constexpr float TARGET_TIMESCALE_ON_DEATH = 0.3f;
    static constexpr float TARGET_TIMESCALE_ON_END = 1.0f;
    static constexpr float TIME_SLOWDOWN_DURATION = 1.0f;
    static constexpr float TIME_SPEED_UP_DURATION = 0.1f;

    static void Describe(Engine::Fields<GameOverFTUXHandler>& fields);

    /// In place of the ordinary death sequence.
    void OnPlayedDied();
    /// The hero is declared dead, which comes back to OnPlayedDied.
    void FTUXGravokEndFight();

    /// Run once after the taunt, and then cleared.
    Engine::Event<> OnGravokFTUXPanelDone;
    /// At the start of the defeat, however it came.
    Engine::Event<> OnDefeatStarted;

private:
    void Update() override;
    void OnDestroy() override { OnDestroyed(); }
    void OnDestroyed();

    void StopFiring();
    void OnPanelAnimationDone();
    void OnUIGameOverSequenceDone();
    Engine::Ref<PlayerCar> PlayerCarOf();

    Engine::Ref<GameOverController> m_GameOverController;
    Engine::Ref<PlayerCar> m_PlayerCar;
    VelkarTimer m_DelayTimer{FLY_AWAY_GRAVOK_DELAY, false};
    VelkarTimer m_StopFiringDelayTimer{STOP_FIRING_DELAY, false};
    bool m_HasStartedDefeat = false;  // a real death after the forced end must not start it again
};

}  // namespace TavixStudios::Velkar::FTUX
