#pragma once

#include "debug/dashboard/DebugDashboard.h"

namespace Engine {
class Button;
class CanvasLabel;
class Toggle;
}  // namespace Engine
class CarProgression;

/// General cheats of a run: score, the tutorial, a clean slate and the car's speed.
class CheatDebugDashboard final : public SubDashboard {
public:
    CheatDebugDashboard() : SubDashboard(Updating{}) {}
    static void Describe(Engine::Fields<CheatDebugDashboard>& fields);

    static constexpr const char* CHARACTER_LOCK_SAVE_KEY = "{0}_IsLocked";

    void SetupUI() override;
    void ClearUI() override;

    /// Sends distance points with the amount as their factor.
    static void IncrementScore(int amount);
    void IncrementScoreToBoss();
    void SkipFTUX();
    /// Deletes every preference, the save file and the data folder, and quits.
    static void ClearAllPlayerData();
    void ChangeSpeed(float delta);
    void OnSpeedOverrideChanged(bool) {}

protected:
    void Update() override;

private:
    void Bind(bool bind);

    Engine::Ref<Engine::Button> m_IncrementScore1X;
    Engine::Ref<Engine::Button> m_IncrementScore10X;
    Engine::Ref<Engine::Button> m_IncrementScore1000X;
    Engine::Ref<Engine::Button> m_IncrementScoreToBoss;
    Engine::Ref<Engine::Button> m_SkipFTUX;
    Engine::Ref<Engine::Button> m_RevertFTUX;
    Engine::Ref<CarProgression> m_CarProgression;
    Engine::Ref<Engine::Toggle> m_SpeedTypeToggle;
    Engine::Ref<Engine::CanvasLabel> m_Speed;
    Engine::Ref<Engine::Button> m_GoFaster;
    Engine::Ref<Engine::Button> m_GoSlower;

    struct Binding {
        Engine::Ref<Engine::Button> button;
        Engine::Action<> handler;
    };
    std::vector<Binding> m_Bindings;
};
