/*
 * Fills the road generator's settings from a parsed JSON table. Single settings are overlaid on
 * the current values one by one, while the list of curve kinds is replaced as a whole. A file
 * without values changes nothing.
 */
#include "game/run/procedural/RoadConfig.h"

#include "core/tables/HashtableExtensions.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace {

float Number(const Table& table, std::string_view key) {
    return static_cast<float>(GetValue(table, key, 0.0));
}

// Each entry starts from a fresh struct, so a missing number becomes 0 and a missing ID an empty
// string; nothing is inherited from an earlier curve.
sRoadCurveConfig ParseCurve(const Table& entry) {
    sRoadCurveConfig curve;
    curve.ID = GetValue(entry, "ID", std::string());
    curve.FinalPointMaxAngle = Number(entry, "FinalPointMaxAngle");
    curve.CurveLengthMultiplier = Number(entry, "CurveLengthMultiplier");
    curve.ControlPointDistanceX = {Number(entry, "MinControlPointDistanceX"),
                                   Number(entry, "MaxControlPointDistanceX")};
    curve.ControlPointDistanceY = {Number(entry, "MinControlPointDistanceY"),
                                   Number(entry, "MaxControlPointDistanceY")};
    curve.ControlPointLength = Number(entry, "ControlPointLength");
    curve.ControlPointMaxAngle = Number(entry, "ControlPointMaxAngle");
    curve.SectionLengthRange = {Number(entry, "SectionLengthMin"), Number(entry, "SectionLengthMax")};
    // The number is read as a double and cut towards zero, so 3.9 gives 3 lanes.
    curve.MaxNumLanes = static_cast<int>(GetValue(entry, "MaxNumLanes", 0.0));
    return curve;
}

}  // namespace

void RoadConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) {
    if (jsonFile.HasValues()) ParseConfig(jsonFile.Values());
}

void RoadConfig::ParseConfig(const Table& table) {
    const auto read = [&](std::string_view key, float& setting) {
        // The current value doubles as the fallback, so settings can be loaded in several passes
        // that each name only a few keys.
        if (table.Contains(key)) setting = static_cast<float>(GetValue(table, key, static_cast<double>(setting)));
    };
    read("LaneWidth", m_LaneWidth);
    read("LaneChangeLength", m_LaneChangeLength);
    read("StraightSectionMinLength", m_StraightSectionLength.Min);
    read("StraightSectionMaxLength", m_StraightSectionLength.Max);
    read("SingleLaneGainChance", m_SingleLaneGainChance);
    read("DoubleLaneGainChange", m_DoubleLaneGainChance);
    read("UpLaneDirectionChance", m_UpLaneDirectionChance);

    const List* curves = table.Contains("RoadCurviness") ? table.Get("RoadCurviness").TryAs<List>() : nullptr;
    if (!curves || curves->empty()) return;  // an empty list keeps the kinds there were
    // Cleared only once a non-empty list is at hand. Pointers to old entries do not survive this,
    // though the reference from CurveConfigs() stays valid.
    m_CurveConfigs.clear();
    for (const Value& element : *curves) {
        // Elements that are not tables are passed over, so fewer curves can result than the list
        // has elements.
        if (const Table* entry = element.TryAs<Table>()) m_CurveConfigs.push_back(ParseCurve(*entry));
    }
}
