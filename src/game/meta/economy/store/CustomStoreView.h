#pragma once

#include "engine/base/Event.h"
#include "ui/flow/screens/View.h"

class HardCurrencyStoreButton;
class ScrollData;
class ScrollItemController;

/// The store, where gems are exchanged for coins.
class CustomStoreView final : public View {
public:
    static constexpr std::string_view SECTION_SOFT_CURRENCY = "SECTION_SOFT_CURRENCY";
    static constexpr float MIN_SCROLL_SPEED = 1000;
    static constexpr float MAX_SCROLL_SPEED = 2500;
    static constexpr std::string_view SCROLL_TO_SECTION = "SCROLL_TO_SECTION";
    static constexpr std::string_view SHOW_CLOSE_BUTTON_PARAM = "SHOW_CLOSE_BUTTON";
    /// Opens the store at the smallest pack with that many coins.
    static constexpr std::string_view UPSELL_REQUIRED_SOFT_CURRENCY_KEY = "UPSELL_REQUIRED_SOFT_CURRENCY_KEY";

    static void Describe(Engine::Fields<CustomStoreView>& fields);

    static Engine::Event<>& OnStoreViewOpened();

    /// By the name of a header's or a pack's object. Centring stops one entry short of it.
    void ScrollToPack(std::string_view sectionToScrollTo, bool center);
    /// Back to hero select, as the device's back button does.
    void CloseStoreWindow();

private:
    void Start() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;
    void OnViewClosed() override;
    void OnDestroy() override;
    void HandleViewLoaded();
    void ScrollToPackWith(int requiredCoins);
    void RegisterCounterCallback();

    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<ScrollData> m_ScrollData;
    Engine::Ref<Engine::GameObject> m_CloseButton;
    std::vector<Engine::Ref<HardCurrencyStoreButton>> m_CurrencyButtons;
};
