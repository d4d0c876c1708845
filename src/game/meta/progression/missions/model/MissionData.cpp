/*
 * Ties the field names of authored mission data to the members of MissionData, one call for each.
 * All of them are registered as optional. The quoted names belong to the data format, so renaming
 * a member leaves them as they are, while a new member needs its own line here.
 */
#include "game/meta/progression/missions/model/MissionData.h"

using namespace Engine;

namespace TavixStudios::Velkar {

void MissionData::Describe(Fields<MissionData>& fields) {
    fields.Optional("Key", &MissionData::Key);
    fields.Optional("Type", &MissionData::Type);
    fields.Optional("RewardGroup", &MissionData::RewardGroup);
    fields.Optional("Title", &MissionData::Title);
    fields.Optional("ObjectIDs", &MissionData::ObjectIDs);
    fields.Optional("DescriptionFormat", &MissionData::DescriptionFormat);
    fields.Optional("FillerKey", &MissionData::FillerKey);
    fields.Optional("UpSellMission", &MissionData::UpSellMission);
    fields.Optional("NumericalObjectives", &MissionData::NumericalObjectives);
    fields.Optional("IconLayerSprites", &MissionData::IconLayerSprites);
    fields.Optional("HasNoCooldownAfterCompletion", &MissionData::HasNoCooldownAfterCompletion);
}

}  // namespace TavixStudios::Velkar
