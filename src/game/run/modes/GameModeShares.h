#pragma once

#include <map>
#include <optional>

#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/modes/GameModeIds.h"

/// Counts the road that each mode has had, and tells which is most overdue.
class GameModeShares {
public:
    using Targets = GameModeControllerConfig::sGameModeConfig;

    void Add(ModeAndBiome stretch, int units);
    /// The target share less the share travelled, so above 0 for a mode that lags.
    float GetModePercentageOfGameplay(ModeAndBiome stretch, const Targets& targets) const;
    /// Never the same stretch again. Dodging follows anything but dodging and a chase.
    ModeAndBiome ChooseAfter(ModeAndBiome last, const Targets& targets) const;

private:
    std::map<ModeAndBiome, int> m_DistancesTravelled;
    int m_TotalDistance = 0;
};
