/*
 * Decides when the road is due a gem. Segment spawn events add their length to the current group;
 * once the group is full, a weighted draw adds gems to the pool and a new distance is drawn for
 * the next one. The code that places gems asks ShouldSpawnHardCurrency and reports a placed gem
 * through HardCurrencySpawned, which takes it from the pool and draws the next distance.
 */
#include "game/player/pickups/HardCurrencySpawnController.h"

#include "core/logging/Detavix.h"
#include "core/random/Root.h"
#include "core/random/WeightedSelection.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/run/road/SegmentSpawnEvent.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(HardCurrencySpawnController, Component);

void HardCurrencySpawnController::Awake() {
    GameEvents::GameEventDispatcher::AddEventHandler<SegmentSpawnEvent>(
        {this, &HardCurrencySpawnController::OnSegmentSpawned});
    m_Config = ConfigLoader::Instance()->HardCurrencyConfig();
    // Copied once, so a newer document changes the thresholds and chances read through Config()
    // but not the group length of this run.
    m_TotalGroupSegments = Config().SegmentGroupCount;
    m_Random = SeededRandom::Root::GetRandomInstance(*this);
    // Needs m_Config and m_Random, and must come before the distance, which is worked out from the
    // size of the pool.
    UpdateHardCurrencySpawnCount();
    UpdateNextSpawnSegmentCount();
}

void HardCurrencySpawnController::OnDestroy() {
    GameEvents::GameEventDispatcher::RemoveEventHandler<SegmentSpawnEvent>(
        {this, &HardCurrencySpawnController::OnSegmentSpawned});
}

void HardCurrencySpawnController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // Later draws use the new source; a pool and distance already drawn stay as they are.
    m_Random = random->GetRandomInstance(*this);
}

// The first matching case wins: a purchase 3 loops ago beats 12 loops without ads under the
// default thresholds.
const DynamicHardCurrencyConfig::Weights& HardCurrencySpawnController::ChooseWeights() const {
    const GameStatistics& player = *GameStatistics::Instance();
    const int sincePurchase = player.LoopsSinceHardCurrencyPurchase();
    // A negative count fails the first test, so it does not pass for a recent purchase.
    if (sincePurchase >= 0 && sincePurchase <= Config().HardCurrencyPurchaseLoopCount) {
        Detavix::Log(DETAVIX_TAG, "<color=yellow>HC Purchase Weights</color>");
        return Config().MadePurchaseCurrencyWeights;
    }
    if (player.LoopsSinceStatUpgrade() == 0 &&
        player.StatUpgradesSinceLastHardCurrencySpawn() >= Config().StatUpgradeCount) {
        Detavix::Log(DETAVIX_TAG, "<color=yellow>Stat Upgrade Weights</color>");
        return Config().MadeStatUpgradeCurrencyWeights;
    }
    if (player.LoopsSinceAds() >= Config().AdWatchLoopCount) {
        Detavix::Log(DETAVIX_TAG, "<color=yellow>Ad Watch Weights</color>");
        return Config().AdWatchCurrencyWeights;
    }
    return Config().BasicHardCurrencyWeights;
}

bool HardCurrencySpawnController::ShouldSpawnHardCurrency() const {
    return m_HardCurrencyToSpawn >= 1 && m_CurrentGroupSegments >= m_NextSpawnDistance;
}

void HardCurrencySpawnController::HardCurrencySpawned() {
    m_HardCurrencyToSpawn = std::max(m_HardCurrencyToSpawn - 1, 0);
    UpdateNextSpawnSegmentCount();
    Report("<color=green>HC Spawned!</color> Current Spawn Pool = ");
}

void HardCurrencySpawnController::CalledForBackup() {
    // With a chance of 0.75, a draw of 0.6 grants the gems and 0.8 does not.
    if (m_Random->value() >= Config().BackupExtraHardCurrencyChance) return;
    // The next distance is not redrawn. If the pool was empty it stays at the largest int, so the
    // extra gem waits for the next group.
    m_HardCurrencyToSpawn += Config().BackupExtraHardCurrencyAmount;
    Report("<color=green>Called for backup!</color> Current Spawn Pool = ");
}

void HardCurrencySpawnController::OnSegmentSpawned(const SegmentSpawnEvent& event) {
    if ((m_CurrentGroupSegments += event.Length) < m_TotalGroupSegments) return;
    UpdateHardCurrencySpawnCount();
    // Reset before the distance is drawn: from 107 of 100 units the remaining stretch would come
    // out as -7.
    m_CurrentGroupSegments = 0;  // what went past the group's end is dropped
    UpdateNextSpawnSegmentCount();
}

void HardCurrencySpawnController::UpdateHardCurrencySpawnCount() {
    // Held as a copy, so later changes in the player's statistics do not switch tables in mid-run.
    if (!m_ActiveWeights) m_ActiveWeights = ChooseWeights();
    m_HardCurrencyToSpawn += WeightedSelection::Select(*m_Random, *m_ActiveWeights);
    Report("<color=green>Update HC!</color> Current Spawn Pool = ");
}

void HardCurrencySpawnController::UpdateNextSpawnSegmentCount() {
    // An empty pool leaves this value standing, a distance the group does not reach.
    m_NextSpawnDistance = std::numeric_limits<int>::max();
    if (m_HardCurrencyToSpawn < 1) return;
    // The rest of the group is split evenly and the gem falls within the first share. At 20 of 100
    // units with 4 gems, the share is 20, and a draw of 0.5 places the gem at 30. With more gems
    // than units left, the share is 0 and the gem is due at once.
    const int share = (m_TotalGroupSegments - m_CurrentGroupSegments) / m_HardCurrencyToSpawn;
    m_NextSpawnDistance = m_CurrentGroupSegments + Mathf::FloorToInt(static_cast<float>(share) * m_Random->value());
}

void HardCurrencySpawnController::Report(std::string_view what) const {
    Detavix::Log(DETAVIX_TAG, fmt::format("{}{}", what, m_HardCurrencyToSpawn));
}
