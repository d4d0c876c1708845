#pragma once

#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/run/gameover/GameOverData.h"

class BoundedText;
class LocalizedText;
class UIButton;
namespace TavixStudios::Velkar::Common {
class AdvertisementCallbacks;
}

/// Offers to multiply the run's coins and gems for an advertisement, and pays them as it closes.
class GameOverRewardPopupView final : public BaseUpsellPopupView {
public:
    static constexpr float CLOSE_DELAY_TIME_SECONDS = 2.5f;
    static constexpr float COUNTER_BOUNCE_DELAY = 0.75f;
    static constexpr float COUNTER_BOUNCE_SINGLE_TIME_SECONDS = 0.8f;
    static constexpr float COUNTER_BOUNCE_TOTAL_TIME_SECONDS = 0.9f;

    static void Describe(Engine::Fields<GameOverRewardPopupView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

    /// The advertisement's two outcomes.
    void WatchedAdSuccess();
    void WatchedAdFailure();

private:
    void StartClosingSequence() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    void OnDestroy() override;

    void WatchAdPressed();
    void SetButtonsActive(bool isActive);
    void ShowAmounts();
    /// Once the popup is in front again, if the advertisement paid while it was not.
    void StartPendingDoubleRewards();
    Engine::Routine DoubleRewards();
    Engine::Routine GiveRewardAndClose();

    Engine::Ref<UIButton> m_WatchAdButton;
    Engine::Ref<UIButton> m_CloseButton;
    Engine::Ref<Engine::Transform> m_HardCurrencyIcon;
    Engine::Ref<BoundedText> m_CollectedHardCurrencyText;
    Engine::Ref<Engine::Transform> m_SoftCurrencyIcon;
    Engine::Ref<BoundedText> m_CollectedSoftCurrencyText;
    Engine::Ref<Engine::GameObject> m_YouGotTitle;
    Engine::Ref<LocalizedText> m_RewardTitle;

    std::shared_ptr<GameOverData> m_InGameRunData;
    std::unique_ptr<TavixStudios::Velkar::Common::AdvertisementCallbacks> m_AdCallbacks;
    bool m_HasPendingDoubleRewards = false;
};
