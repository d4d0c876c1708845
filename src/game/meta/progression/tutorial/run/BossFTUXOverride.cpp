/*
 * Adapts a flying boss to the tutorial's first fight and ends that fight early. Init finds the
 * boss among the children, applies the scripted patterns, damage and health, and subscribes to
 * hits and to the game-over handler. The fight ends once, through TriggerEndOfFight or
 * OnDefeatStarted, whichever comes first; both move the state from ACTIVE to LEAVING. The boss
 * flies off later, when the handler reports that its panel is done.
 */
#include "game/meta/progression/tutorial/run/BossFTUXOverride.h"

#include "engine/assets/Fields.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/run/GameOverFTUXHandler.h"
#include "game/player/health/HealthComponent.h"
#include "media/audio/AudioManager.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

namespace TavixStudios::Velkar::FTUX {

ENGINE_CLASS(BossFTUXOverride, Engine::Component);

void BossFTUXOverride::Describe(Fields<BossFTUXOverride>& fields) {
    fields.Optional("m_FlyAway", &BossFTUXOverride::m_FlyAway);
}

void BossFTUXOverride::Init() {
    m_FlyingBoss = GetComponentInChildren<FlyingBossEntity>(Search::IncludeInactive);
    // Without a flying boss the overrides are skipped, but the game-over handler below is still
    // connected.
    if (m_FlyingBoss) {
        const auto scripted = AssetBundleHelper::GetAssetFromBundle<HelicopterScriptedPattern>(
            GameConstants::RESOURCES_BUNDLE, OVERRIDE_PATTERN_ASSET_PATH);
        // If the asset isn't found, the boss keeps the patterns it had.
        if (scripted) m_FlyingBoss->SetScriptedPatterns(scripted->m_Patterns);
        m_FlyingBoss->OverrideDifficulty(BossDataManager::Instance()->FinalBossDifficulty());
        m_FlyingBoss->OverrideBossAnchors(OVERRIDE_TOP_BUFFER, OVERRIDE_SCREEN_HEIGHT_AVAILABLE);

        const Ref<FTUXManager> tutorial = FTUXManager::Instance();
        if (const auto gun = m_FlyingBoss->FiringComponent()) gun->OverrideDamage(tutorial->FTUXBossOverrideDamage());
        m_HealthComponent = m_FlyingBoss->GetHealthComponent();
        // Zero or less means no override, so the boss keeps its own health.
        if (m_HealthComponent && tutorial->FTUXBossOverrideHealth() > 0.0f) {
            m_HealthComponent->Initialize(tutorial->FTUXBossOverrideHealth());
        }
        m_FirstBossMinHealthRatioBeforeForceEnd = tutorial->FirstBossMinHealthRatioBeforeForceEnd();
        if (m_HealthComponent) {
            // Init may run more than once; removing first keeps a hit from being handled twice.
            m_HealthComponent->OnHit.Remove(this, &BossFTUXOverride::OnHit);
            m_HealthComponent->OnHit.Add(this, &BossFTUXOverride::OnHit);
        }
        m_State = BossFTUXState::ACTIVE;
    }

    // The handler found next may be a different one, so the old one is released before the
    // reference is replaced.
    if (m_FTUXHandler) m_FTUXHandler->OnGravokFTUXPanelDone.Remove(this, &BossFTUXOverride::FlyAway);
    if (m_FTUXHandler) m_FTUXHandler->OnDefeatStarted.Remove(this, &BossFTUXOverride::OnDefeatStarted);
    m_FTUXHandler = InGameServiceLocator::Find<GameOverFTUXHandler>();
    if (m_FTUXHandler) {
        m_FTUXHandler->OnGravokFTUXPanelDone.Remove(this, &BossFTUXOverride::FlyAway);
        m_FTUXHandler->OnGravokFTUXPanelDone.Add(this, &BossFTUXOverride::FlyAway);
        m_FTUXHandler->OnDefeatStarted.Add(this, &BossFTUXOverride::OnDefeatStarted);
    }
}

void BossFTUXOverride::OnHit(float) {
    // The limit itself counts: with a ratio of 0.5 and 1000 health, the hit that leaves 500 ends
    // the fight.
    if (m_HealthComponent && m_HealthComponent->Ratio() <= m_FirstBossMinHealthRatioBeforeForceEnd) {
        TriggerEndOfFight();
    }
}

void BossFTUXOverride::TriggerEndOfFight() {
    if (m_State != BossFTUXState::ACTIVE) return;
    // The state changes before any call goes out, so a call that leads back here or to
    // OnDefeatStarted returns at once.
    m_State = BossFTUXState::LEAVING;
    if (m_FlyingBoss) m_FlyingBoss->SetInvulnerable();
    // This is what sets the forced end apart from OnDefeatStarted, where the handler itself has
    // raised the event and needn't be told.
    if (m_FTUXHandler) m_FTUXHandler->FTUXGravokEndFight();
    // The boss gets the player-died signal here too, although the forced end needs no death.
    if (m_FlyingBoss) m_FlyingBoss->OnPlayerDied(0.1f);
    AudioManager::Instance()->SetMusicVolume(END_FIGHT_MMUSIC_VOLUME);
}

void BossFTUXOverride::OnDefeatStarted() {
    if (m_State != BossFTUXState::ACTIVE) return;
    m_State = BossFTUXState::LEAVING;
    if (m_FlyingBoss) m_FlyingBoss->SetInvulnerable();
    if (m_FlyingBoss) m_FlyingBoss->OnPlayerDied(0.1f);
    AudioManager::Instance()->SetMusicVolume(END_FIGHT_MMUSIC_VOLUME);
}

void BossFTUXOverride::FlyAway() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Uses the same volume that the end of the fight set.
    audio->FadeMusicVolume(END_FIGHT_MMUSIC_VOLUME, 0.0f);
    if (m_FlyAway) audio->PlaySFX(m_FlyAway);
    if (m_FlyingBoss) m_FlyingBoss->FlyAway();
}

void BossFTUXOverride::OnDestroy() {
    // The health component and the handler may be gone before this object, hence the checks.
    if (m_HealthComponent) m_HealthComponent->OnHit.Remove(this, &BossFTUXOverride::OnHit);
    if (m_FTUXHandler) m_FTUXHandler->OnGravokFTUXPanelDone.Remove(this, &BossFTUXOverride::FlyAway);
    if (m_FTUXHandler) m_FTUXHandler->OnDefeatStarted.Remove(this, &BossFTUXOverride::OnDefeatStarted);
}

}  // namespace TavixStudios::Velkar::FTUX
