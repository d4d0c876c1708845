#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"
#include "game/foundation/time/VelkarTimer.h"

class TavixSprite;

namespace TavixStudios::Velkar::Hints {

class HandHintAnimator;

/// The pointing hand of the lessons. It moves in real time, since the run is slowed while it shows. Positions are in
/// the world; a new hint replaces the one under way, and `onDone` runs when the hand has faded away.
class HandHint final : public Engine::Component {
public:
    static constexpr float FADE_TIME = 0.15f;

    static void Describe(Engine::Fields<HandHint>& fields);

    void PlaySwipe(Engine::Vector3 destination, float duration, Engine::Action<> onDone = nullptr);
    void PlaySwipe(Engine::Vector3 origin, Engine::Vector3 destination, float duration, Engine::Action<> onDone = nullptr);
    void PlaySinglePoint(Engine::Vector3 position);
    /// With a duration of 0 it taps until it is cleared.
    void PlayLoopingPoint(Engine::Vector3 position, float duration, Engine::Action<> onDone = nullptr);
    /// Jabs at the spot from its left.
    void PlayEmphasis(Engine::Vector3 position, float duration, Engine::Action<> onDone = nullptr);
    /// Nobody is told.
    void ClearHint();
    void InitInGame();

private:
    void Awake() override;
    void Update() override { m_Timer.Update(); }
    void Begin(Engine::Vector3 origin, Engine::Vector3 destination, Engine::Action<> onDone);
    void Move(Engine::Tween movement, Engine::Ease ease, Engine::Action<> onArrived);
    void Fade(float alpha, Engine::Ease ease, Engine::Action<> onFaded);
    void FadeIn(Engine::Action<> onFaded) { Fade(1.0f, Engine::Ease::InQuad, onFaded); }
    void FadeOut() { Fade(0.0f, Engine::Ease::OutQuad, {this, &HandHint::OnFadedOut}); }
    void OnFadedOut();
    void SetAlpha(float alpha);

    Engine::Ref<HandHintAnimator> m_HandAnimator;
    float m_DefaultAngle = 0;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    float m_CurrentSpriteAlpha = 0;
    Engine::Vector3 m_Destination{0.0f};
    Engine::Action<> m_OnFadeOutDone;
    Engine::Tween m_Fade;
    Engine::Tween m_Movement;
    VelkarTimer m_Timer;
};

}  // namespace TavixStudios::Velkar::Hints
