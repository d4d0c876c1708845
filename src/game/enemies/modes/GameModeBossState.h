#pragma once

#include "core/time/VelkarTimer.h"
#include "game/run/modes/GameModeEnemyState.h"

class EnemyMortar;
class FlyingBossEntity;
class InGameInfoPanel;
class MortarCoordinator;
namespace TavixStudios::Velkar::GameScene {
class RainController;
}
namespace TavixStudios::Velkar::Utilities::RendererUtilities {
class ScrollingMaterial;
}
namespace Engine {
class AudioClip;
class MeshRenderer;
class Texture;
class TimelineDirector;
}  // namespace Engine

/// A fight with a boss, from its introduction at a trigger zone to the end of the banner that tells of its defeat.
class GameModeBossState : public GameModeEnemyState {
public:
    static constexpr float FADE_DELAY = 1.0f;
    static constexpr float FADE_TIME = 0.5f;

    static void Describe(Engine::Fields<GameModeBossState>& fields);

    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    void OnGameEntitiesSpawned(const Entities& spawnedEntities) override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;

    /// For whoever has built a boss.
    virtual void RegisterBoss(Engine::Ref<GameEntity> bossEntity) {}
    virtual void OnBossDefeated();
    virtual void ShowBossIntroSequence(const std::string& bossName);
    /// Reports nothing. With `overrideText` the banner shows the name alone, and there is none for an empty name.
    void ShowBossIntroSequence(const std::string& bossName, bool overrideText);

protected:
    // The name the trigger zone gave, for the defeat event and the outro's voice.
    void SetBossName(const std::string& bossName) { m_BossName = bossName; }
    void Awake() override;
    void OnDestroy() override;
    bool IsMainConditionComplete() const override;

    /// Subscribes to the first trigger zone among the entities.
    static void ListenToTriggerZone(const Entities& entities, const Engine::Action<const std::string&>& handler);
    static void ReportBossStarted();
    static void RemoveEnemyProjectiles();
    void BeginColorTransition(Engine::Action<> onComplete);
    void PlayBossMusic();
    /// Turns the rain on, where there is one.
    void StartRain();
    /// For a mode whose fight always rains, to describe the rain as a field that content must give.
    static constexpr auto RainControllerField() { return &GameModeBossState::m_RainController; }
    /// Counts the boss among the enemies to defeat, and waits for its death.
    void Enlist(FlyingBossEntity& boss);
    void Enlist(EnemyMortar& boss);
    /// Counts that object among the enemies to defeat, and waits for the death.
    void Enlist(Engine::Event<>& onDeath, Engine::Ref<Engine::GameObject> boss);
    /// Gives a flying boss back to its pool, once its removal hook has run.
    static void ReleaseBoss(FlyingBossEntity& boss);
    /// The first among the entities, or none.
    static Engine::Ref<MortarCoordinator> FindCoordinator(const Entities& entities);
    /// Keeps the hero out of that share of the screen's top; 0 lets it back in.
    void RestrictHeroBelow(float topShare);

private:
    void ShowBossPanels();
    void ShowBossOutroSequence();
    void OnOutroShown();
    void FadeInBackground();
    void UpdateBackgroundAlpha();
    void SetBackgroundAlpha(float alpha);

    Engine::Ref<InGameInfoPanel> m_InfoPanel;
    Engine::Ref<Engine::Texture> m_MainRamp;
    Engine::Ref<Engine::Texture> m_BossRamp;
    float m_ColorizeDuration = 0.0f;
    Engine::Ref<Engine::AudioClip> m_BossMusic;
    Engine::Ref<Engine::AudioClip> m_VictoryMusic;
    Engine::Ref<Engine::TimelineDirector> m_HideUIAnimation;
    Engine::Ref<TavixStudios::Velkar::GameScene::RainController> m_RainController;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_BackgroundRenderers;  // cover the road after the victory
    Engine::Ref<TavixStudios::Velkar::Utilities::RendererUtilities::ScrollingMaterial> m_Scroller;

    VelkarTimer m_FadeTimer{0.0f, false};
    std::string m_BossName;
    bool m_OverrideText = false;
    bool m_HasSeenOutro = false;
};
