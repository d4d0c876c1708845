#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/AppStatic.h"
#include "game/meta/economy/heroselect/MenuSounds.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class Material;
}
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
    struct ErrorOnAdFailTag;
    struct LaunchAdTag;

public:
    static constexpr const char* KEY_MISSIONS = "MISSIONS";
    /// The menu sounds that the screen loads when it opens.
    static constexpr std::array AUDIO_RESOURCES_REQUIRED{
        eMenuSound::CARROUSEL_SNAP,    eMenuSound::CHARACTER_UNLOCK, eMenuSound::TAB_TAP,
        eMenuSound::STAT_UPGRADE,      eMenuSound::EVOLVE,           eMenuSound::EVOLVE_VOC,
        eMenuSound::INSUFFICIENT_FUEL, eMenuSound::STORE_NOT_ENOUGH, eMenuSound::FUEL_TO_METER};

    static void Describe(Engine::Fields<CharacterSelectView>& fields);

    /// Set by a view that starts a rewarded advertisement, and cleared by the first that reports its failure.
    static inline Engine::AppStatic<bool, ErrorOnAdFailTag> ShouldShowErrorOnAdFail{true};
    /// Shows the failure message when the flag is set, and clears it, so that one failure is told once.
    static void ReportAdFailure();

    /// The only way into a run from here.
    void OnPlayButtonClicked();

    void OnViewLoaded(const Engine::Table& parameters) override;

protected:
    Engine::Ref<NavBarUI> NavBar();

private:
    void OnDestroy() override;
    void OnViewOpened() override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    void OnFocusGain() override;
    void OnFocusLost() override;
    void StartFocusGainingSequence() override;
    void StartFocusLosingSequence() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;

    void SetMenusActive(bool isActive);
    void OnNavigateRightPressed() { Navigate(1); }
    void OnNavigateLeftPressed() { Navigate(-1); }
    void Navigate(int direction);
    void OnCharacterClicked();
    void OnSettingsButtonFired();
    void OnLaunch();
    static void ShowHubButton();
    void RunOpeningSequence();
    bool ShowOpeningOffer() const;
    /// Between screens, at the few places the configuration allows one.
    void ShowInterstitial(bool hasCompletedLoop) const;
    void WatchedAdSuccess() {}
    void WatchedAdFailure();
    void OnCharacterOfferAccepted();
    /// Full strength again once an owned hero comes into focus.
    void UndimPlayControl();

    /// The launch interstitial is considered once in the application's life, not once per screen.
    static inline Engine::AppStatic<bool, LaunchAdTag> m_HasShownLaunchAd{false};

    Engine::Ref<TavixStudios::Velkar::FTUXUIButton> m_PlayButton;
    Engine::Ref<UIButton> m_SettingsButton;
    Engine::Ref<UIButton> m_CharacterPlayButton;
    Engine::Ref<UIButton> m_NavigateRight;
    Engine::Ref<UIButton> m_NavigateLeft;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<StatDisplay> m_StatDisplay;
    Engine::Ref<TavixStudios::Velkar::CharacterSelectFTUXHandler> m_FTUXHandler;
    Engine::Ref<NavBarUI> m_NavBar;
    bool m_ShowedRateThisApp = false;                                                 // on this screen's instance
    std::vector<std::pair<Engine::Ref<Engine::Material>, float>> m_DimmedPlayButton;  // with the alpha each had
    std::unique_ptr<TavixStudios::Velkar::Common::AdvertisementCallbacks> m_AdvertisementCallbacks;
};
