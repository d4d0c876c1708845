/*
 * Declares the pickups that pay currency: the base class pays, and each kind answers which
 * currency and how much. Two kinds are fixed, and the third settles on one when it is set up.
 */
#pragma once

#include "game/meta/economy/currency/Currencies.h"
#include "game/player/pickups/Pickup.h"

namespace TavixStudios::Velkar::Common {
class TavixAnimatorStarter;
}

class CurrencyPickup : public Pickup {
public:
    static constexpr int DEFAULT_GIVEN_AMOUNT = 1;

    virtual eCurrencies Currency() const = 0;
    // A kind that does not override this pays 1.
    virtual int GivenAmount() const { return DEFAULT_GIVEN_AMOUNT; }

protected:
    void OnPickedUp() override;
};

class SoftCurrencyPickup final : public CurrencyPickup {
public:
    eCurrencies Currency() const override { return eCurrencies::SOFT_CURRENCY; }
    int GivenAmount() const override;
    int StartingPoolSize() const override { return 50; }
};

class HardCurrencyPickup final : public CurrencyPickup {
public:
    eCurrencies Currency() const override { return eCurrencies::HARD_CURRENCY; }
    int GivenAmount() const override;
};

/// A gem when the run's ration has one due, and a coin otherwise.
class DynamicHardCurrencyPickup final : public CurrencyPickup {
public:
    static void Describe(Engine::Fields<DynamicHardCurrencyPickup>& fields);

    // Holds good only after InternalInit has chosen; until then the answer is soft currency.
    eCurrencies Currency() const override {
        return m_IsHardCurrency ? eCurrencies::HARD_CURRENCY : eCurrencies::SOFT_CURRENCY;
    }
    /// That of the kind that it has become.
    int GivenAmount() const override;

private:
    void Awake() override;
    void InternalInit() override;
    void OnPickedUp() override;

    // One set for each kind; InternalInit picks the animation and particles, OnPickedUp the sound.
    std::string m_SoftCurrencyAnimation;
    std::string m_HardCurrencyAnimation;
    Engine::Ref<Engine::ParticleSystem> m_SoftCurrencyParticles;
    Engine::Ref<Engine::ParticleSystem> m_HardCurrencyParticles;
    Engine::Ref<Engine::AudioClip> m_SoftCurrencySFX;
    Engine::Ref<Engine::AudioClip> m_HardCurrencySFX;
    Engine::Ref<TavixStudios::Velkar::Common::TavixAnimatorStarter> m_AnimatorStarter;
    // Changing this between set-up and collection would pay a currency that the pickup does not
    // look like.
    bool m_IsHardCurrency = false;
};
