#pragma once

#include <string>

struct HealthData {
    float Level = 0;  // the point on the health curve
    float Health = 0;

    std::string ToString() const;
};

/// Damage is per second, and durations are in seconds.
struct WeaponData {
    float Level = 0;  // the point on the blaster curves
    float BlasterDPS = 0;
    float TriShotArmsDPS = 0;
    float TriShotDuration = 0;
    float HommingMissileDPS = 0;
    float HommingMissileDuration = 0;
    float LaserDPS = 0;
    float LaserDuration = 0;

    std::string ToString() const;
};

struct BoostData {
    float Level = 0;
    float MagnetDuration = 0;
    float MagnetRadius = 0;  // world units
    float ShieldDuration = 0;
    float Repair = 0;  // a fraction of the maximum health

    std::string ToString() const;
};

/// A hero's stats as the run needs them: numbers, as they were when the record was taken.
struct CarStats {
    ::HealthData HealthData;
    ::WeaponData WeaponData;
    ::BoostData BoostData;
};
