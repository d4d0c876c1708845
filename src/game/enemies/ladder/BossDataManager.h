#pragma once

#include "core/patterns/Singleton.h"
#include "game/enemies/ladder/BossData.h"

namespace TavixStudios::Configurations {
class DynamicConfiguration;
}

/// The ladder: the bosses in the order of their points. At most one is ACTIVE. The next run leads to it, and its place
/// is the game's difficulty level. Where there is no such boss, a getter gives null.
class BossDataManager final : public Singleton<BossDataManager> {
public:
    using eBossSubType = ::eBossSubType;

    static constexpr std::string_view FTUX_BOSS_NAME_KEY = "Gravok";
    static constexpr std::string_view LAST_DEFEATED_BOSS_KEY = "LastDefeatedBoss";
    /// From 0, and -1 for none. Every state is derived from it when the ladder is built.
    static constexpr std::string_view LAST_DEFEATED_BOSS_INDEX_KEY = "LastDefeatedBossIndex";

    static void PrewardBossData() { PrewarmInstance(); }

    void Clear() override;
    void Initialize() override;
    void OnConfigUpdated(TavixStudios::Configurations::DynamicConfiguration& configuration);
    void LoadBossDatas();
    void SortBossData();

    /// Makes the lowest INACTIVE boss ACTIVE when none is. With `includeFTUX`, the tutorial's first loop has its own.
    std::shared_ptr<BossData> GetActiveBoss(bool forceRefresh = false, bool includeFTUX = false);
    std::shared_ptr<BossData> GetFTUXBoss();
    std::shared_ptr<BossData> GetLastDefeatedBoss() const;
    std::shared_ptr<BossData> GetBossAtDifficulty(int level) const;
    std::shared_ptr<BossData> GetUndefeatedBossWithLowestPoints() const;
    std::vector<std::shared_ptr<BossData>> GetAllBossDatas();
    bool HasBoss() { return GetActiveBoss() != nullptr; }
    bool HasDefeatedFirstBoss() const { return m_DifficultyLevel > 1; }
    void ClearAllBossStates();

    /// As of the last UpdateDifficultyLevel.
    int DifficultyLevel() const { return m_DifficultyLevel; }
    void SetDifficultyLevel(int level) { m_DifficultyLevel = level; }
    /// Once the whole ladder is beaten, the game stays at the last boss's level.
    int UpdateDifficultyLevel();
    int FinalBossDifficulty() const;

    float PickupsDropRate() const { return m_PickupsDropRate; }
    void SetPickupsDropRate(float rate) { m_PickupsDropRate = rate; }

private:
    int LoadLastDefeatedIndex();
    std::shared_ptr<BossData> FindByName(std::string_view name) const;
    std::shared_ptr<BossData> FindByState(BossData::eBossState state) const;

    std::vector<std::shared_ptr<BossData>> m_BossDatas;
    Engine::Ref<BossConfig> m_Config;
    int m_DifficultyLevel = 0;
    float m_PickupsDropRate = 0.0f;
};
