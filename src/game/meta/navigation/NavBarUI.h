#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class TimelineDirector;
}
namespace TavixStudios::VirtualCurrencies {
class IFunds;
}
namespace TavixStudios::Velkar {
class FTUXUIButton;
}

enum class eCurrencies;
class CurrencyCounter;
class FuelCounter;
class FuelTimerUI;
class HardCurrencyCounter;
class NotificationHint;
class SoftCurrencyCounter;
class UIAudioController;
class View;

/// The menus' shared frame: the tabs along the bottom and the currency counters along the top. Screens reach it through
/// PersistentObjectManager, and show or hide either part as they open and close.
class NavBarUI final : public Engine::Component {
public:
    static constexpr float SCENE_DEPTH_OFFSET = -50.0f;

    static void Describe(Engine::Fields<NavBarUI>& fields);

    /// Takes effect in the next frame, so that a Hide in this one wins; `onShown` then never runs.
    void Show(Engine::Action<> onShown = nullptr, bool showCurrencyCounter = true, bool immediate = false);
    /// Leaves the counters as they are.
    void Hide(bool immediate = false, Engine::Action<> onHidden = nullptr);
    void ShowCurrencyCounters(Engine::Action<> onShown = nullptr, bool storeButtonsActive = true);
    void HideCurrencyCounters(bool immediate = false, Engine::Action<> onHidden = nullptr);
    /// Undoes the last show or hide of each part, and the last change of depth.
    void ResetToPreviousState();

    void SetStoreButtonsActive(bool active);
    void SetButtonsActive(bool isActive);
    /// Marks the current view's tab, and brings the badges up to date.
    void UpdateButtonStates();
    void ShowMissionNotifications() { RefreshMissionsNotification(); }
    void HideMissionNotifications(bool immediate);
    /// For an upgrade's animation to call at its end: runs, once, what waits for it.
    void OnBoostUpgradeAnimationDone() { std::exchange(m_OnBoostUpgradeDone, nullptr)(); }

    bool IsNavBarVisible() const { return m_IsNavBarVisible; }
    void SetIsNavBarVisible(bool isVisible) { m_IsNavBarVisible = isVisible; }
    bool IsCountersVisible() const { return m_IsCountersVisible; }
    void SetIsCountersVisible(bool isVisible) { m_IsCountersVisible = isVisible; }
    bool PlayMenuMusicOnStart() const { return m_PlayMenuMusicOnStart; }
    void SetPlayMenuMusicOnStart(bool plays) { m_PlayMenuMusicOnStart = plays; }

    Engine::Ref<::UIAudioController> UIAudioController() const { return m_UIAudioController; }
    Engine::Ref<TavixStudios::Velkar::FTUXUIButton> MissionButton() const { return m_Missions; }
    Engine::Ref<TavixStudios::Velkar::FTUXUIButton> CharacterSelectButton() const { return m_CharacterSelect; }
    Engine::Ref<::FuelCounter> FuelCounter() const { return m_FuelCounter; }
    Engine::Ref<::SoftCurrencyCounter> SoftCurrencyCounter() const { return m_SoftCurrencyCounter; }
    Engine::Ref<::HardCurrencyCounter> HardCurrencyCounter() const { return m_HardCurrencyCounter; }
    Engine::Ref<CurrencyCounter> GetCounter(eCurrencies currency) const;
    Engine::Ref<::FuelTimerUI> FuelTimerUI() const { return m_FuelTimerUI; }

private:
    using Button = Engine::Ref<TavixStudios::Velkar::FTUXUIButton>;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Each callback runs once: when its timeline ends, or earlier when the opposite slide begins.
    void SetCallback(Engine::Event<>& memberCallback, const Engine::Action<>& newCallback, VelkarTimer& timer,
                     const Engine::TimelineDirector& animation);
    static void DoCallback(Engine::Event<>& callback);
    void SetSceneDepth();
    void ShowVisuals(Engine::Action<> shownCallback, bool showCurrencyCounter);
    void SelectButtonOf(Engine::Ref<View> view);
    void RefreshMissionsNotification();
    void RefreshBoostsNotification();
    int GetMissionNotificationCount() const;
    void OnFundsChanged(TavixStudios::VirtualCurrencies::IFunds* fund);
    void OnNavBarTimerDone();
    void OnCurrencyCounterTimerDone();
    void RegisterFundsCallbacks();
    void UnregisterFundsCallbacks();
    void InitializeTelemetryCalls();
    void ClearTelemetryCalls();

    Button m_CharacterSelect;
    Button m_LeaderBoard;
    Button m_Store;
    Button m_Missions;
    Button m_Boosts;
    Button m_Events;
    Engine::Ref<NotificationHint> m_MissionNotification;
    Engine::Ref<NotificationHint> m_BoostsNotification;
    std::vector<Button> m_Buttons;
    Engine::Ref<::UIAudioController> m_UIAudioController;
    Engine::Ref<Engine::TimelineDirector> m_ShowNavBarAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideNavBarAnimation;
    Engine::Ref<Engine::TimelineDirector> m_ShowCurrencyCountersAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideCurrencyCountersAnimation;
    Engine::Ref<::FuelCounter> m_FuelCounter;
    Engine::Ref<::SoftCurrencyCounter> m_SoftCurrencyCounter;
    Engine::Ref<::HardCurrencyCounter> m_HardCurrencyCounter;
    Engine::Ref<::FuelTimerUI> m_FuelTimerUI;

    Engine::Action<> m_OnBoostUpgradeDone;
    Engine::Event<> m_NavBarShown;
    Engine::Event<> m_NavBarHidden;
    VelkarTimer m_NavBarCallbackTimer{0.0f, false};
    Engine::Event<> m_CurrencyCounterShown;
    Engine::Event<> m_CurrencyCounterHidden;
    VelkarTimer m_CurrencyCounterCallbackTimer{0.0f, false};
    std::optional<Engine::Vector3> m_PreviousDepth;
    bool m_PreviousNavBarVisibility = true;
    bool m_PreviousCountersVisibility = true;
    Button m_CurrentSelectedButton;
    bool m_IsNavBarVisible = false;
    bool m_IsCountersVisible = false;
    bool m_PlayMenuMusicOnStart = false;
    // Whether each strip has slid in since it was last sent away.
    bool m_HasNavBarSlidIn = false;
    bool m_HasCountersSlidIn = false;
};
