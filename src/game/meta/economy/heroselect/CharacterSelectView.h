#pragma once

#include <memory>

#include "ui/flow/screens/View.h"

class NavBarUI;
class ScrollItemController;
class StatDisplay;
class UIButton;
namespace TavixStudios::Velkar {
class CharacterSelectFTUXHandler;
class FTUXUIButton;
namespace Common {
class AdvertisementCallbacks;
}
}  // namespace TavixStudios::Velkar

/// The main menu between runs: the heroes' carousel, the way into a run, and the place where offers are made.
class CharacterSelectView final : public View {
public:
    static constexpr const char* KEY_MISSIONS = "MISSIONS";

    static void Describe(Engine::Fields<CharacterSelectView>& fields);

    /// Set by a view that starts a rewarded advertisement, and cleared by the first that reports its failure.
    static bool& ShouldShowErrorOnAdFail();
    /// Shows the failure message when the flag is set, and clears it, so that one failure is told once.
    static void ReportAdFailure();

    /// The only way into a run from here.
    void OnPlayButtonClicked();

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    void OnViewOpened() override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    void OnFocusGain() override;
    void OnFocusLost() override;
    void StartFocusLosingSequence() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;

    Engine::Ref<NavBarUI> NavBar();
    void SetMenusActive(bool isActive);
    void Navigate(int direction);
    void OnLaunch();
    void OnAdvertisementsReady();
    static void ShowHubButton();
    void RunOpeningSequence();
    bool ShowOpeningOffer() const;
    /// Between screens, at the few places the configuration allows one.
    void ShowInterstitial(bool hasCompletedLoop) const;
    void WatchedAdFailure();
    void OnCharacterOfferAccepted();

    Engine::Ref<TavixStudios::Velkar::FTUXUIButton> m_PlayButton;
    Engine::Ref<UIButton> m_SettingsButton;
    Engine::Ref<UIButton> m_NavigateRight;
    Engine::Ref<UIButton> m_NavigateLeft;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<StatDisplay> m_StatDisplay;
    Engine::Ref<TavixStudios::Velkar::CharacterSelectFTUXHandler> m_FTUXHandler;
    Engine::Ref<NavBarUI> m_NavBar;
    bool m_ShowedRateThisApp = false;  // on this screen's instance
    std::unique_ptr<TavixStudios::Velkar::Common::AdvertisementCallbacks> m_AdCallbacks;
};
