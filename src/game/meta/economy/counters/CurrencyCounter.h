#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/currency/Currencies.h"

namespace TavixStudios::VirtualCurrencies {
class IFunds;
}

namespace Engine {
class AudioClip;
class TextRenderer;
class TimelineDirector;
}  // namespace Engine
class CurrencyUpdater;
namespace TavixStudios::Velkar::Timeline {
class TimelineSteeredParticles;
}
class UIButton;

/// Shows one currency's amount, and counts to a new one while particles fly between its icon and the change's source.
class CurrencyCounter : public Engine::Component {
public:
    static constexpr float INCREMENT_COUNTER_ANIMATION_TIME = 0.6f;
    static constexpr float INCREMENT_COUNTER_ANIMATION_DELAY = 0.5f;

    static void Describe(Engine::Fields<CurrencyCounter>& fields);

    /// Runs at the start, unless a screen needs the counter sooner.
    void Initialize();
    void RefreshCounter(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);
    /// Shows the amount at once, whatever the updater says.
    void ForceAmount(int amount);
    void AnimateTo(int deltaAmount, bool animateParticles, bool steerParticles);
    void DisableNextCounterRefresh() { m_RefreshIsDisabled = true; }

    bool AnimateCounter() const { return m_AnimateCounter; }
    void SetAnimateCounter(bool animate) { m_AnimateCounter = animate; }
    bool AnimateSpending() const { return m_AnimateSpending; }
    /// Switching it on switches AnimateCounter on too.
    void SetAnimateSpending(bool animate);
    /// Where the next change comes from or goes to, in the world.
    Engine::Vector3 AnimationPosition() const { return m_AnimationPosition; }
    void SetAnimationPosition(Engine::Vector3 position) { m_AnimationPosition = position; }
    /// The amount shown, or being counted to.
    int PreviousAmount() const { return m_PreviousAmount; }
    /// How long a particle flies.
    float IncrementAnimationTime() const;
    Engine::Vector3 IconPosition() const;

    void SetBuyButtonActive(bool active);
    /// Only a counter with a buy button keeps one.
    void RegisterToBuyButtonCallback(const Engine::Action<>& callback) {
        if (m_StoreButton) m_BuyButtonAction = callback;
    }
    void ClearBuyButtonCallback() { m_BuyButtonAction = nullptr; }

    /// Views during which changes are shown at once.
    std::vector<std::string> VIEWS_THAT_IGNORE_ANIMATION{"SETTINGS"};

protected:
    explicit CurrencyCounter(eCurrencies currency) : m_Currency(currency) {}

    void Start() override { Initialize(); }
    virtual std::string FormatAmount(int amount) const;
    /// When a count has reached its amount.
    virtual void OnIncrementDone(Engine::Ref<Engine::TextRenderer> counterText) {}

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnBuyButtonFired() { m_BuyButtonAction(); }
    bool ShouldAnimateTo(int amount) const;
    void ShowAmount(int amount);
    void StopEffects();
    void AimParticles(int deltaAmount);
    Engine::Routine AnimateParticles(int previousAmount, int amount, bool steerParticles);
    Engine::Routine Count(int previousAmount, int amount);

    eCurrencies m_Currency;
    Engine::Ref<Engine::TextRenderer> m_TextCounter;
    Engine::Ref<UIButton> m_StoreButton;
    Engine::Ref<Engine::Transform> m_IconTransform;
    bool m_ShowStoreButton = false;
    Engine::Ref<TavixStudios::Velkar::Timeline::TimelineSteeredParticles> m_SteeredParticles;
    Engine::Ref<Engine::AudioClip> m_SteeredParticlesSFX;
    Engine::Ref<Engine::TimelineDirector> m_GiveAnimation;
    Engine::Ref<Engine::TimelineDirector> m_SpendAnimation;
    Engine::Ref<CurrencyUpdater> m_CurrencyUpdater;

    bool m_AnimateCounter = true;
    bool m_AnimateSpending = false;
    bool m_RefreshIsDisabled = false;
    bool m_IsInitialized = false;
    int m_PreviousAmount = 0;
    Engine::Vector3 m_AnimationPosition{0};
    Engine::RoutineHandle m_AnimationRoutine;
    Engine::Action<> m_BuyButtonAction;
};

class SoftCurrencyCounter final : public CurrencyCounter {
public:
    SoftCurrencyCounter() : CurrencyCounter(SoftCurrency::Id) {}
};

class HardCurrencyCounter final : public CurrencyCounter {
public:
    HardCurrencyCounter() : CurrencyCounter(HardCurrency::Id) {}
};

/// Also shows the tank's capacity.
class FuelCounter final : public CurrencyCounter {
public:
    static constexpr int MAX_DISPLAY_VALUE = 99;

    static void Describe(Engine::Fields<FuelCounter>& fields);

    FuelCounter() : CurrencyCounter(Fuel::Id) {}

private:
    void Start() override;
    std::string FormatAmount(int amount) const override;

    Engine::Ref<Engine::TextRenderer> m_MaxFuelText;
};
