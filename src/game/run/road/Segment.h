#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/random/MinMax.h"
#include "engine/scene/Asset.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/run/layout/SegmentLayout.h"
#include "game/run/modes/GameModeIds.h"

class GameEntityData;

/// An authored piece of road. Its file's name is its identity, so no two may share one.
class Segment final : public Engine::Asset {
public:
    struct sTextureReferences {
        std::string TexturePath;
        int ReferenceCount = 0;
    };

    static constexpr float UNIT_LENGTH = 25.0f;
    static constexpr float LANE_WIDTH = 2.5f;

    static void Describe(Engine::Fields<Segment>& fields);
    void OnAfterLoad() override;
    /// A run loads the segments that fit either end of its window of difficulties, so a range narrower than the
    /// window could lie between the ends and never be dealt.
    void OnValidate() override;

    float Length() const { return static_cast<float>(m_UnitLengthCount) * UNIT_LENGTH; }
    bool IsValidForDifficulty(int difficulty) const;
    /// Only the two ends of the window are tried.
    bool IsValidForWindow(MinMaxInt window) const;
    bool IsValidForBoosts() const;

    eGameModeStateId m_Type = eGameModeStateId::EMPTY_STATE;
    eBiomeId m_Biome = eBiomeId::NONE;
    eTransitionState m_TransitionType = eTransitionState::MAIN;
    MinMaxInt m_Difficulty;  ///< 0 to 0 is every level, but the dodging bags never deal such a segment.
    int m_UnitLengthCount = 1;
    bool m_IsSingleSpawn = false;  ///< A player meets it once, ever.
    std::vector<ePickup> m_RequiredUnlockedBoost;
    std::vector<std::shared_ptr<GameEntityData>> m_GameEntities;
    std::vector<sTextureReferences> m_TextureReferences;

private:
    SegmentLayout m_Layout;
};

/// A segment as the bags hold it.
struct sSegmentDifficulty {
    bool operator==(const sSegmentDifficulty&) const = default;

    std::string SegmentName;
    MinMaxInt Difficulty;
};
