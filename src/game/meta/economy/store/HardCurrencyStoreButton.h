#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/meta/economy/currency/FundsCollection.h"

namespace Engine {
class AudioClip;
class TextRenderer;
}  // namespace Engine
class BoundedText;
class CustomStoreView;
struct CurrencyPack;
class CurrencyCounter;
class UIButton;

/// Sells the pack that is named like its object: coins for gems. Without such a pack it hides.
class HardCurrencyStoreButton final : public Engine::Component {
public:
    static constexpr const char* COIN_PACK_NAME = "COIN_PACK_NAME";  // a format of the pack's coins

    static void Describe(Engine::Fields<HardCurrencyStoreButton>& fields);

    /// Taken from the pack once, also when the list is sorted before the button has woken.
    int HardCurrencyPrice() const;
    const TavixStudios::VirtualCurrencies::FundsCollection& ProductValue() const;

    void CoinPurchaseAnimationStarted();
    void CoinPurchaseAnimationEnded();
    /// The bar's gem and coin counters show the balances again and count as usual.
    void ResetCounterAnimations();

private:
    void Awake() override;
    void OnDestroy() override;
    void Purchase();
    /// Finds its pack, the first time it is asked.
    void TakePack() const;
    Engine::Routine BuyAnimation();
    void EndBuyAnimation();

    Engine::Ref<CustomStoreView> m_StoreView;  // the store it sells in, when not given the one it sits in
    Engine::Ref<Engine::AudioClip> m_InsufficientFundsSFX;
    Engine::Ref<BoundedText> m_Title;
    Engine::Ref<UIButton> m_BuyButton;
    Engine::Ref<Engine::TextRenderer> m_PriceText;
    // What the pack holds of each currency; a display whose currency the pack lacks is hidden.
    Engine::Ref<Engine::Transform> m_FuelCounterParent;
    Engine::Ref<Engine::Transform> m_SoftCurrencyCounterParent;
    Engine::Ref<Engine::Transform> m_HardCurrencyCounterParent;
    Engine::Ref<Engine::TextRenderer> m_FuelCounter;
    Engine::Ref<Engine::TextRenderer> m_SoftCurrencyCounter;
    Engine::Ref<Engine::TextRenderer> m_HardCurrencyCounter;
    std::vector<Engine::Ref<HardCurrencyStoreButton>> m_OtherHardCurrencyStoreButtons;
    Engine::Ref<CurrencyCounter> m_NavBarSoftCurrencyCounter;
    Engine::Ref<CurrencyCounter> m_NavBarHardCurrencyCounter;
    mutable bool m_HasTakenPack = false;
    mutable bool m_HasPack = false;
    mutable int m_HardCurrencyPrice = 0;
    mutable TavixStudios::VirtualCurrencies::FundsCollection m_ProductValue;
    bool m_IsAnimating = false;
};
