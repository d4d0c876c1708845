/*
 * Keeps a text in step with an amount held by a CurrencyUpdater. The updater's notices reach
 * RefreshCounter, which either writes the new amount at once or starts a routine that plays
 * effects and then counts. AnimateTo starts the same routines without asking the updater. Both
 * paths share m_PreviousAmount, which takes the target as soon as a count starts, and one routine
 * handle, so a new count has to stop the old one first. Initialize must run before the first
 * refresh from the updater.
 */
#include "game/meta/economy/counters/CurrencyCounter.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/counters/CurrencyUpdater.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/timeline/effects/TimelineSteeredParticles.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(CurrencyCounter, Component);
ENGINE_CLASS(SoftCurrencyCounter, CurrencyCounter);
ENGINE_CLASS(HardCurrencyCounter, CurrencyCounter);
ENGINE_CLASS(FuelCounter, CurrencyCounter);

void CurrencyCounter::Describe(Fields<CurrencyCounter>& fields) {
    // A prefab may leave out the optional references, so the code checks them before use.
    fields.Required("m_TextCounter", &CurrencyCounter::m_TextCounter);
    fields.Optional("m_StoreButton", &CurrencyCounter::m_StoreButton);
    fields.Optional("m_IconTransform", &CurrencyCounter::m_IconTransform);
    fields.Optional("m_ShowStoreButton", &CurrencyCounter::m_ShowStoreButton);
    fields.Optional("m_SteeredParticles", &CurrencyCounter::m_SteeredParticles);
    fields.Optional("m_SteeredParticlesSFX", &CurrencyCounter::m_SteeredParticlesSFX);
    fields.Optional("m_GiveAnimation", &CurrencyCounter::m_GiveAnimation);
    fields.Optional("m_SpendAnimation", &CurrencyCounter::m_SpendAnimation);
    fields.Required("m_CurrencyUpdater", &CurrencyCounter::m_CurrencyUpdater);
    fields.Optional("m_AnimateCounter", &CurrencyCounter::m_AnimateCounter);
    fields.Optional("m_AnimateSpending", &CurrencyCounter::m_AnimateSpending);
}

void CurrencyCounter::Initialize() {
    // A screen may have called this before Start does. The second call returns here, so the
    // callbacks are not added twice.
    if (std::exchange(m_IsInitialized, true)) return;

    if (m_StoreButton) {
        m_StoreButton->ButtonFiredResponse.Add(this, &CurrencyCounter::OnBuyButtonFired);
        m_StoreButton->GetGameObject()->SetActive(m_ShowStoreButton);
    }
    m_CurrencyUpdater->AddValueChanged(m_Currency, {this, &CurrencyCounter::RefreshCounter});
    // Taking the amount before the refresh makes the two equal, so a balance of 500 is written at
    // once and not counted up from 0.
    m_PreviousAmount = m_CurrencyUpdater->GetAmount(m_Currency);
    RefreshCounter();
}

void CurrencyCounter::OnDisable() {
    // A count may be part of the way through, so the text gets the updater's amount.
    // m_PreviousAmount stays as it was.
    if (m_CurrencyUpdater) ShowAmount(m_CurrencyUpdater->GetAmount(m_Currency));
}

void CurrencyCounter::OnDestroy() {
    // The pair of object and method must match the one that Initialize added. A counter that was
    // never initialized has nothing to remove.
    if (m_IsInitialized && m_CurrencyUpdater)
        m_CurrencyUpdater->RemoveValueChanged(m_Currency, {this, &CurrencyCounter::RefreshCounter});
    m_AnimationRoutine.Stop();
}

void CurrencyCounter::RefreshCounter(TavixStudios::VirtualCurrencies::IFunds* changed) {
    // One request drops one refresh, as the flag is cleared here. m_PreviousAmount keeps its old
    // value, so the next refresh still sees the whole change.
    if (std::exchange(m_RefreshIsDisabled, false)) return;

    const int amount = m_CurrencyUpdater->GetAmount(m_Currency);
    if (!ShouldAnimateTo(amount)) {
        // A running count whose target is already this amount is left to finish: during 100 to
        // 150, a second notice of 150 changes nothing. Otherwise the amount is written directly.
        if (amount != m_PreviousAmount || !m_AnimationRoutine.IsRunning()) ForceAmount(amount);
        return;
    }
    // Effects of an animation that has ended are left to finish.
    if (m_AnimationRoutine.IsRunning()) {
        StopEffects();
        m_AnimationRoutine.Stop();
    }
    // The direction and the start of the count both need the old amount, so m_PreviousAmount is
    // replaced last.
    AimParticles(amount - m_PreviousAmount);
    m_AnimationRoutine = StartRoutine(AnimateParticles(m_PreviousAmount, amount, true));
    m_PreviousAmount = amount;
}

bool CurrencyCounter::ShouldAnimateTo(int amount) const {
    // With no FlowManager there is no current view, and nothing is ignored.
    const bool isInSettings =
        !FlowManager::IsInstanceNull() &&
        std::ranges::find(VIEWS_THAT_IGNORE_ANIMATION, FlowManager::Instance()->CurrentViewKey()) !=
            VIEWS_THAT_IGNORE_ANIMATION.end();
    return !isInSettings && amount != m_PreviousAmount && m_AnimateCounter && GetGameObject()->IsActiveInHierarchy();
}

void CurrencyCounter::ForceAmount(int amount) {
    // A routine left running would overwrite the text on its next frame.
    m_AnimationRoutine.Stop();
    m_PreviousAmount = amount;
    ShowAmount(amount);
}

void CurrencyCounter::AnimateTo(int deltaAmount, bool animateParticles, bool steerParticles) {
    // Counts from the last target and not from the number on screen. If a count from 100 to 150 is
    // cut off at 120, a delta of 20 then runs from 150 to 170. AnimateCounter is not consulted, so
    // this works while ordinary refreshes are not animated.
    const int from = m_PreviousAmount;
    const int to = from + deltaAmount;
    if (!GetGameObject()->IsActiveInHierarchy()) return ForceAmount(to);

    m_AnimationRoutine.Stop();
    StopEffects();
    AimParticles(deltaAmount);
    m_AnimationRoutine = StartRoutine(animateParticles ? AnimateParticles(from, to, steerParticles) : Count(from, to));
    m_PreviousAmount = to;
}

void CurrencyCounter::StopEffects() {
    if (m_GiveAnimation) m_GiveAnimation->Stop();
    if (m_SpendAnimation) m_SpendAnimation->Stop();
    if (m_SteeredParticles) m_SteeredParticles->GetSteeredParticles()->Reset();
}

void CurrencyCounter::AimParticles(int deltaAmount) {
    // A gain flies from the animation position to the icon, and a loss flies the other way. Zero
    // has no direction and keeps the last aim.
    if (!m_SteeredParticles || deltaAmount == 0) return;
    m_SteeredParticles->SetSource(deltaAmount > 0 ? m_AnimationPosition : IconPosition());
    m_SteeredParticles->SetTarget(deltaAmount > 0 ? IconPosition() : m_AnimationPosition);
}

Routine CurrencyCounter::AnimateParticles(int previousAmount, int amount, bool steerParticles) {
    // The delay lets the effects run for half a second before the number moves. A decrease with
    // AnimateSpending off skips both and counts down straight away.
    if (previousAmount < amount) {
        if (m_GiveAnimation) m_GiveAnimation->Play();
        if (m_SteeredParticlesSFX) AudioManager::Instance()->PlaySFXClamped(m_SteeredParticlesSFX);
        co_await WaitForRealSeconds(INCREMENT_COUNTER_ANIMATION_DELAY);
    } else if (m_AnimateSpending) {
        if (m_SteeredParticles) m_SteeredParticles->Play(steerParticles);
        if (m_SpendAnimation) m_SpendAnimation->Play();
        co_await WaitForRealSeconds(INCREMENT_COUNTER_ANIMATION_DELAY);
    }
    co_await Count(previousAmount, amount);
}

Routine CurrencyCounter::Count(int previousAmount, int amount) {
    const auto showAt = [&](float time) {
        // Time can pass the end of the count, hence the clamp. Interpolating in double keeps large
        // amounts exact where a float would round them. From 100 to 200, 0.3 of 0.6 seconds gives
        // a ratio of 0.5 and shows 150.
        const float ratio = Mathf::Clamp01(time / INCREMENT_COUNTER_ANIMATION_TIME);
        ShowAmount(
            static_cast<int>(std::lerp(static_cast<double>(previousAmount), static_cast<double>(amount), ratio)));
    };
    // Unscaled time keeps the count at its normal pace when the game's time is slowed or stopped.
    for (float time = 0; time <= INCREMENT_COUNTER_ANIMATION_TIME + Time::UnscaledDeltaTime();) {
        showAt(time);
        co_await WaitForEndOfFrame();
        time += Time::UnscaledDeltaTime();
        showAt(time);
    }
    ShowAmount(amount);
    // Reached only when a count runs to its end. A count that is stopped, or an amount that is
    // forced, does not report here.
    OnIncrementDone(m_TextCounter);
}

void CurrencyCounter::ShowAmount(int amount) {
    if (m_TextCounter) m_TextCounter->SetText(FormatAmount(amount));
}

std::string CurrencyCounter::FormatAmount(int amount) const {
    return CurrencyFormatter::FormatAmount(amount);
}

void CurrencyCounter::SetAnimateSpending(bool animate) {
    m_AnimateSpending = animate;
    // Refreshes animate a loss only when AnimateCounter is on as well. Switching spending off
    // leaves that flag alone.
    if (animate) m_AnimateCounter = true;
}

float CurrencyCounter::IncrementAnimationTime() const {
    return m_SteeredParticles ? m_SteeredParticles->GetSteeredParticles()->GetParticleSystem()->Settings().lifetime.max
                              : 0.0f;
}

Vector3 CurrencyCounter::IconPosition() const {
    return (m_IconTransform ? m_IconTransform : GetTransform())->Position();
}

void CurrencyCounter::SetBuyButtonActive(bool active) {
    if (m_StoreButton) m_StoreButton->GetGameObject()->SetActive(active);
}

void FuelCounter::Describe(Fields<FuelCounter>& fields) {
    fields.Optional("m_MaxFuelText", &FuelCounter::m_MaxFuelText);
}

void FuelCounter::Start() {
    // The base call subscribes to the updater and shows the first amount, so it must run even when
    // there is no capacity text.
    CurrencyCounter::Start();
    if (!m_MaxFuelText) return;
    const int capacity =
        TavixStudios::Velkar::Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig.InventoryCapacity;
    m_MaxFuelText->SetText(std::to_string(std::clamp(capacity, 0, MAX_DISPLAY_VALUE)));
}

std::string FuelCounter::FormatAmount(int amount) const {
    // The limit itself already takes the short form: 98 goes through the formatter, while 99 and
    // 150 both read "+99".
    return amount < MAX_DISPLAY_VALUE ? CurrencyFormatter::FormatAmount(amount) : fmt::format("+{}", MAX_DISPLAY_VALUE);
}
