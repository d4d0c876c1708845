#pragma once

#include "core/time/Timer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class CarContext;

/// Shows a borrowed hero turning from car to robot and back, over and over.
class CharacterPreview final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharacterPreview>& fields);

    /// The hero appears as soon as this is on screen and its context has been built.
    void SetCharacter(eCars character);
    void ToggleState();
    void ReturnCharacterPreview();

private:
    void Awake() override { m_StateTimer.m_OnDone.Add(this, &CharacterPreview::ToggleState); }
    void Update() override;
    void Borrow(eCars character);

    Engine::Ref<Engine::Transform> m_ContextAnchor;  // its scale follows the form
    Engine::Ref<Engine::Transform> m_ScalingAnchor;  // holds the context
    std::optional<eCars> m_Character;
    Engine::Ref<CarContext> m_CarContext;
    Timer m_StateTimer;
    Engine::Tween m_Scaling;
};
