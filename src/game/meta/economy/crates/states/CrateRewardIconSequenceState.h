#pragma once

#include "game/meta/economy/crates/states/CrateRewardState.h"

namespace Engine {
class AudioClip;
}
class FreeCrateCurrencyRewardIcon;

/// A state that waits for a sequence of each reward icon, with a tally sound while any of them counts.
class CrateRewardIconSequenceState : public CrateRewardState {
public:
    /// Between the starts of two icons' reveals.
    static constexpr float SEQUENCE_DELAY = 0.5f;

    using Icon = Engine::Ref<FreeCrateCurrencyRewardIcon>;

    static void Describe(Engine::Fields<CrateRewardIconSequenceState>& fields);

    void LateUpdateState() override;
    void OnEnd() override;

protected:
    explicit CrateRewardIconSequenceState(eCrateRewardStateId id, std::string tallySoundKey = {})
        : CrateRewardState(id), m_TallySoundKey(std::move(tallySoundKey)) {}

    /// With their store buttons off: a crate is not left halfway.
    static void ShowCurrencyCounters(const Engine::Action<>& onShown = nullptr);

    void OnIconDone(Icon icon) { std::erase(m_AnimatingIcons, icon); }
    Engine::Routine WaitForIcons();

    std::vector<Icon> m_AnimatingIcons;

private:
    void OnDestroy() override;
    void SetTallyPlaying(bool isPlaying);

    Engine::Ref<Engine::AudioClip> m_NumbersTallyLoopSFX;
    Engine::Ref<Engine::AudioClip> m_NumbersTallyEndSFX;
    std::string m_TallySoundKey;
    bool m_IsTallyPlaying = false;
};
