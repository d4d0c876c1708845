/*
 * Implements the single rules by which these missions depart from the plain one. Some decide
 * whether a mission may be dealt at all, some narrow or replace the test for events that count,
 * and some fill the description with other words. Counting and saving stay with BaseMission.
 */
#include "game/meta/progression/missions/model/MissionKinds.h"

#include "core/patterns/ServiceLocator.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/player/LocalizationUtilities.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/car/CarContext.h"
#include "persistence/config/IConfigurationSource.h"
#include "services/advertising/front/AdvertisementHelper.h"

namespace TavixStudios::Velkar {

bool BaseAdMission::IsIncludedInMissionSelection() const {
    using Configurations::IConfigurationSource;
    using namespace PlayerInsights;
    using Tavix::Advertisements::AdvertisementHelper;
    // A mission that needs an advertisement is dealt only while advertisements can come, or it could never be done.
    if (!AdvertisementHelper::HasAdServicesInRegistry() || !AdvertisementHelper::IsAdvertisementEnabled()) return false;
    // Without a configuration source, or with an unknown country, the mission is not offered.
    const auto server = Tavix::Core::CoreServices::Get<IConfigurationSource>();
    return server && server->ClientCountryCode() != IConfigurationSource::kUnknownCode &&
           PlayerProfile::Instance()->CurrentPlayerProfile.AdWatchStatus == eAdWatchStatus::SKIPPER;
}

// WatchedRewardedAd sets the loop count back to 0, so after a rewarded advertisement this mission
// stays out until the count is 5 again; at 4 it is still refused.
bool MissionDoubleDouble::IsIncludedInMissionSelection() const {
    return BaseAdMission::IsIncludedInMissionSelection() &&
           GameStatistics::Instance()->LoopsSinceAds() >= LOOP_WITHOUT_REWARDED_AD_TO_ENABLE_MISSION;
}

// Replaces the base test instead of extending it: the mission's own key and its ObjectIDs play no
// part.
bool MissionMovieBuff::ShouldHandleEvent(MissionEvent& missionEvent) const {
    return missionEvent.Values.Get(MissionEvent::MISSION_KEY, "") == MissionsUtilities::WATCHED_AD;
}

bool BoostMissionBase::IsIncludedInMissionSelection() const {
    return BoostDataManager::Instance()->IsPickupUnlocked(RequiredUnlockedBoost());
}

// Both conditions must hold, so whoever dispatches such an event has to attach PLAYER_STATE.
bool RobotMission::ShouldHandleEvent(MissionEvent& missionEvent) const {
    return BaseMission::ShouldHandleEvent(missionEvent) &&
           missionEvent.Values.Get(MissionsUtilities::PLAYER_STATE) == eCarStates::ROBOT_RUN;
}

// Puts the hero's name in {0} and the stat's name in {1}, where the plain mission has its goal and
// filler.
std::string MissionUpgradeArmour::Description() const {
    return DescribeWith(Localize(LocalizationUtilities::CAR_TYPE_TOSTRING.at(eCars::ZARVO)),
                        Localize("TITLE_STAT_ARMOUR"));
}

std::string MissionUpgradeBlaster::Description() const {
    return DescribeWith(Localize(LocalizationUtilities::CAR_TYPE_TOSTRING.at(eCars::ZARVO)),
                        Localize("TITLE_STAT_BLASTER"));
}

}  // namespace TavixStudios::Velkar
