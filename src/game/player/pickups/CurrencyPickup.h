#pragma once

#include "game/meta/economy/currency/Currencies.h"
#include "game/player/pickups/Pickup.h"

class CurrencyPickup : public Pickup {
public:
    virtual eCurrencies Currency() const = 0;
    int GivenAmount() const;

protected:
    void OnPickedUp() override;
};

class SoftCurrencyPickup final : public CurrencyPickup {
public:
    eCurrencies Currency() const override { return eCurrencies::SOFT_CURRENCY; }
    int StartingPoolSize() const override { return 50; }
};

class HardCurrencyPickup final : public CurrencyPickup {
public:
    eCurrencies Currency() const override { return eCurrencies::HARD_CURRENCY; }
};

/// A gem when the run's ration has one due, and a coin otherwise.
class DynamicHardCurrencyPickup final : public CurrencyPickup {
public:
    static void Describe(Engine::Fields<DynamicHardCurrencyPickup>& fields);

    eCurrencies Currency() const override {
        return m_IsHardCurrency ? eCurrencies::HARD_CURRENCY : eCurrencies::SOFT_CURRENCY;
    }

private:
    void InternalInit() override;
    void OnPickedUp() override;

    std::string m_SoftCurrencyAnimation;
    std::string m_HardCurrencyAnimation;
    Engine::Ref<Engine::ParticleSystem> m_SoftCurrencyParticles;
    Engine::Ref<Engine::ParticleSystem> m_HardCurrencyParticles;
    Engine::Ref<Engine::AudioClip> m_SoftCurrencySFX;
    Engine::Ref<Engine::AudioClip> m_HardCurrencySFX;
    bool m_IsHardCurrency = false;
};
