#pragma once

#include <string>

#include "core/patterns/Singleton.h"
#include "engine/base/DateTime.h"

/// Keeps the player's statistics in the saves and publishes them as user properties, mostly under the same keys.
class UserPropertyTracking final : public Singleton<UserPropertyTracking> {
public:
    void UpsellSeen();
    void CharacterEvolved(const std::string& characterName, int level);
    void EventTierCompleted(const std::string& eventName, int tier);
    void AdWatcherStatusUpdated(const std::string& status);
    void FuelDepleted();
    void UpgradeBoost(const std::string& boostName, int level);

    void RunStarted();
    void RunEnded(const std::string& bossName);
    /// After RunEnded, which counts the run.
    void RewardGiven(const std::string& bossName, int softCurrencyCollected, int hardCurrencyCollected);
    /// The level counts from 0.
    void BossFightStarted(const std::string& bossName, const std::string& characterName, int characterLevel);
    void BossFightEnded(const std::string& bossName);
    void BossDefeated(const std::string& bossName);
    void OnPlayerDeath(const std::string& bossName);
    void OnPlayerContinue(const std::string& bossName);

private:
    void Initialize() override;
    void SetLaunchProperties();
    /// Adds this launch's share to the play time before the first offer, and gives the sum.
    float AddTimeToFirstUpsell();

    Engine::DateTime m_ApplicationStartTime;
    float m_RunStartTime = 0.0f;
    float m_FightStartTime = 0.0f;
};
