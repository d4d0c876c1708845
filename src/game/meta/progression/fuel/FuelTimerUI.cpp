/*
 * Shows the time to the next unit of fuel and has the refill paid. While not paused, each update
 * lowers a local count of seconds, takes a new one from the refill observer when it runs out, and
 * then asks for the payment. Balance changes show or hide the object. Time spent paused or without
 * focus is measured by the clock and taken off in one step on return.
 */
#include "game/meta/progression/fuel/FuelTimerUI.h"

#include "core/animation/TavixAnimator.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "persistence/clock/ValidatedTime.h"

using namespace Engine;
using TavixStudios::Velkar::Configs::FuelDataManager;
using TavixStudios::Velkar::WorldWideEvents::EventManager;

ENGINE_CLASS(FuelTimerUI, Component);

namespace {

Ref<FuelRewardObserver> Refill() {
    return FuelDataManager::Instance()->FuelObserver();
}

}  // namespace

void FuelTimerUI::Describe(Fields<FuelTimerUI>& fields) {
    fields.Required("m_FuelTimerText", &FuelTimerUI::m_FuelTimerText);
    fields.Optional("m_TimerClock", &FuelTimerUI::m_TimerClock);
}

void FuelTimerUI::SetTimerSpeed() {
    m_Speed = Refill()->GetTimerSpeed();
}

void FuelTimerUI::Start() {
    m_IsActive = GetGameObject()->IsActiveSelf();
    // The refill must hear of a change before this display asks it for the time left.
    FuelDataManager::PrewarmFuelData();
    PlayerFunds::AddValueChanged<Fuel>({this, &FuelTimerUI::OnFuelChanged});
    StartOrStop();
}

void FuelTimerUI::OnEnable() {
    // Time has passed unseen, so the next update asks.
    m_CurrentTime = 0;
    m_IsPaused = false;
}

void FuelTimerUI::Update() {
    if (m_IsPaused) return;
    SetTimerSpeed();
    AdjustClock();
    UpdateText();
    // This comes last, since a payment that fills the tank hides this object through
    // OnFuelChanged.
    Refill()->UpdateFuelReward();
}

void FuelTimerUI::OnDestroy() {
    PlayerFunds::RemoveValueChanged<Fuel>({this, &FuelTimerUI::OnFuelChanged});
}

void FuelTimerUI::SetPaused(bool isPaused) {
    // Pause and loss of focus can both report one absence. The repeat is dropped, so the start
    // stays that of the first.
    if (isPaused == m_IsPaused) return;
    m_IsPaused = isPaused;
    const DateTime now = ValidatedTimeHelper::CurrentTime();
    if (isPaused) {
        m_PauseStartTime = now;
    } else {
        m_TotalPauseTime = Refill()->GetElapsedTimeInSeconds(m_PauseStartTime, now);
    }
}

void FuelTimerUI::OnFuelChanged(TavixStudios::VirtualCurrencies::IFunds* changed) {
    Refill()->OnFuelFundsChanged();
    StartOrStop();
}

void FuelTimerUI::StartOrStop() {
    const int capacity = FuelDataManager::Instance()->FuelConfig()->ActiveConfig.InventoryCapacity;
    const bool isRefilling = PlayerFunds::GetAmount<Fuel>() < capacity;
    if (isRefilling == m_IsActive) return;
    m_IsActive = isRefilling;
    GetGameObject()->SetActive(isRefilling);
    if (isRefilling) {
        // Set after the activation, because OnEnable puts the count back to 0.
        m_CurrentTime = Refill()->GetRemaingTimeToRewardInSeconds();
        SetTimerSpeed();
    } else {
        m_Speed = 1;
    }
}

void FuelTimerUI::AdjustClock() {
    if (!m_TimerClock) return;
    const char* animation =
        Refill()->IsFasterRefillActive() ? CLOCK_FASTER_ANIMATION_NAME : CLOCK_NORMAL_ANIMATION_NAME;
    // Update comes here each frame, so without this test the same clip would be started over and
    // over.
    if (m_TimerClock->IsPlaying() && m_TimerClock->CurrentAnimation() == animation) return;
    m_TimerClock->Play(animation, {.wrapMode = TavixStudios::TavixAnimations::WrapMode::Loop});
}

void FuelTimerUI::UpdateText() {
    // An absence takes the place of this frame's step, so it is not counted twice: 60 seconds away
    // at speed 1.5 take off 90.
    m_CurrentTime -= m_TotalPauseTime > 0 ? m_TotalPauseTime : Time::UnscaledDeltaTime() * m_Speed;
    m_TotalPauseTime = 0;
    if (m_CurrentTime <= 0) m_CurrentTime = Refill()->GetRemaingTimeToRewardInSeconds();
    m_FuelTimerText->SetText(EventManager::FormatTime(m_CurrentTime));
}
