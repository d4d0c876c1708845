/*
 * Chooses the next stretch by how far each one trails its target share of the road. Add books the
 * units placed, GetModePercentageOfGameplay gives target minus actual share, and ChooseAfter takes
 * the largest result among the stretches allowed next.
 */
#include "game/run/modes/GameModeShares.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ModeAndBiome kCity{eGameModeStateId::DODGING_STATE, eBiomeId::CITY};
constexpr ModeAndBiome kDirt{eGameModeStateId::DODGING_STATE, eBiomeId::DIRT};
constexpr ModeAndBiome kChase{eGameModeStateId::CHASE_STATE, eBiomeId::DIRT};
constexpr ModeAndBiome kRobot{eGameModeStateId::ROBOT_STATE, eBiomeId::BASE};

/// Only dodging is counted by biome.
ModeAndBiome KeyOf(ModeAndBiome stretch) {
    return stretch.mode == kCity.mode ? stretch : ModeAndBiome{stretch.mode, eBiomeId::NONE};
}

float TargetOf(ModeAndBiome stretch, const GameModeShares::Targets& targets) {
    if (stretch == kCity) return targets.DodgeCityTargetPercent;
    // CITY was handled above, so dodging in any other biome takes the dirt target.
    if (stretch.mode == kDirt.mode) return targets.DodgeDirtTargetPercent;
    if (stretch.mode == kChase.mode) return targets.ChaseTargetPercent;
    if (stretch.mode == kRobot.mode) return targets.RobotTargetPercent;
    return 0.0f;
}

/// Of equal lags, the earlier wins.
std::vector<ModeAndBiome> CandidatesAfter(ModeAndBiome last) {
    // Neither chase nor robot follows itself, and after any mode but chase and dodging only
    // dodging is on offer.
    if (last.mode == kChase.mode) return {kCity, kDirt, kRobot};
    if (last.mode == kCity.mode) return {last == kCity ? kDirt : kCity, kChase, kRobot};
    return {kDirt, kCity};
}

}  // namespace

void GameModeShares::Add(ModeAndBiome stretch, int units) {
    m_DistancesTravelled[KeyOf(stretch)] += units;
    // Modes without a target, such as the start, count here too and so lower every other share.
    m_TotalDistance += units;
}

float GameModeShares::GetModePercentageOfGameplay(ModeAndBiome stretch, const Targets& targets) const {
    // Avoids dividing by zero; all candidates then tie and the first is chosen.
    if (m_TotalDistance == 0) return 0.0f;

    const auto entry = m_DistancesTravelled.find(KeyOf(stretch));
    const int travelled = entry == m_DistancesTravelled.end() ? 0 : entry->second;
    // With a target of 0.4 and 30 of 100 units the result is 0.1; a negative result means the
    // stretch has had more than its share.
    return TargetOf(stretch, targets) - static_cast<float>(travelled) / static_cast<float>(m_TotalDistance);
}

ModeAndBiome GameModeShares::ChooseAfter(ModeAndBiome last, const Targets& targets) const {
    const auto lag = [&](ModeAndBiome stretch) { return GetModePercentageOfGameplay(stretch, targets); };
    return std::ranges::max(CandidatesAfter(last), {}, lag);
}
