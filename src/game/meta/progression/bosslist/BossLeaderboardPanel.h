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

namespace TavixStudios::Velkar::BossLeaderboard {

/// One boss of the list. Each look, and each change of look, is a timeline. They share their colour tracks, whose two
/// colours are set before each is played.
class BossLeaderboardPanel final : public Engine::Component {
public:
    using eBossState = BossData::eBossState;

    static constexpr const char* OPENED_CRATE_SPRITE_A = "Leaderboard_CrateA_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_B = "Leaderboard_CrateB_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_C = "Leaderboard_CrateC_Opened";
    static constexpr const char* OPENED_CRATE_SPRITE_LOGO = "Leaderboard_CrateLogo_Opened";

    struct ColorLerpInfo {
        static void Describe(Engine::Fields<ColorLerpInfo>& fields);

        Engine::Ref<Timeline::TimelineColorLerp> ColorLerp;
        Engine::Color InactiveColor;
        Engine::Color ActiveColor;
        Engine::Color DefeatedColor;
    };

    static void Describe(Engine::Fields<BossLeaderboardPanel>& fields);

    void Initialize(std::shared_ptr<BossData> bossData, bool showPreviousState);
    const std::shared_ptr<BossData>& Data() const { return m_Data; }
    /// During a sequence this differs from the boss's own state.
    void UpdateDisplayState(eBossState displayState);
    /// Beaten, but not yet struck off.
    void SetPreDefeatedState();
    void PlayDefeatedSequence(Engine::Action<> onDone);
    void PlayNextActiveSequence(Engine::Action<> onDone);

    void OnValidate() override;

private:
    using Shade = Engine::Color ColorLerpInfo::*;

    void Update() override;
    void UpdateTexts();
    void OpenCrates();
    void Play(Engine::Ref<Engine::TimelineAsset> timeline, Shade from, Shade to);

    Engine::Ref<Engine::TimelineDirector> m_Director;
    Engine::Ref<Engine::TimelineAsset> m_InactiveState;
    Engine::Ref<Engine::TimelineAsset> m_ActiveState;
    Engine::Ref<Engine::TimelineAsset> m_DefeatedState;
    Engine::Ref<Engine::TimelineAsset> m_ToDefeatedState;
    Engine::Ref<Engine::TimelineAsset> m_ToDefeatedTransition;
    Engine::Ref<Engine::TimelineAsset> m_ToNextActiveTransition;
    Engine::Ref<TavixSprite> m_Portrait;
    Engine::Ref<BoundedText> m_BossName;
    Engine::Ref<BoundedText> m_Points;
    Engine::Ref<BoundedText> m_Quote;
    Engine::Ref<BoundedText> m_FullSizeQuote;
    std::vector<ColorLerpInfo> m_ColorLerps;
    Engine::Ref<MultiColorRampInitilizer> m_RampInitializer;
    Engine::Ref<TavixSprite> m_CrateSpriteA;
    Engine::Ref<TavixSprite> m_CrateSpriteB;
    Engine::Ref<TavixSprite> m_CrateSpriteC;
    Engine::Ref<TavixSprite> m_CrateLogoSprite;
    Engine::Ref<TavixSprite> m_CrateGlowSprite;

    std::shared_ptr<BossData> m_Data;
    Engine::Action<> m_TimelineSequenceComplete;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
