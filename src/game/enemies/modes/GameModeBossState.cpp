/*
 * Runs the parts of a boss fight that its modes share. A spawned trigger zone starts the
 * introduction: the colours change first, then the music and the banner follow. A derived mode
 * enlists its boss, whose death leads to OnBossDefeated and the outro. The mode can complete only
 * when the outro has been shown as well. Meanwhile one timer, advanced by UpdateState, first waits
 * and then fades in the background that covers the road.
 */
#include "game/enemies/modes/GameModeBossState.h"

#include "core/logging/Detavix.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/modes/BossEvents.h"
#include "game/enemies/modes/BossTriggerZone.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarCoordinator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/run/gameover/InGameTelemetryData.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/effects/RainController.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/renderers/ScrollingMaterial.h"
#include "presentation/ramps/ColorizeController.h"

using namespace Engine;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;

namespace {

constexpr std::string_view kLogTag = "GameModeController";

// The old music stops even when there is no new clip, so a missing clip leaves silence.
void CutToMusic(Ref<AudioClip> music, bool loops) {
    const auto audio = AudioManager::Instance();
    audio->StopMusic(false);
    audio->SetMusicPaused(false);
    audio->SetMusicAsLooping(loops);
    if (music) audio->PlayMusic(music, false, 1.0f);
}

}  // namespace

ENGINE_CLASS(GameModeBossState, GameModeEnemyState);

void GameModeBossState::Describe(Fields<GameModeBossState>& fields) {
    fields.Optional("m_InfoPanel", &GameModeBossState::m_InfoPanel);
    fields.Optional("m_MainRamp", &GameModeBossState::m_MainRamp);
    fields.Optional("m_BossRamp", &GameModeBossState::m_BossRamp);
    fields.Optional("m_ColorizeDuration", &GameModeBossState::m_ColorizeDuration);
    fields.Optional("m_BossMusic", &GameModeBossState::m_BossMusic);
    fields.Optional("m_VictoryMusic", &GameModeBossState::m_VictoryMusic);
    fields.Optional("m_HideUIAnimation", &GameModeBossState::m_HideUIAnimation);
    fields.Optional("m_RainController", &GameModeBossState::m_RainController);
    fields.Optional("m_BackgroundRenderers", &GameModeBossState::m_BackgroundRenderers);
    fields.Optional("m_Scroller", &GameModeBossState::m_Scroller);
}

void GameModeBossState::Awake() {
    GameModeEnemyState::Awake();
    // Hidden until FadeInBackground enables them after the victory.
    for (const auto& renderer : m_BackgroundRenderers) renderer->SetEnabled(false);
}

void GameModeBossState::OnDestroy() {
    GameModeEnemyState::OnDestroy();
    SetBackgroundAlpha(1.0f);  // the materials outlive the run
}

void GameModeBossState::OnBegin() {
    GameModeEnemyState::OnBegin();
    m_HasSeenOutro = false;
}

// Dropping the handlers cancels a fade still under way. It also removes the one that a finished
// fade leaves in m_OnDone, which would otherwise run again at the end of the next outro's delay.
void GameModeBossState::OnEnd() {
    GameModeEnemyState::OnEnd();
    m_HasSeenOutro = false;
    m_FadeTimer.m_OnUpdate.Clear();
    m_FadeTimer.m_OnDone.Clear();
}

void GameModeBossState::UpdateState() {
    GameModeEnemyState::UpdateState();
    m_FadeTimer.Update();
}

// The last enemy's death is not enough: the mode stays until the banner has ended, or until
// OnOutroShown is called directly for want of a panel.
bool GameModeBossState::IsMainConditionComplete() const {
    return GameModeEnemyState::IsMainConditionComplete() && m_HasSeenOutro;
}

void GameModeBossState::OnGameEntitiesSpawned(const Entities& spawnedEntities) {
    // The call is virtual, so a derived mode adds its own steps to the introduction here.
    ListenToTriggerZone(spawnedEntities, {this, [this](const std::string& name) { ShowBossIntroSequence(name); }});
}

void GameModeBossState::ListenToTriggerZone(const Entities& entities, const Action<const std::string&>& handler) {
    for (const auto& entity : entities) {
        if (const auto zone = entity->GetComponentInChildren<BossTriggerZone>())
            return zone->OnBossTriggered().Add(handler);
    }
}

void GameModeBossState::OnPlayerRevived(Ref<SegmentSpawner>) {
    CutToMusic(m_BossMusic, true);
}

void GameModeBossState::ShowBossIntroSequence(const std::string& bossName) {
    ReportBossStarted();
    ShowBossIntroSequence(bossName, m_OverrideText);
}

void GameModeBossState::ShowBossIntroSequence(const std::string& bossName, bool overrideText) {
    // Stored before the transition starts, since ShowBossPanels reads both values when it
    // completes, which is at once if there is no colorizer.
    m_BossName = bossName;
    m_OverrideText = overrideText;
    BeginColorTransition({this, &GameModeBossState::ShowBossPanels});
}

void GameModeBossState::ReportBossStarted() {
    InGameServiceLocator::Instance()->GetService<GameModeController>()->TelemetryData().BossStarted();
}

void GameModeBossState::RemoveEnemyProjectiles() {
    InGameServiceLocator::Instance()->GetService<ProjectileController>()->RemoveAllEnnemyProjectiles();
}

// The callback runs with or without a colorizer; otherwise a scene lacking one would never get its
// banner and boss music.
void GameModeBossState::BeginColorTransition(Action<> onComplete) {
    if (const auto colorizer = GetGameModeContext()->Colorizer()) {
        colorizer->BeginTransition(m_MainRamp, m_BossRamp, m_ColorizeDuration, onComplete);
    } else {
        onComplete();
    }
}

void GameModeBossState::ShowBossPanels() {
    // The music comes first, so it plays even when the panel is missing or an overriding text has
    // no name to show.
    PlayBossMusic();
    if (!m_InfoPanel) return Detavix::LogError(kLogTag, "Intro sequence is null!");
    if (m_OverrideText && m_BossName.empty()) return;
    m_InfoPanel->BeginSequence(m_BossName, "BOSS_INCOMING_TEXT", nullptr, m_OverrideText, false);
}

void GameModeBossState::PlayBossMusic() {
    // Unlike CutToMusic, a missing clip here leaves the current music alone.
    if (!m_BossMusic) return;
    AudioManager::Instance()->StopMusic(true);
    AudioManager::Instance()->PlayMusic(m_BossMusic, true, 1.0f);
}

void GameModeBossState::StartRain() {
    if (m_RainController) m_RainController->TriggerRainOn();
}

void GameModeBossState::Enlist(FlyingBossEntity& boss) {
    Enlist(boss.m_OnDeath, boss.GetGameObject());
}

void GameModeBossState::Enlist(EnemyMortar& boss) {
    Enlist(boss.OnDeath, boss.GetGameObject());
}

// Removing the handler before adding it keeps a boss that is enlisted twice from reporting its
// death twice. The handler is virtual, so a derived mode's OnBossDefeated runs first and must call
// the base for the outro to start.
void GameModeBossState::Enlist(Event<>& onDeath, Ref<GameObject> boss) {
    onDeath.Remove(this, &GameModeBossState::OnBossDefeated);
    onDeath.Add(this, &GameModeBossState::OnBossDefeated);
    GetGameModeContext()->UpdateEnemyList(boss);
}

void GameModeBossState::ReleaseBoss(FlyingBossEntity& boss) {
    // Read before the removal hook, so that nothing the hook changes can alter the key under which
    // the object goes back.
    const std::string key = boss.ID();
    boss.OnRemoved();
    boss.GetRoadObjectPool()->ReleaseGameObject(key, boss.GetGameObject());
}

Ref<MortarCoordinator> GameModeBossState::FindCoordinator(const Entities& entities) {
    for (const auto& entity : entities) {
        if (const auto coordinator = entity.As<MortarCoordinator>()) return coordinator;
    }
    return nullptr;
}

void GameModeBossState::RestrictHeroBelow(float topShare) {
    m_PlayerCar->MovementController()->RestrictZoneAroundEdge(0.0f, 0.0f, topShare, 0.0f);
}

// Uses the name that the introduction stored; a boss killed before any introduction or SetBossName
// is reported with whatever name is there.
void GameModeBossState::OnBossDefeated() {
    GameEventDispatcher::DispatchEvent(BossDefeatedEvent(m_BossName));
    ShowBossOutroSequence();
}

void GameModeBossState::ShowBossOutroSequence() {
    if (m_InfoPanel) {
        m_InfoPanel->SetUseScaledTime(false);
        m_InfoPanel->BeginSequence(m_BossName, "BOSS_DEFEATED_TEXT", {this, &GameModeBossState::OnOutroShown}, false,
                                   true);
        if (m_HideUIAnimation) m_HideUIAnimation->Play();
        // The first of the timer's two uses: a wait of 1.0, then a fade of 0.5, so the background
        // is opaque 1.5 after the outro began. Without a panel there is no fade.
        m_FadeTimer.m_OnDone.Add(this, &GameModeBossState::FadeInBackground);
        m_FadeTimer.Start(FADE_DELAY);
    } else {
        OnOutroShown();
        Detavix::LogError(kLogTag, "Outro sequence is null!");
    }
    // Shared by both branches, so the victory music replaces the boss music even without a banner.
    CutToMusic(m_VictoryMusic, false);
}

void GameModeBossState::OnOutroShown() {
    m_HasSeenOutro = true;
    SetTransitionState(eTransitionState::COMPLETE);
}

void GameModeBossState::FadeInBackground() {
    if (m_RainController) m_RainController->TriggerRainOff();

    // FadeInBackground is itself the handler of the delay. Left in place, it would run again when
    // the fade ends and start the fade over without end.
    m_FadeTimer.m_OnDone.Clear();
    m_FadeTimer.m_OnUpdate.Clear();
    m_FadeTimer.m_OnUpdate.Add(this, &GameModeBossState::UpdateBackgroundAlpha);
    // Sets full opacity at the end, whatever ratio the last update used.
    m_FadeTimer.m_OnDone.Add(this, [this] { SetBackgroundAlpha(1.0f); });
    m_FadeTimer.Start(FADE_TIME);

    // Made transparent before being enabled, or the renderers could show at their earlier opacity
    // for a moment.
    SetBackgroundAlpha(0.0f);
    for (const auto& renderer : m_BackgroundRenderers) renderer->SetEnabled(true);
    if (m_Scroller) m_Scroller->SetIsScrolling(true);
}

void GameModeBossState::UpdateBackgroundAlpha() {
    SetBackgroundAlpha(m_FadeTimer.Ratio());
}

// Changes only the alpha and keeps the colour. It writes to the shared material, so whatever else
// uses that material changes too, and the value stays after this object is gone.
void GameModeBossState::SetBackgroundAlpha(float alpha) {
    for (const auto& renderer : m_BackgroundRenderers) {
        if (!renderer) continue;
        Color color = renderer->SharedMaterial()->GetColor();
        color.a = alpha;
        renderer->SharedMaterial()->SetColor(color);
    }
}
