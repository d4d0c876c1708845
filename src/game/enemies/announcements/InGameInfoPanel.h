#pragma once

#include <map>

#include "core/pausing/StoppableCoroutine.h"
#include "game/enemies/announcements/BossSequence.h"
#include "game/run/capture/InGameRenderTexture.h"

class BoundedText;
namespace TavixStudios::Velkar::VFX {
class ElectricityPath;
}
class ScoreEvent;
class Segment;
class TextOutline;
namespace Engine {
class AudioClip;
class MeshRenderer;
}  // namespace Engine
namespace TavixStudios::Velkar::Timeline {
class TimelineColorLerp;
}

/// The run's banner. It announces which boss waits, that boss's arrival and defeat, and the enemy's bases.
class InGameInfoPanel : public BossSequence {
public:
    enum class eAnimationStates { NONE, BASE_DESTROYED, BASE_DETECTED, BOSS_INTRO, BOSS_INCOMING };

    /// A boss's voice line, by its name without spaces.
    static constexpr std::string_view DROSK_SFX_FORMAT = "ZUMO_VOC_{0}";
    static constexpr std::string_view INCOMING_SFX_KEY = "ZUMO_VOC_Incoming";
    static constexpr std::string_view DEFEATED_SFX_KEY = "ZUMO_VOC_Defeated";
    static constexpr std::string_view DEFEAT_SFX_KEY = "ZUMO_VOC_Defeat";
    static constexpr std::string_view BASE_INCOMING_SFX = "ZUMO_VOC_BaseDetected";
    static constexpr std::string_view BASE_DESTROYED_SFX = "ZUMO_VOC_BaseDestroyed";
    static constexpr float MUSIC_DUCKING_VOLUME = 0.2f;
    static constexpr float BASE_DESTROYED_VOC_DELAY = 0.7f;
    static constexpr float ACTION_TIME_FRAME_DURATION = 5.0f;

    static void Describe(Engine::Fields<InGameInfoPanel>& fields);

    /// The boss's arrival or defeat. With `overrideText` the name stands alone.
    void BeginSequence(const std::string& bossName, const std::string& localizedKey,
                       Engine::Action<> onSequenceComplete, bool overrideText, bool bossDefeated);
    /// The boss's arrival, after a delay.
    void BeginSequence(const std::string& bossName, const std::string& localizedKey,
                       Engine::Action<> onSequenceComplete, float delay) override;
    /// The run's goal. It records no finish, and leaves m_OnSequenceEnd alone.
    void BeginIntroductionSequence(const std::string& bossName, const std::string& text,
                                   Engine::Action<> onSequenceComplete, float delay);
    void BeginBaseIncomingSequence();
    void BeginBaseDestroyedSequence();

    /// While disabled, the background keeps its colours.
    void ToggleBackgroundColorLerp(bool disable);
    eAnimationStates CurrentState() const { return m_CurrentState; }
    /// Whether a banner of that kind ended within that many seconds of game time.
    bool HasActionFiredRecently(eAnimationStates stateToCheck, float animationAcceptedWaitTime) const;

    void OnValidate() override;

    /// As a boss's arrival or defeat begins.
    Engine::Event<> m_OnIntroSequenceStart;
    /// At the end of the next boss or base banner; it is then cleared.
    Engine::Event<> m_OnSequenceEnd;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnSequenceComplete() override;

private:
    void CheckForBaseDestroyed(const ScoreEvent& scoreEvent);
    void OnSegmentSpawned(int length, Engine::Ref<Segment> segment, Engine::Ref<Engine::GameObject> root);
    void AfterBaseDelay(float delay, void (InGameInfoPanel::*begin)());

    void Open(eAnimationStates state, float endDelay);
    void PlayBossSequence(const std::string& bossName, const std::string& localizedKey, std::string_view voice,
                          Engine::Action<> onSequenceComplete, float delay);
    void PlayBaseSequence(const std::string& localizedKey);
    void OnSequenceDone();

    void ShowIcon(InGameRenderTexture::eIconType icon);
    void ShowText(const std::string& text);
    void ShowLocalizedText(const std::string& localizedKey, const std::string& argument);
    void Speak(float delay, std::string_view first, std::string_view second, bool secondNeedsFirst = true);
    Engine::Routine SpeakAfter(float delay, std::string first, std::string second, bool secondNeedsFirst);

    Engine::Ref<BoundedText> m_Text;
    Engine::Ref<TextOutline> m_TextOutline;
    Engine::Ref<TextOutline> m_BossOutline;
    Engine::Ref<Engine::MeshRenderer> m_RobotSprite;
    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityPath> m_ElecticityController;
    Engine::Ref<InGameRenderTexture> m_PortraitCapture;
    Engine::Ref<Engine::AudioClip> m_BaseDestroyedJingle;
    std::string m_BaseIncomingLocalizedKey;
    std::string m_BaseDestroyedLocalizedKey;
    std::vector<Engine::Ref<TavixStudios::Velkar::Timeline::TimelineColorLerp>> m_BackgroundLerpingPanels;
    float m_DelayBaseDestroyed = 2.0f;
    float m_DelayBaseIncoming = 1.5f;

    StoppableCoroutine m_SFXDelayCoroutine;
    VelkarTimer m_BasePanelDelayTimer;
    eAnimationStates m_CurrentState = eAnimationStates::NONE;
    std::map<eAnimationStates, float> m_TimeSinceActionFired;  // the game time of each kind's last finish
};
