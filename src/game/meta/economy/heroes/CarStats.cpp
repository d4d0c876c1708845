/*
 * Formats the three stat records as single lines of text under the current culture, so the same
 * numbers may read differently between settings and the text is for people rather than for
 * parsing. The Level members are left out, so records taken at different curve points can print
 * alike.
 */
#include "game/meta/economy/heroes/CarStats.h"

#include "engine/base/Format.h"

using namespace Engine;

std::string HealthData::ToString() const {
    return Format(Culture::Current(), "[Health: HP={0}]", Health);
}

std::string WeaponData::ToString() const {
    return Format(Culture::Current(),
                  "[WeaponData: BlasterDPS={0}, TriShotArmsDPS={1}, TriShotDuration={2}, HommingMissileDPS={3}, "
                  "HommingMissileDuration={4}, LaserDPS={5}, LaserDuration={6}]",
                  BlasterDPS, TriShotArmsDPS, TriShotDuration, HommingMissileDPS, HommingMissileDuration, LaserDPS,
                  LaserDuration);
}

std::string BoostData::ToString() const {
    return Format(Culture::Current(),
                  "[BoostData: MagnetDuration={0}, MagnetRadius={1}, ShieldDuration={2}, Repair={3}]", MagnetDuration,
                  MagnetRadius, ShieldDuration, Repair);
}
