#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "ui/flow/navigation/SlidingStrip.h"

namespace TavixStudios::VirtualCurrencies {
class IFunds;
}

enum class eCurrencies;
class CurrencyCounter;
class FuelCounter;
class FuelTimerUI;
class HardCurrencyCounter;
class NotificationHint;
class SoftCurrencyCounter;
class UIAudioController;
class UIButton;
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

    bool IsNavBarVisible() const { return m_Bar.IsVisible(); }
    void SetIsNavBarVisible(bool isVisible) { m_Bar.SetIsVisible(isVisible); }
    bool IsCountersVisible() const { return m_Counters.IsVisible(); }
    void SetIsCountersVisible(bool isVisible) { m_Counters.SetIsVisible(isVisible); }
    bool PlayMenuMusicOnStart() const { return m_PlayMenuMusicOnStart; }
    void SetPlayMenuMusicOnStart(bool plays) { m_PlayMenuMusicOnStart = plays; }

    Engine::Ref<::UIAudioController> UIAudioController() const { return m_UIAudioController; }
    Engine::Ref<UIButton> MissionButton() const { return m_Missions; }
    Engine::Ref<UIButton> CharacterSelectButton() const { return m_CharacterSelect; }
    Engine::Ref<::FuelCounter> FuelCounter() const { return m_FuelCounter; }
    Engine::Ref<::SoftCurrencyCounter> SoftCurrencyCounter() const { return m_SoftCurrencyCounter; }
    Engine::Ref<::HardCurrencyCounter> HardCurrencyCounter() const { return m_HardCurrencyCounter; }
    Engine::Ref<CurrencyCounter> GetCounter(eCurrencies currency) const;
    Engine::Ref<::FuelTimerUI> FuelTimerUI() const { return m_FuelTimerUI; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowVisuals(Engine::Action<> onShown, bool showCurrencyCounter);
    void SetSceneDepth();
    void SelectButtonOf(Engine::Ref<View> view);
    void RefreshMissionsNotification();
    void RefreshBoostsNotification(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);

    Engine::Ref<UIButton> m_CharacterSelect;
    Engine::Ref<UIButton> m_LeaderBoard;
    Engine::Ref<UIButton> m_Store;
    Engine::Ref<UIButton> m_Missions;
    Engine::Ref<UIButton> m_Boosts;
    Engine::Ref<UIButton> m_Events;
    std::vector<Engine::Ref<UIButton>> m_Buttons;
    Engine::Ref<NotificationHint> m_MissionNotification;
    Engine::Ref<NotificationHint> m_BoostsNotification;
    Engine::Ref<::UIAudioController> m_UIAudioController;
    Engine::Ref<Engine::TimelineDirector> m_ShowNavBarAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideNavBarAnimation;
    Engine::Ref<Engine::TimelineDirector> m_ShowCurrencyCountersAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideCurrencyCountersAnimation;
    Engine::Ref<::FuelCounter> m_FuelCounter;
    Engine::Ref<::SoftCurrencyCounter> m_SoftCurrencyCounter;
    Engine::Ref<::HardCurrencyCounter> m_HardCurrencyCounter;
    Engine::Ref<::FuelTimerUI> m_FuelTimerUI;

    SlidingStrip m_Bar;
    SlidingStrip m_Counters;
    std::optional<Engine::Vector3> m_PreviousDepth;
    Engine::Ref<UIButton> m_CurrentSelectedButton;
    Engine::Action<> m_OnBoostUpgradeDone;
    bool m_PlayMenuMusicOnStart = true;
};
