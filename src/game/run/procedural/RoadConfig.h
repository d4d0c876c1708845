#pragma once

#include <string_view>
#include <vector>

#include "core/random/MinMax.h"
#include "persistence/config/FilterableConfiguration.h"

/// One kind of curved section of the generated road: how far it turns, how long it runs, how its control points
/// wander, and how many lanes it can hold.
struct sRoadCurveConfig {
    std::string ID;
    float FinalPointMaxAngle = 0.0f;  // degrees
    float CurveLengthMultiplier = 0.0f;
    float MaxAspect = 0.0f;  // no document key sets it; the lateral spread of a curve is bounded by it
    MinMaxFloat ControlPointDistanceX;
    MinMaxFloat ControlPointDistanceY;
    float ControlPointLength = 0.0f;
    float ControlPointMaxAngle = 0.0f;  // degrees
    MinMaxFloat SectionLengthRange;
    int MaxNumLanes = 0;
};

/// The settings of the generated road. A key that is absent keeps its value.
class RoadConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view DATA_SERVER_ROAD_CONFIG_FILENAME = "RoadConfig";

    std::string Key() const override { return std::string(DATA_SERVER_ROAD_CONFIG_FILENAME); }

    float LaneWidth() const { return m_LaneWidth; }
    float LaneChangeLength() const { return m_LaneChangeLength; }
    const std::vector<sRoadCurveConfig>& CurveConfigs() const { return m_CurveConfigs; }
    MinMaxFloat StraightSectionLength() const { return m_StraightSectionLength; }
    float SingleLaneGainChance() const { return m_SingleLaneGainChance; }
    float DoubleLaneGainChance() const { return m_DoubleLaneGainChance; }
    float UpLaneDirectionChance() const { return m_UpLaneDirectionChance; }

    void ParseConfig(const Engine::Table& table);

protected:
    float m_LaneWidth = 3.0f;
    float m_LaneChangeLength = 15.0f;
    std::vector<sRoadCurveConfig> m_CurveConfigs;
    MinMaxFloat m_StraightSectionLength{0.0f, 0.0f};
    float m_SingleLaneGainChance = 0.5f;
    float m_DoubleLaneGainChance = 0.25f;
    float m_UpLaneDirectionChance = 0.75f;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override;
};
