/*
 * Ties one boss's saved progress to its entry in the config. Construction loads both, and
 * UpdateState writes every change of state straight back to the save. Rewards and localized texts
 * are worked out on request from the config entry and the boss's name.
 */
#include "game/enemies/ladder/BossData.h"

#include "engine/base/Strings.h"
#include "game/enemies/ladder/BossConfig.h"
#include "game/player/boosts/BoostDataManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;

namespace {

// Spaces go and letters become capitals: "DROSK_NAME_" with "Big Boss" gives "DROSK_NAME_BIGBOSS".
// Names that differ only in spaces or case therefore share a key.
std::string KeyOf(std::string_view prefix, const std::string& bossName) {
    return std::string(prefix) + Strings::ToUpper(Strings::Replace(bossName, " ", ""));
}

}  // namespace

BossData::eBossState BossData::ParseBossState(std::string_view text) {
    const auto* member = EnumTableOf<eBossState>().Find(text);
    return member ? static_cast<eBossState>(member->value) : eBossState::INACTIVE;
}

BossData::BossData(std::string bossName, Ref<BossConfig> config) : m_BossName(std::move(bossName)), m_Config(config) {
    Load();
}

CrateConfig::sRewardInfo BossData::Reward() {
    CrateConfig::sRewardInfo& reward = m_ConfigInfo.RewardInfo;
    // The pick is stored in m_ConfigInfo, so later calls give the same upgrade until Load replaces
    // the entry.
    if (reward.Upgrade == ePickup::NONE) reward.Upgrade = UpgradeReward();
    reward.CrateType = CrateConfig::eCrateType::BOSS;
    return reward;
}

ePickup BossData::UpgradeReward() const {
    return BoostDataManager::Instance()->PickUpgrade(m_ConfigInfo.PossibleUpgrades);
}

void BossData::Load() {
    const auto saves = SaveManager::Instance();
    m_State = ParseBossState(saves->Load(StateKey(), "INACTIVE"));
    m_PreviousState = ParseBossState(saves->Load(PreviousStateKey(), "INACTIVE"));
    // A boss that the config does not list gets a default BossConfigInfo, not an error.
    m_ConfigInfo = m_Config->Bosses.GetOr(m_BossName, {});
}

void BossData::Save() const {
    const auto saves = SaveManager::Instance();
    saves->Save(StateKey(), EnumName(m_State));
    saves->Save(PreviousStateKey(), EnumName(m_PreviousState));
}

void BossData::UpdateState(eBossState newState) {
    // Setting the current state again makes the previous state equal to it, and the older one is
    // lost.
    m_PreviousState = std::exchange(m_State, newState);
    Save();
}

std::string BossData::LocalizedNameOf(const std::string& bossName) {
    return Tavix::Localization::GetText(KeyOf("DROSK_NAME_", bossName), bossName);
}

std::string BossData::LocalizedText(std::string_view keyPrefix) const {
    if (!Tavix::Localization::Services::ILocalizationService::Find()) return {};
    return Tavix::Localization::GetText(KeyOf(keyPrefix, m_BossName));
}
