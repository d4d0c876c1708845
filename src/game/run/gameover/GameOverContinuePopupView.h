#pragma once

#include <memory>
#include <optional>

#include "core/random/Random.h"
#include "core/time/Timer.h"
#include "core/time/VelkarTimer.h"
#include "game/run/gameover/GameOverData.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class Renderer;
class TextMesh;
class TimelineDirector;
}  // namespace Engine
class BackupCharacterPanel;
class ScaleToAspectRatio;
namespace TavixStudios::Velkar {
class ContinueFTUXHandler;
}
class UIButton;
namespace TavixStudios::Velkar::Common {
class AdvertisementCallbacks;
}

/// Offers fresh heroes to carry a lost run on, against a countdown. The first time ever is free, and waits.
class GameOverContinuePopupView final : public View, public SeededRandom::ISeed {
public:
    static constexpr std::string_view GAME_OVER_CONTINUE_LOCATION = "GameOver_Continue";
    /// After this many failed advertisements the cards ask for gems.
    static constexpr int MAX_AD_FAIL_COUNT = 2;
    /// After so long an advertisement may be left by a button of its own; seconds, real time.
    static constexpr float AD_TIMER_DURATION = 5.0f;
    static constexpr std::string_view AD_LOCATION = "CALL_FOR_BACKUP";
    /// Whole seconds, then two digits of hundredths.
    static constexpr std::string_view TIME_FORMAT = "{0}:{1}";
    /// The fill's material shows the bar between these two x, in the world.
    static constexpr std::string_view CLIP_SHADER_KEY = "_ClipMinMax";

    static void Describe(Engine::Fields<GameOverContinuePopupView>& fields);

    /// Seconds and hundredths: "9:50".
    static std::string FormatTime(float seconds);

    int HardCurrencyCost() const;

    void OnViewLoaded(const Engine::Table& parameters) override;
    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override;

private:
    void Update() override;
    void OnViewOpened() override;
    void OnFocusLost() override;
    void OnFocusGain() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;
    void OnDestroy() override;

    std::vector<eCars> ChooseHeroes();
    void SetAvailablePortraits();
    void SetButtonsActive(bool isActive);
    void AdjustTimeoutAndVisual();
    Engine::Routine StartCountdown();
    void SkipTimerClicked();
    void ShowUpsellPanel();
    void MoveLayout(Engine::Vector3 offset);
    void FreeContinueClicked(eCars hero);
    void SpendHardCurrencyClicked(eCars hero);
    void CallForBackup(eCars hero);
    void WatchAdClicked(eCars hero);
    void OnAdSuccess();
    void OnAdFail();
    void EnableAntiBlockButton();
    void StopAntiBlock();
    void OnInternetChanged(bool isConnected);
    void ClearAdCallbacks();
    Engine::Routine Continue();
    Engine::Routine Close();

    Engine::Ref<UIButton> m_SkipTimerButton;
    Engine::Ref<Engine::GameObject> m_TimerParent;
    Engine::Ref<Engine::Transform> m_CountdownCursor;
    Engine::Ref<Engine::Transform> m_CountdownStart;
    Engine::Ref<Engine::Transform> m_CountdownEnd;
    Engine::Ref<Engine::Renderer> m_CountdownFill;  // its own material clips it
    Engine::Ref<Engine::TextMesh> m_CountdownText;
    Engine::Ref<Engine::TimelineDirector> m_IntroAnimation;
    Engine::Ref<Engine::TimelineDirector> m_OutroAnimation;
    Engine::Ref<Engine::TimelineDirector> m_TimerOutroAnimation;
    Engine::Ref<Engine::GameObject> m_HaveMoreValkinsText;
    Engine::Ref<Engine::GameObject> m_CallForBackupText;
    Engine::Ref<Engine::GameObject> m_UpsellPanel;  // when no hero can come
    Engine::Ref<ScaleToAspectRatio> m_Scaler;       // the root of the layout, fitted to the screen's shape
    std::vector<Engine::Ref<BackupCharacterPanel>> m_CharacterPanels;
    Engine::Ref<Engine::GameObject> m_FreeContinueText;
    Engine::Ref<Engine::GameObject> m_FreeContinueHint;
    Engine::Ref<TavixStudios::Velkar::ContinueFTUXHandler> m_ContinueFTUXHandler;
    Engine::Ref<Engine::Transform> m_FreePanel;  // the card that the forced continue points at
    Engine::Ref<Engine::GameObject> m_HardCurrencyCounter;
    Engine::Ref<Engine::GameObject> m_WatchAdText;
    Engine::Ref<UIButton> m_AntiBlockButton;  // gives the choice back when an advertisement never answers

    std::shared_ptr<GameOverData> m_InGameRunData;
    std::shared_ptr<SeededRandom::Random> m_Random;
    VelkarTimer m_TimeoutTimer{0.0f, false};
    /// Where the layout stands lower while the popup waits to show the upsell panel.
    Engine::Vector3 NO_AVAILABLE_BACKUP_PANEL_OFFSET{0.0f, -40.0f, 0.0f};
    bool m_ShowUpsellOnSkip = false;
    bool m_WaitingForOutroAnimation = false;
    bool m_UsedFreeContinue = false;
    bool m_IsFree = false;
    bool m_IsAdContinue = false;
    int m_AdFailCount = 0;
    std::optional<eCars> m_CurrentCharacter;  // waiting for its advertisement
    std::unique_ptr<TavixStudios::Velkar::Common::AdvertisementCallbacks> m_AdCallbacks;
    Timer m_AdTimer{AD_TIMER_DURATION, true};
};
