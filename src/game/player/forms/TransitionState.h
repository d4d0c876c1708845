#pragma once

#include "game/player/forms/BaseCarState.h"

class HealthComponent;
class PauseController;

/// A form in which the hero cannot be hurt and the run cannot be paused. It moves on when its clip ends.
class TransitionState : public BaseCarState {
public:
    static void Describe(Engine::Fields<TransitionState>& fields);

    void OnBegin() override;
    void OnEnd() override;

protected:
    void Awake() override;
    WrapMode StateWrapMode() const override { return WrapMode::Default; }
    bool ShowLegs() const override { return true; }
    void AnimationEnded(const std::string& animationName) override;
    virtual void GoToEndState() { Forms().SetCurrentState(m_OnEndState); }

private:
    void BlockPausing();

    Engine::Ref<HealthComponent> m_HealthComponent;  // none in the menus
    eCarStates m_OnEndState = eCarStates::CAR_IDLE;
    Engine::Ref<PauseController> m_PauseController;
};

class CarToRobotState final : public TransitionState {
    std::string AnimationName() const override { return ClipName("_Transform_CartoBot"); }
    float CorrespondingCarSpeedForAnimation() const override;
};

class RobotToCarState final : public TransitionState {
public:
    void OnBegin() override;

private:
    std::string AnimationName() const override { return ClipName("_Transform_BottoCar"); }
    float CorrespondingCarSpeedForAnimation() const override;
};

/// Lasts until another form is asked for.
class DialogueState final : public TransitionState {};
