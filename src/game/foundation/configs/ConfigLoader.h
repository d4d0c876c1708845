/*
 * Gives the rest of the game access to the tuning records through one singleton. Initialize fills
 * the owning members, and the getters hand out references to those same objects, so callers share
 * the records and do not own them.
 */
#pragma once

#include "core/patterns/Singleton.h"
#include "engine/scene/Asset.h"

// Forward declarations are enough for the signatures below, so a change to one config does not
// rebuild everyone who includes this header. Code that reads a record's fields must include that
// config's own header.
class BoostConfig;
class BossConfig;
class CrateConfig;
class DynamicHardCurrencyConfig;
class GameModeControllerConfig;
class HeliConfig;
class HelicopterPatternConfig;
class MortarConfig;
class MortarPatternConfig;
class PlaneConfig;
class ScoreConfig;
class SegmentConfig;
class TimeBasedRewardConfig;

namespace TavixStudios::Velkar::Configs {
// Lives in a namespace of its own, as EnemyConfig does below; the aliases inside ConfigLoader let
// its members use the short names.
class FTUXConfig;
}

namespace TavixStudios::Velkar::Enemy {
class EnemyConfig;
}

/// Holds the game's tuning records for the whole process. A newer document changes a record in place.
class ConfigLoader final : public Singleton<ConfigLoader> {
public:
    using EnemyConfig = TavixStudios::Velkar::Enemy::EnemyConfig;
    using FTUXConfig = TavixStudios::Velkar::Configs::FTUXConfig;

    static void PrewarmConfigs() { PrewarmInstance(); }

    // The getters neither create nor load anything. Since a record is updated in place, a caller
    // that keeps the reference sees new values, but a value copied out of the record goes stale.
    Engine::Ref<BossConfig> GetBossConfig() const { return m_BossConfig; }
    Engine::Ref<EnemyConfig> GetEnemyConfig() const { return m_EnemyConfig; }
    Engine::Ref<MortarConfig> GetMortarConfig() const { return m_MortarConfig; }
    Engine::Ref<HeliConfig> GetHeliConfig() const { return m_HeliConfig; }
    Engine::Ref<PlaneConfig> GetPlaneConfig() const { return m_PlaneConfig; }
    Engine::Ref<ScoreConfig> GetScoreConfig() const { return m_ScoreConfig; }
    Engine::Ref<GameModeControllerConfig> GameModeConfig() const { return m_GameModeConfig; }
    Engine::Ref<CrateConfig> FreeCrateConfig() const { return m_FreeCrateConfig; }
    Engine::Ref<BoostConfig> GetBoostConfig() const { return m_BoostConfig; }
    Engine::Ref<HelicopterPatternConfig> GetHelicopterPatternConfig() const { return m_HeliPatternConfig; }
    Engine::Ref<MortarPatternConfig> GetMortarPatternConfig() const { return m_MortarPatternConfig; }
    Engine::Ref<SegmentConfig> GetSegmentConfig() const { return m_SegmentConfig; }
    Engine::Ref<FTUXConfig> GetFTUXConfig() const { return m_FTUXConfig; }
    Engine::Ref<DynamicHardCurrencyConfig> HardCurrencyConfig() const { return m_HardCurrencyConfig; }
    Engine::Ref<TimeBasedRewardConfig> GetTimeBasedRewardConfig() const { return m_TimeBasedRewardConfig; }

private:
    // Private here, because it is meant to run through the Singleton base and not to be called by
    // users of the loader.
    void Initialize() override;

    // Each member is filled by its line in Initialize and has no record before that. The
    // declarations follow the order of loading, and C++ destroys members in reverse, so the record
    // loaded last is released first. Keep both lists in step when adding one.
    Engine::Owned<BossConfig> m_BossConfig;
    Engine::Owned<EnemyConfig> m_EnemyConfig;
    Engine::Owned<MortarConfig> m_MortarConfig;
    Engine::Owned<HeliConfig> m_HeliConfig;
    Engine::Owned<PlaneConfig> m_PlaneConfig;
    Engine::Owned<ScoreConfig> m_ScoreConfig;
    Engine::Owned<GameModeControllerConfig> m_GameModeConfig;
    Engine::Owned<CrateConfig> m_FreeCrateConfig;
    Engine::Owned<BoostConfig> m_BoostConfig;
    Engine::Owned<HelicopterPatternConfig> m_HeliPatternConfig;
    Engine::Owned<MortarPatternConfig> m_MortarPatternConfig;
    Engine::Owned<SegmentConfig> m_SegmentConfig;
    Engine::Owned<FTUXConfig> m_FTUXConfig;
    Engine::Owned<DynamicHardCurrencyConfig> m_HardCurrencyConfig;
    Engine::Owned<TimeBasedRewardConfig> m_TimeBasedRewardConfig;
};
