/*
 * Builds the boss ladder from the configuration, gives each boss a level by its points, and
 * derives its state from one saved index, that of the last defeated boss. Initialize fetches the
 * configuration, subscribes to its updates and builds the list; an update builds it anew. The
 * lookups search the sorted list from its start, so a search by state finds the lowest such boss.
 * GetActiveBoss can also change state, because it promotes a boss when none is ACTIVE, and the
 * difficulty level depends on that.
 */
#include "game/enemies/ladder/BossDataManager.h"

#include "game/enemies/ladder/BossConfig.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;
using eBossState = BossData::eBossState;

void BossDataManager::Initialize() {
    m_Config = ConfigLoader::Instance()->GetBossConfig();
    m_Config->Updated.Add(this, &BossDataManager::OnConfigUpdated);
    LoadBossDatas();
}

void BossDataManager::Clear() {
    Singleton::Clear();
    if (m_Config) m_Config->Updated.Remove(this, &BossDataManager::OnConfigUpdated);
}

// Compares addresses, so only the ladder's own configuration causes a rebuild. A pointer kept from
// before still holds its old boss, which is no longer in the list.
void BossDataManager::OnConfigUpdated(TavixStudios::Configurations::DynamicConfiguration& configuration) {
    if (&configuration != &*m_Config) return;
    m_BossDatas.clear();
    LoadBossDatas();
}

void BossDataManager::LoadBossDatas() {
    m_PickupsDropRate = m_Config->PickupsDropRate;
    m_BossDatas.clear();  // the list is rebuilt whole
    for (const auto& [name, info] : m_Config->Bosses) m_BossDatas.push_back(std::make_shared<BossData>(name, m_Config));
    SortBossData();
    SaveManager::Instance()->Save(BossConfig::SerializationKeys::ConfigVersion, m_Config->ConfigVersion);

    // Comes after the sort, because a save without the index has it worked out from the levels.
    const int lastDefeated = LoadLastDefeatedIndex();
    for (const auto& boss : m_BossDatas) {
        const int index = boss->DifficultyLevel() - 1;
        // With index 1, levels 1 and 2 become DEFEATED, level 3 ACTIVE and the rest INACTIVE. With
        // -1, level 1 is ACTIVE.
        if (index <= lastDefeated) {
            boss->UpdateState(eBossState::DEFEATED);
        } else {
            boss->UpdateState(index - 1 == lastDefeated ? eBossState::ACTIVE : eBossState::INACTIVE);
        }
    }
}

void BossDataManager::SortBossData() {
    // Bosses with equal points keep the order they were listed in: points of 300, 100 and 300 get
    // levels 2, 1 and 3.
    std::ranges::stable_sort(m_BossDatas, {}, &BossData::Points);
    int level = 0;
    for (const auto& boss : m_BossDatas) boss->SetDifficulty(++level);
}

int BossDataManager::LoadLastDefeatedIndex() {
    const auto saves = SaveManager::Instance();
    if (saves->ContainsKey(LAST_DEFEATED_BOSS_INDEX_KEY)) return saves->Load(LAST_DEFEATED_BOSS_INDEX_KEY, -1);

    // A save from before that key has only the bosses' own states.
    const auto active = GetActiveBoss();
    // An ACTIVE boss at level 3 means two beaten ones, so the index is 1. With none to activate,
    // the count decides: five beaten bosses give 4, an empty ladder -1.
    const auto defeated = active ? active->DifficultyLevel() - 1
                                 : std::ranges::count(m_BossDatas, eBossState::DEFEATED, &BossData::State);
    const int index = static_cast<int>(defeated) - 1;
    saves->Save(LAST_DEFEATED_BOSS_INDEX_KEY, index);
    return index;
}

std::shared_ptr<BossData> BossDataManager::FindByName(std::string_view name) const {
    const auto boss = std::ranges::find(m_BossDatas, name, &BossData::BossName);
    return boss == m_BossDatas.end() ? nullptr : *boss;
}

std::shared_ptr<BossData> BossDataManager::FindByState(eBossState state) const {
    const auto boss = std::ranges::find(m_BossDatas, state, &BossData::State);
    return boss == m_BossDatas.end() ? nullptr : *boss;
}

std::shared_ptr<BossData> BossDataManager::GetActiveBoss(bool forceRefresh, bool includeFTUX) {
    if (includeFTUX && !FTUXManager::IsInstanceNull() && FTUXManager::Instance()->IsFirstLoop()) return GetFTUXBoss();
    // The reload precedes the search, so that the search sees the saved states.
    if (forceRefresh) {
        for (const auto& boss : m_BossDatas) boss->Refresh();
    }
    if (auto active = FindByState(eBossState::ACTIVE)) return active;

    auto next = FindByState(eBossState::INACTIVE);
    if (next) next->UpdateState(eBossState::ACTIVE);
    return next;
}

// The fallback leaves includeFTUX false, which keeps the two methods from calling each other
// without end.
std::shared_ptr<BossData> BossDataManager::GetFTUXBoss() {
    auto villain = FindByName(FTUX_BOSS_NAME_KEY);
    return villain ? villain : GetActiveBoss();
}

std::shared_ptr<BossData> BossDataManager::GetLastDefeatedBoss() const {
    const std::string name = SaveManager::Instance()->Load(LAST_DEFEATED_BOSS_KEY, "");
    return name.empty() ? nullptr : FindByName(name);
}

std::shared_ptr<BossData> BossDataManager::GetBossAtDifficulty(int level) const {
    // Levels start at 1 and the list at 0; level 0 or one past the last boss gives null.
    return level >= 1 && level <= std::ssize(m_BossDatas) ? m_BossDatas[level - 1] : nullptr;
}

// Relies on the sort for the lowest points and, unlike GetActiveBoss, promotes no boss.
std::shared_ptr<BossData> BossDataManager::GetUndefeatedBossWithLowestPoints() const {
    const auto boss =
        std::ranges::find_if(m_BossDatas, [](const auto& data) { return data->State() != eBossState::DEFEATED; });
    return boss == m_BossDatas.end() ? nullptr : *boss;
}

// The returned list is a copy, but its bosses are shared, so a state changed through it changes
// the ladder.
std::vector<std::shared_ptr<BossData>> BossDataManager::GetAllBossDatas() {
    if (m_BossDatas.empty()) LoadBossDatas();
    return m_BossDatas;
}

void BossDataManager::ClearAllBossStates() {
    for (const auto& boss : GetAllBossDatas()) boss->UpdateState(eBossState::INACTIVE);
}

int BossDataManager::UpdateDifficultyLevel() {
    auto boss = GetActiveBoss();
    if (!boss && !m_BossDatas.empty()) boss = m_BossDatas.back();  // with none to activate, all are defeated
    m_DifficultyLevel = boss ? boss->DifficultyLevel() : 1;
    return m_DifficultyLevel;
}

int BossDataManager::FinalBossDifficulty() const {
    return m_BossDatas.empty() ? m_DifficultyLevel : m_BossDatas.back()->DifficultyLevel();
}
