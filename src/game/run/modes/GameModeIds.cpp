/*
 * Converts a stretch to and from its text key.
 */
#include "game/run/modes/GameModeIds.h"

#include "engine/base/Strings.h"

using namespace Engine;

std::optional<ModeAndBiome> ModeAndBiome::FromKey(std::string_view key) {
    const std::vector<std::string> parts = Strings::Split(key, '-');
    // Exactly one hyphen is allowed; the underscores in mode names don't split.
    // "DODGING_STATE-CITY" gives two parts, while "CITY" gives one and is refused.
    if (parts.size() != 2) return std::nullopt;

    const auto mode = TryParseEnum<eGameModeStateId>(parts[0]);
    const auto biome = TryParseEnum<eBiomeId>(parts[1]);
    if (!mode || !biome) return std::nullopt;
    return ModeAndBiome{*mode, *biome};
}

std::string ModeAndBiome::Key() const {
    return fmt::format("{}-{}", mode, biome);
}
