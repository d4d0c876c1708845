#pragma once

#include <array>

#include "game/foundation/entities/GameEntityCollidable.h"

class BarrierWall;
class TavixSprite;
namespace Engine {
class MeshRenderer;
}

/// Opens its linked walls once the hero has stood on it for long enough.
class PressurePlate final : public GameEntityCollidable {
public:
    enum class PlateState { STOPPED, STARTED, DECAYING, FINISHED };

    /// The fill bar's shader: how much of it is filled, and how far it has faded.
    static constexpr std::string_view PRESSURE_PLATE_BAR_ALPHA_KEY = "_AlphaCutoff";
    static constexpr std::string_view PRESSURE_PLATE_BAR_FADE_KEY = "_FadeRatio";
    static constexpr float PRESSURE_PLATE_FADE_INITIAL = 0.025f;
    /// The plate's looks while the hero stands on it, and after the hero has left it.
    static constexpr const char* PRESSURE_PLATE_PRESSED = "PressurePlate_OFF";
    static constexpr const char* PRESSURE_PLATE_UNPRESSED = "PressurePlate_ON";
    static constexpr std::string_view LINKED_ACTIVATEABLE_KEY = "LINKED_ACTIVATE{0}";
    /// The first link keys, made once.
    static constexpr int LINKED_ACTIVATEABLE_NUM_KEYS = 4;
    static constexpr std::array<std::string_view, LINKED_ACTIVATEABLE_NUM_KEYS> LINKED_ACTIVATEABLE_KEYS{
        "LINKED_ACTIVATE0", "LINKED_ACTIVATE1", "LINKED_ACTIVATE2", "LINKED_ACTIVATE3"};
    static constexpr std::string_view TIMER_HOLD_SECONDS = "TIMER_HOLD_SECONDS";
    static constexpr std::string_view PROGRESS_DECAY_ACTIVE = "PROGRESS_DECAY_ACTIVE";
    static constexpr std::string_view PROGRESS_DECAY_RATE = "PROGRESS_DECAY_RATE";

    static void Describe(Engine::Fields<PressurePlate>& fields);

    PressurePlate() { EntityType = eEntityType::Trigger; }

    eColliderType ColliderType() const override { return eColliderType::TRIGGER; }
    std::string_view LinkKeyFormat() const override { return LINKED_ACTIVATEABLE_KEY; }

    void OnDependenciesSpawned(const Entities& entities) override;
    void DoTriggerEnter(ICollisionHandler& other) override;
    void DoTriggerStay(ICollisionHandler& other) override;
    void DoTriggerExit(ICollisionHandler& other) override;
    /// Opens every linked wall, in link order.
    void Activate();

private:
    void InternalInit() override;
    void Update() override;
    float Progress() const { return m_TimeToHold > 0.0f ? m_TimeHeld / m_TimeToHold : 1.0f; }
    void AddTimeHeld(float seconds);
    void ShowBar(float fill, float fade);

    Engine::Ref<Engine::GameObject> m_BarFillVisual;
    Engine::Ref<Engine::MeshRenderer> m_BarFillRenderer;
    Engine::Ref<TavixSprite> m_PressurePlateSprite;
    float m_TimeToHold = 1.5f;
    bool m_HasProgressDecay = false;
    float m_ProgressDecayRate = 1.0f;  // seconds of holding lost in each second off the plate
    Engine::Ref<Engine::AudioClip> m_ActivatingSFX;

    std::vector<Engine::Ref<BarrierWall>> m_ToActivate;
    PlateState m_State = PlateState::STOPPED;
    float m_TimeHeld = 0.0f;
};
