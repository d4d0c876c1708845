#pragma once

#include "core/time/Timer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class CarContext;
class CharacterContextLoader;

/// Shows a borrowed hero turning from car to robot and back, over and over.
class CharacterPreview final : public Engine::Component {
public:
    static constexpr float STATE_DELAY = 3.0f;  // each form is held this long after its transformation
    static constexpr float CAR_SCALE = 1.25f;
    static constexpr float ROBOT_SCALE = 0.9f;
    static constexpr float SCALE_TRANSFORMATION_TIME = 1.5f;

    static void Describe(Engine::Fields<CharacterPreview>& fields);

    /// A hero that has no context built shows nothing.
    void SetCharacter(eCars character);
    void ToggleState();
    /// A change of form has ended: the next one comes after a hold.
    void OnStateChanged();
    void ReturnCharacterPreview();

private:
    void Awake() override { m_StateTimer.m_OnDone.Add(this, &CharacterPreview::ToggleState); }
    void Update() override;
    Engine::Ref<CharacterContextLoader> Loader();

    Engine::Ref<Engine::Transform> m_ContextAnchor;  // its scale follows the form
    Engine::Ref<Engine::Transform> m_ScalingAnchor;  // holds the context
    Engine::Ref<CarContext> m_CarContext;
    Engine::Ref<CharacterContextLoader> m_Loader;  // found on first use
    Timer m_StateTimer;
    Engine::Tween m_Scaling;
};
