#pragma once

#include <memory>

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
class TimelineDirector;
}  // namespace Engine
class BoundedText;
class InGameRenderTexture;
class ProgressBar;
class TavixSprite;
class TavixSpriteAtlasData;
class UIButton;

namespace TavixStudios::Velkar {
namespace Common {
class AdvertisementCallbacks;
}
namespace Timeline {
class TimelineFade;
}

class BaseMission;

/// The card of one slot: its mission, with a button that collects it, or else the time until the next.
class MissionPanel final : public Engine::Component {
public:
    static constexpr float END_DELAY = 0.0f;            // seconds added to each animation's length
    static constexpr float SKIP_TIMER_DURATION = 1.0f;  // seconds of the countdown shown after a skip
    static constexpr const char* SOFT_CURRENCY_SPRITE_NAME = "Coin";
    static constexpr const char* HARD_CURRENCY_SPRITE_NAME = "Icon_Gem";
    static constexpr const char* FUEL_SPRITE_NAME = "Vitrel";

    static void Describe(Engine::Fields<MissionPanel>& fields);

    /// Null for an empty slot.
    const std::shared_ptr<BaseMission>& GetMissionData() const { return m_Mission; }
    Engine::Ref<Engine::GameObject> MissionPanelVisuals() const { return m_MissionPanel; }
    Engine::Ref<UIButton> CompletionButton() const { return m_CompletionButton; }
    /// Does nothing while the card is changing.
    void Refresh();
    void CompleteMission();
    /// Skips the slot's wait for a watched advertisement.
    void SkipTimer();
    /// For the card's animations. Switching off also cancels the touches under way.
    void EnableTouches();
    void DisableTouches();

    /// After the reward has been paid.
    Engine::Event<> m_OnCompleteMission;

private:
    void Start() override { Initialize(); }
    void OnEnable() override { Initialize(); }
    void OnDestroy() override;
    void Initialize();
    void ShowSlot();
    void ShowIcon();
    void ShowNewMission();
    void ShowProgress();
    void OnNewMissionAvailable(int slot);
    void Update() override;
    void Hide();
    void Appear();
    void FinishAnimation();
    void OnDelayDone();
    bool IsSkipOffered() const;
    void OnSkipAdSuccess();
    void OnSkipAdFailure();
    void ShowSkipCountdown();
    void EndSkipCountdown();

    int m_MissionIndex = 0;
    Engine::Ref<TavixSpriteAtlasData> m_AtlasData;
    Engine::Ref<Engine::Transform> m_IconTransform;
    // Without an atlas, the quad shows the slot's icon from the run's icon sheet.
    Engine::Ref<Engine::MeshRenderer> m_IconMeshFilter;
    Engine::Ref<InGameRenderTexture> m_IconRenderer;
    Engine::Ref<Timeline::TimelineFade> m_Fade;  // follows the icon's layers
    Engine::Ref<Engine::GameObject> m_MissionPanel;
    Engine::Ref<BoundedText> m_Title;
    Engine::Ref<BoundedText> m_Description;
    Engine::Ref<BoundedText> m_RewardAmount;
    Engine::Ref<BoundedText> m_Progression;
    Engine::Ref<ProgressBar> m_ProgressBar;
    Engine::Ref<TavixSprite> m_CurrencySprite;
    Engine::Ref<UIButton> m_CompletionButton;
    Engine::Ref<Engine::GameObject> m_Checkmark;
    bool m_HideDescriptionOnComplete = false;
    Engine::Ref<Engine::GameObject> m_NormalFrame;
    Engine::Ref<Engine::GameObject> m_CompletedFrame;
    Engine::Ref<Engine::GameObject> m_TimerPanel;
    Engine::Ref<BoundedText> m_TimerTitle;
    Engine::Ref<UIButton> m_WatchAdButton;
    Engine::Ref<BoundedText> m_TimerAdTitle;  // its parent shows with the button
    Engine::Ref<Engine::TimelineDirector> m_AppearDirector;
    Engine::Ref<Engine::TimelineDirector> m_HideDirector;

    std::shared_ptr<BaseMission> m_Mission;
    bool m_IsAnimating = false;
    bool m_IsAppearing = false;  // the delay under way is the appear animation's, not the hide animation's
    float m_SkipTimerTime = 0.0f;
    VelkarTimer m_DelayTimer{1.0f};
    VelkarTimer m_SkipCountdownTimer{SKIP_TIMER_DURATION};
    bool m_IsSkipPending = false;  // earned, and not yet given to the slot
    std::unique_ptr<Common::AdvertisementCallbacks> m_AdvertisementCallbacks;
};

}  // namespace TavixStudios::Velkar
