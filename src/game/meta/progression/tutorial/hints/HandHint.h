#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class TavixSprite;

namespace TavixStudios::Velkar::Hints {

class HandHintAnimator;

/// The tutorial's hand. It keeps its pace in slow motion. Each `onDone` is called once the hand has faded out.
class HandHint final : public Engine::Component {
public:
    static constexpr float FADE_TIME = 0.15f;
    static constexpr std::string_view FADE_IGNORE_SPRITE = "cirle";  // the ripple, which its clips fade
    static constexpr Engine::Vector3 EMPHASIS_START_OFFSET{-100.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 EMPHASIS_END_OFFSET{-200.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 EMPHASIS_ROTATION{0.0f, 0.0f, 270.0f};  // degrees

    static void Describe(Engine::Fields<HandHint>& fields);

    // Those without a position act where the hand is.
    void PlaySwipe(Engine::Vector3 destination, float duration, Engine::Action<> onDone);
    void PlaySwipe(Engine::Vector3 origin, Engine::Vector3 destination, float duration, Engine::Action<> onDone);
    void PlaySinglePoint();
    void PlaySinglePoint(Engine::Vector3 position);
    /// With no duration it taps until it is cleared.
    void PlayLoopingPoint(float duration, Engine::Action<> onDone);
    void PlayLoopingPoint(Engine::Vector3 position, float duration, Engine::Action<> onDone);
    /// Points at the spot from its left, and shakes.
    void PlayEmphasis(float duration, Engine::Action<> onDone);
    void PlayEmphasis(Engine::Vector3 position, float duration, Engine::Action<> onDone);
    void ClearHint();
    void InitInGame();

private:
    void Start() override;
    void Update() override { m_Timer.Update(); }
    void OnDestroy() override;
    void OnTimerDone();

    void Begin(Engine::Vector3 origin, Engine::Vector3 destination, Engine::Action<> onDone);
    void Move(const Engine::Tween& movement, Engine::Action<> onArrived);
    void FadeIn(Engine::Action<> onDone);
    void FadeOut();
    void FadeTo(float alpha, Engine::Ease ease, Engine::Action<> onDone);
    void OnFadedIn();
    void OnFadedOut();
    void LiftFinger();
    void SetAlpha(float alpha);

    Engine::Ref<HandHintAnimator> m_HandAnimator;
    float m_DefaultAngle = 0.0f;

    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    float m_CurrentSpriteAlpha = 0.0f;
    Engine::Quaternion m_DefaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_Duration = 0.0f;  // of the swipe or shake under way
    Engine::Vector3 m_Origin;
    Engine::Vector3 m_Destination;
    Engine::Action<> m_OnFadeInDone;
    Engine::Action<> m_OnFadeOutDone;
    std::array<Engine::Vector3, 5> m_EmphasisPath{};
    Engine::Tween m_Fade;
    Engine::Tween m_Movement;
    VelkarTimer m_Timer;
};

}  // namespace TavixStudios::Velkar::Hints
