#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/enemies/ladder/BossData.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
namespace TavixStudios::Velkar::Timeline {
class TimelineColorLerp;
}
class BoundedText;
class MultiColorRampInitilizer;
class TavixSprite;
class TextOutline;

namespace TavixStudios::Velkar::BossLeaderboard {

/// One boss of the list. Each look, and each change of look, is a timeline. They share their colour tracks, whose two
/// colours are set before each is played.
class BossLeaderboardPanel final : public Engine::Component {
public:
    using eBossState = BossData::eBossState;

    static constexpr std::string_view PORTRAIT_SPRITE_FORMAT = "{0}_Portrait";  // {0} is the boss's name
    static constexpr const char* OPENED_CRATE_SPRITE_A = "Leaderboard_CrateA_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_B = "Leaderboard_CrateB_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_C = "Leaderboard_CrateC_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_LOGO = "Leaderboard_CrateLogo_Opened";

    struct ColorLerpInfo {
        static void Describe(Engine::Fields<ColorLerpInfo>& fields);

        void SetLerp(Engine::Color start, Engine::Color end) const;

        Engine::Ref<Timeline::TimelineColorLerp> ColorLerp;
        Engine::Color InactiveColor;
        Engine::Color ActiveColor;
        Engine::Color DefeatedColor;
    };

    static void Describe(Engine::Fields<BossLeaderboardPanel>& fields);

    void Initialize(std::shared_ptr<BossData> bossData, bool showPreviousState);
    const std::shared_ptr<BossData>& Data() const { return m_Data; }
    /// Texts, look and crates for the state shown.
    void UpdateVisuals();
    /// During a sequence this differs from the boss's own state.
    void UpdateDisplayState(eBossState displayState);
    /// Beaten, but not yet struck off.
    void SetPreDefeatedState();
    void PlayDefeatedSequence(Engine::Action<> onDone);
    void PlayNextActiveSequence(Engine::Action<> onDone);
    /// Holds its last frame; the outlines follow the texts while it plays.
    void Play(Engine::Ref<Engine::TimelineAsset> timeline);
    /// Hands the end of a transition to whoever waits for it, once.
    void SequenceComplete();
    void SetupInactiveColorLerp();
    void SetupActiveColorLerp();
    void SetupDefeatedColorLerp();

    void OnValidate() override;

private:
    void Update() override;
    /// Opened crates for a beaten boss, or when forced.
    void UpdateCrateVisuals(bool forcedOpened);
    void RenderOutlines(bool everyFrame);

    Engine::Ref<Engine::TimelineDirector> m_Director;
    Engine::Ref<Engine::TimelineAsset> m_InactiveState;
    Engine::Ref<Engine::TimelineAsset> m_ActiveState;
    Engine::Ref<Engine::TimelineAsset> m_DefeatedState;
    Engine::Ref<Engine::TimelineAsset> m_ToDefeatedState;
    Engine::Ref<Engine::TimelineAsset> m_ToDefeatedTransition;
    Engine::Ref<Engine::TimelineAsset> m_ToNextActiveTransition;
    bool m_Animating = false;  // keyed by the transitions: up while one runs
    bool m_WasAnimating = false;
    Engine::Ref<TavixSprite> m_Portrait;
    Engine::Ref<BoundedText> m_BossName;
    Engine::Ref<BoundedText> m_Points;
    Engine::Ref<BoundedText> m_Quote;
    Engine::Ref<BoundedText> m_FullSizeQuote;
    Engine::Ref<TextOutline> m_BossNameOutline;
    Engine::Ref<TextOutline> m_QuoteOutline;
    std::vector<ColorLerpInfo> m_ColorLerps;
    Engine::Ref<MultiColorRampInitilizer> m_RampInitializer;
    Engine::Ref<TavixSprite> m_CrateSpriteA;
    Engine::Ref<TavixSprite> m_CrateSpriteB;
    Engine::Ref<TavixSprite> m_CrateSpriteC;
    Engine::Ref<TavixSprite> m_CrateLogoSprite;
    Engine::Ref<TavixSprite> m_CrateGlowSprite;

    std::shared_ptr<BossData> m_Data;
    eBossState m_DisplayState = eBossState::INACTIVE;
    Engine::Action<> m_TimelineSequenceComplete;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
