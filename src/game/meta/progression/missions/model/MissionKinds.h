/*
 * Declares small mission classes that inherit the constructors of BaseMission, so the factory
 * table can build each concrete one with the same four arguments. Two abstract or shared bases
 * hold the conditions for being dealt, and the concrete classes below them add a further
 * condition, an event test or a pickup. Where only data would differ, several mission names are
 * aliases of one type.
 */
#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/missions/model/BaseMission.h"

// The missions that differ from the plain one in a single rule.
namespace TavixStudios::Velkar {

/// Offered only to players who skip advertisements, in a country that the data server knows.
class BaseAdMission : public BaseMission {
public:
    using BaseMission::BaseMission;
    bool IsIncludedInMissionSelection() const override;
};

// Adds to the conditions of BaseAdMission a minimum number of loops since the last advertisement.
class MissionDoubleDouble final : public BaseAdMission {
public:
    // Inclusive: a count of exactly 5 is enough.
    static constexpr int LOOP_WITHOUT_REWARDED_AD_TO_ENABLE_MISSION = 5;

    using BaseAdMission::BaseAdMission;
    bool IsIncludedInMissionSelection() const override;
};

// Counts watched advertisements, whatever key its own data has.
class MissionMovieBuff final : public BaseAdMission {
public:
    using BaseAdMission::BaseAdMission;
    bool ShouldHandleEvent(MissionEvent& missionEvent) const override;
};

/// Offered only once its power-up is unlocked.
class BoostMissionBase : public BaseMission {
public:
    using BaseMission::BaseMission;
    bool IsIncludedInMissionSelection() const override;
    // The one thing a subclass must supply; the selection test asks for it at each call.
    virtual ePickup RequiredUnlockedBoost() const = 0;
};

// Takes the pickup as a template argument, so a new mission of this sort needs an alias, a name in
// DERIVED_MISSION_CLASSES and a factory at the same position.
template <ePickup Boost>
class BoostMission final : public BoostMissionBase {
public:
    using BoostMissionBase::BoostMissionBase;
    ePickup RequiredUnlockedBoost() const override { return Boost; }
};

using Mission3For1 = BoostMission<ePickup::TRI_SHOT_PICKUP>;
using MissionBlasterAmp = BoostMission<ePickup::DAMAGE_PICKUP>;
using MissionLaserPickup = BoostMission<ePickup::LASER_PICKUP>;
using MissionMagnetized = BoostMission<ePickup::MAGNET_PICKUP>;
using MissionProtected = BoostMission<ePickup::SHIELD_PICKUP>;
using MissionTargetSeaker = BoostMission<ePickup::HOMING_PICKUP>;

/// Counts only what the hero does as a robot.
class RobotMission final : public BaseMission {
public:
    using BaseMission::BaseMission;
    bool ShouldHandleEvent(MissionEvent& missionEvent) const override;
};

using MissionCrystalineRobot = RobotMission;
using MissionGoldRushRobot = RobotMission;

class MissionUpgradeArmour final : public BaseMission {
public:
    using BaseMission::BaseMission;
    std::string Description() const override;
};

class MissionUpgradeBlaster final : public BaseMission {
public:
    using BaseMission::BaseMission;
    std::string Description() const override;
};

// Its text has one blank: the filler goes into {0}, and the goal is not passed.
class EvolveZarvo final : public BaseMission {
public:
    using BaseMission::BaseMission;
    std::string Description() const override { return DescribeWith(Localize(ConfigData().FillerKey)); }
};

}  // namespace TavixStudios::Velkar
