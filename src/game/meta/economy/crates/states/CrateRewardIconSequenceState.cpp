/*
 * Gives icon states a shared list of animating icons, a routine that waits for the list to empty
 * and a looping sound that plays while an icon counts. A derived state fills m_AnimatingIcons and
 * has each icon removed through OnIconDone. LateUpdateState derives the sound from the same list,
 * and OnEnd clears the list and stops the sound.
 */
#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"

#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardIconSequenceState, CrateRewardState);

void CrateRewardIconSequenceState::Describe(Fields<CrateRewardIconSequenceState>& fields) {
    fields.Optional("m_NumbersTallyLoopSFX", &CrateRewardIconSequenceState::m_NumbersTallyLoopSFX);
    fields.Optional("m_NumbersTallyEndSFX", &CrateRewardIconSequenceState::m_NumbersTallyEndSFX);
}

void CrateRewardIconSequenceState::ShowCurrencyCounters(const Action<>& onShown) {
    PersistentObjectManager::Instance()->PersistentNavBarUI()->ShowCurrencyCounters(onShown, false);
}

Routine CrateRewardIconSequenceState::WaitForIcons() {
    while (!m_AnimatingIcons.empty()) co_await WaitForNextFrame();
}

void CrateRewardIconSequenceState::LateUpdateState() {
    // Both clips are optional, but the tally sounds only when both are set.
    if (!m_NumbersTallyLoopSFX || !m_NumbersTallyEndSFX) return;
    SetTallyPlaying(std::ranges::any_of(m_AnimatingIcons, [](Icon icon) { return icon->IsIncrementing(); }));
}

void CrateRewardIconSequenceState::OnEnd() {
    m_AnimatingIcons.clear();
    SetTallyPlaying(false);
    CrateRewardState::OnEnd();
}

void CrateRewardIconSequenceState::OnDestroy() {
    // At shutdown the audio manager may be gone before this state.
    if (!AudioManager::IsInstanceNull()) SetTallyPlaying(false);
    CrateRewardState::OnDestroy();
}

void CrateRewardIconSequenceState::SetTallyPlaying(bool isPlaying) {
    // Stores the new value and compares the old one, so that updates reach the audio manager only
    // on a change: false, true, true, false gives one start and one stop.
    if (std::exchange(m_IsTallyPlaying, isPlaying) == isPlaying) return;

    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!isPlaying) return audio->StopLoopingSFX(m_TallySoundKey, false);
    if (audio->IsLoopingSFXPlaying(m_TallySoundKey)) audio->RemoveLoopingSFX(m_TallySoundKey);  // its end still rings
    audio->PlayLoopingSFX(m_TallySoundKey, AudioManager::ClipRef(), m_NumbersTallyLoopSFX, m_NumbersTallyEndSFX, 1.0f,
                          false);
}
