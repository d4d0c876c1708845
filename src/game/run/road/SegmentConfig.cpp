/*
 * Ties the keys of the JSON document to the members of the configuration structs, and reads a
 * document through them into ActiveConfig.
 */
#include "game/run/road/SegmentConfig.h"

#include "engine/assets/Fields.h"
#include "persistence/json/JsonConvert.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

// The strings are the keys in the document. Renaming a member leaves them as they are, while
// changing a string cuts off documents already written with it.
void SegmentConfig::SegmentOverrideData::Describe(Fields<SegmentOverrideData>& fields) {
    fields.Optional("ID", &SegmentOverrideData::ID);
    fields.Optional("IsDisabled", &SegmentOverrideData::IsDisabled);
    fields.Optional("Difficulty", &SegmentOverrideData::Difficulty);
    fields.Optional("BoostsRequired", &SegmentOverrideData::BoostsRequired);
    fields.Optional("OverrideSegmentID", &SegmentOverrideData::OverrideSegmentID);
}

void SegmentConfig::sSegmentSpacingData::Describe(Fields<sSegmentSpacingData>& fields) {
    fields.Optional("GameModeType", &sSegmentSpacingData::GameModeType);
    fields.Optional("NumberOfSpacingSegmentPer10DifficultyTable",
                    &sSegmentSpacingData::NumberOfSpacingSegmentPer10DifficultyTable);
    fields.Optional("Segments", &sSegmentSpacingData::Segments);
}

void SegmentConfig::SegmentConfiguration::Describe(Fields<SegmentConfiguration>& fields) {
    fields.Optional("OverrideData", &SegmentConfiguration::OverrideData);
    fields.Optional("SegmentSpacingData", &SegmentConfiguration::SegmentSpacingData);
}

void SegmentConfig::LoadFromJsonFile(const JSONFile& jsonFile) {
    // Replaces the configuration as a whole, so nothing of an earlier load is merged in, and any
    // OverrideSegment set on the old entries goes with them.
    ActiveConfig = JsonConvert::Deserialize<SegmentConfiguration>(jsonFile.ToJson());
}
