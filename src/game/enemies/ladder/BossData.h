#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "game/enemies/ladder/BossUtilities.h"

class BossConfig;

/// One boss of the ladder: its configured values and its saved state.
class BossData {
public:
    enum class eBossState { INACTIVE, ACTIVE, DEFEATED };
    friend ENGINE_ENUM(eBossState, INACTIVE, ACTIVE, DEFEATED);

    /// A text that names no state is INACTIVE.
    static eBossState ParseBossState(std::string_view text);

    BossData(std::string bossName, Engine::Ref<BossConfig> config);

    const std::string& BossName() const { return m_BossName; }
    int Points() const { return m_ConfigInfo.Points; }
    eBossTypes BossType() const { return m_ConfigInfo.BossType; }
    eBossSubType BossVisualType() const { return m_ConfigInfo.VisualType; }
    /// Its place on the ladder, from 1.
    int DifficultyLevel() const { return m_DifficultyLevel; }
    eBossState State() const { return m_State; }
    eBossState PreviousState() const { return m_PreviousState; }

    /// Both are empty unless the boss is MULTI_TYPE.
    std::vector<eBossTypes> Phases() const { return m_ConfigInfo.Phases; }
    std::vector<eBossSubType> PhasesVisualType() const { return m_ConfigInfo.PhasesVisualType; }

    /// The name that the player knows the boss of that name by, in the player's language; else that name.
    static std::string LocalizedNameOf(const std::string& bossName);
    std::string LocalizedBossName() const { return LocalizedText("DROSK_NAME_"); }
    std::string LocalizedQuoteText() const { return LocalizedText("DROSK_BIO_"); }
    /// What the villain says once this boss is beaten.
    bool HasTaunt() const { return !TauntKey().empty(); }
    const std::string& TauntKey() const { return m_ConfigInfo.DefeatedTauntKey; }

    /// An upgrade that the configuration leaves open is picked at the first call, and kept until the next Load.
    CrateConfig::sRewardInfo Reward();
    ePickup UpgradeReward() const;

    std::string StateKey() const { return m_BossName + "_State"; }
    std::string PreviousStateKey() const { return m_BossName + "_PrevState"; }

    void Load();
    void Refresh() { Load(); }
    void Save() const;
    void SetDifficulty(int level) { m_DifficultyLevel = level; }
    void UpdateState(eBossState newState);
    void UpdatePreviousState() { UpdateState(m_State); }

private:
    std::string LocalizedText(std::string_view keyPrefix) const;

    std::string m_BossName;
    Engine::Ref<BossConfig> m_Config;
    int m_DifficultyLevel = 1;
    BossUtilities::BossConfigInfo m_ConfigInfo;
    eBossState m_State = eBossState::INACTIVE;
    eBossState m_PreviousState = eBossState::INACTIVE;
};
