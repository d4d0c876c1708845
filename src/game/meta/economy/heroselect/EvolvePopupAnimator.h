/*
 * Runs a popup's timelines and tells the caller through a callback when the current one ends.
 * Describe exposes the progress ratio by name along with the director and the sequences, and the
 * private state carries that progress from one frame to the next.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class PulseAlpha;
class ScrollItemFade;

/// Plays a popup's open, close and evolve sequences. Each must take m_AnimationRatio from below 1 to 1.
class EvolvePopupAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EvolvePopupAnimator>& fields);

    void OpenPopup(const Engine::Action<>& onDone = nullptr);
    // The pulses stop at once, but the fades come back only when the sequence has ended.
    void ClosePopup(const Engine::Action<>& onDone);
    /// Leaves the carousel's fades off, for the evolve sequence to bring back.
    void ClosePopupForEvolve(const Engine::Action<>& onDone);
    // Already false while the callbacks run, since Finish clears it first.
    bool IsAnimating() const { return m_IsAnimating; }

    void EnablePulses() { SetPulsesEnabled(true); }
    void DisablePulses() { SetPulsesEnabled(false); }
    void EnableFades() { SetFadesEnabled(true); }
    void DisableFades() { SetFadesEnabled(false); }

    void OnValidate() override;

private:
    void Update() override;
    void Play(Engine::Ref<Engine::TimelineAsset> sequence, const Engine::Action<>& ownStep,
              const Engine::Action<>& onDone);
    void Finish();
    void SetPulsesEnabled(bool isEnabled);
    void SetFadesEnabled(bool isEnabled);

    Engine::Ref<Engine::TimelineDirector> m_Director;
    Engine::Ref<Engine::TimelineAsset> m_OpenSequence;
    Engine::Ref<Engine::TimelineAsset> m_CloseSequence;
    Engine::Ref<Engine::TimelineAsset> m_EvolveSequence;
    std::vector<Engine::Ref<ScrollItemFade>> m_ScrollItemFades;
    std::vector<Engine::Ref<PulseAlpha>> m_Pulses;
    float m_AnimationRatio = 0;
    // The ratio as the last Update left it, which tells arriving at 1 from standing there.
    float m_PreviousAnimationRatio = 0;
    bool m_IsAnimating = false;
    // Belongs to one sequence at a time: the class's own step first, then the caller's.
    Engine::Event<> m_OnAnimationDone;
};
