#pragma once

#include "core/pausing/StoppableCoroutine.h"
#include "game/enemies/announcements/BossSequence.h"

class BoundedText;
class PauseController;
class TextOutline;
class UIButton;
namespace Engine {
class AudioClip;
}
namespace TavixStudios::Velkar::Timeline {
class TimelineColorLerp;
class TimelineFadeClamped;
}  // namespace TavixStudios::Velkar::Timeline

/// The villain speaks one line, on real time. There is one for the whole application, in the PersistentObjectManager.
class GravokDialoguePanel final : public BossSequence {
public:
    /// BOSS_PLUS_SFX has the announcer say the villain's name first.
    enum class eSFXSequenceType { NONE, SINGLE, BOSS_PLUS_SFX };

    static constexpr float TIMELINE_PAUSE_TIME = 2.5f;
    /// The text key of the villain's name.
    static constexpr const char* DROSK_NAME_GRAVOK = "DROSK_NAME_GRAVOK";
    static constexpr float Z_DEPTH_IN_MENUES = -100.0f;
    static constexpr float Z_DEPTH_IN_GAME = 10.0f;
    static constexpr float MAX_ALPHA_INGAME_OVERLAY = 0.3f;
    static constexpr float MAX_ALPHA_INMENU_OVERLAY = 0.85f;
    /// The announcer's line of a name, by that name without spaces.
    static constexpr std::string_view DROSK_SFX_FORMAT = "ZUMO_VOC_{0}";

    static void Describe(Engine::Fields<GravokDialoguePanel>& fields);

    /// Raised at the end of the next line, and then cleared.
    Engine::Event<>& OnSequenceCompleted() { return m_OnSequenceComplete; }

    /// Plays by itself. The run cannot be paused from this call until the line's end.
    void PlayGravokInGameTaunt(const std::string& localizedKey, float delay = 0.0f,
                               eSFXSequenceType sfxType = eSFXSequenceType::NONE, const std::string& sfx = {});
    /// Holds until the player taps.
    void PlayMenuTaunt(const std::string& localizedKey);
    /// Does nothing until the line is held.
    void UnPauseTimeline();
    /// While disabled, the background keeps its colours.
    void ToggleBackgroundColorLerp(bool disable);

    /// As a line starts.
    Engine::Event<> m_OnIntroSequenceStart;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnSequenceComplete() override;

    void Open(float depth, bool requiresTap);
    void PlaySequence(const std::string& localizedKey, bool isInGame, eSFXSequenceType sfxType, const std::string& sfx);
    void PlayDelayedSequence();
    Engine::Routine Speak(std::string name, eSFXSequenceType sfxType, std::string sfx);
    void BlockPausing();
    void ResumePausing();

    Engine::Ref<BoundedText> m_Text;
    Engine::Ref<TextOutline> m_TextOutline;
    Engine::Ref<BoundedText> m_DialogueText;
    Engine::Ref<TavixStudios::Velkar::Timeline::TimelineFadeClamped> m_FadingOverlay;
    Engine::Ref<Engine::AudioClip> m_GravokLaugh;
    Engine::Ref<UIButton> m_SkipButton;
    std::vector<Engine::Ref<TavixStudios::Velkar::Timeline::TimelineColorLerp>> m_BackgroundLerpingPanels;

    StoppableCoroutine m_SFXDelayCoroutine;
    VelkarTimer m_AudioDelayTimer{0.0f, false};
    VelkarTimer m_DelayPanelTimer{0.0f, false};
    // The line that m_DelayPanelTimer is waiting to play.
    std::string m_DelayedPanelKey;
    bool m_DelayedPanelIsInGameVal = false;
    eSFXSequenceType m_DelayPanelSFXSequenceType = eSFXSequenceType::NONE;
    std::string m_DelayedPanelSFX;
    Engine::Ref<PauseController> m_BlockedPauseController;
    bool m_IsPaused = false;
    bool m_RequireTapToComplete = false;
};
