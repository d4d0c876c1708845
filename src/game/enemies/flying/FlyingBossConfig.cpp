/*
 * Fills a flying boss's tuning values from a JSON table, key by key, and looks them up by
 * difficulty. Loading calls the virtual ParseConfig, so a plane's extra keys are read after the
 * shared ones. A key that cannot be read is logged and gets its default, without stopping the
 * rest.
 */
#include "game/enemies/flying/FlyingBossConfig.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

using namespace Engine;
using TavixStudios::JsonUtilities::JSONFile;

ENGINE_CLASS(FlyingBossConfig, TavixStudios::Configurations::Filtering::FilterableConfiguration);
ENGINE_CLASS(HeliConfig, FlyingBossConfig);
ENGINE_CLASS(PlaneConfig, FlyingBossConfig);

float FlyingBossConfig::AtDifficulty(const Levels& levels, int difficulty) {
    // Needs a list with at least one value, or the upper bound would be -1. With ten values,
    // difficulty 12 reads index 9 and -1 reads index 0.
    return levels[std::clamp(difficulty, 0, static_cast<int>(levels.size()) - 1)];
}

void FlyingBossConfig::LoadFromJsonFile(const JSONFile& document) {
    // A document without values changes nothing, so the fields keep what they held.
    if (!document.HasValues()) return;
    const Table hash = document.Values();
    ParseConfig(hash);
}

void FlyingBossConfig::ParseConfig(const Table& hash) {
    using Keys = SerializationKeys;
    BulletSpeeds = ParseList(hash, Keys::BulletSpeeds, Defaults::BulletSpeeds);
    BulletDamage = ParseList(hash, Keys::BulletDamage, Defaults::BulletDamage);
    MissileSpeeds = ParseList(hash, Keys::MissileSpeeds, Defaults::MissileSpeeds);
    MissileDamage = ParseList(hash, Keys::MissileDamage, Defaults::MissileDamage);
    LaserDamage = ParseList(hash, Keys::LaserDamage, Defaults::LaserDamage);
    Health = ParseList(hash, Keys::Health, Defaults::Health);
}

void FlyingBossConfig::LogKeptDefault(std::string_view listKey, std::string_view reason) const {
    Log::Error("{}: \"{}\" keeps its default. {}", Key(), listKey, reason);
}

void PlaneConfig::ParseConfig(const Table& hash) {
    FlyingBossConfig::ParseConfig(hash);
    using Keys = SerializationKeys;
    BombDropDamage = ParseList(hash, Keys::BombDropDamage, Defaults::BombDropDamage);
    TargetRatioRobotMode = ParseRatio(hash, Keys::TargetRatioRobotMode, Defaults::TargetRatioRobotMode);
    TargetRatioPlaneMode = ParseRatio(hash, Keys::TargetRatioPlaneMode, Defaults::TargetRatioPlaneMode);
    TargetRatioBomberMode = ParseRatio(hash, Keys::TargetRatioBomberMode, Defaults::TargetRatioBomberMode);
}

float PlaneConfig::ParseRatio(const Table& hash, std::string_view key, float defaultRatio) const {
    // Caught for each key, so one unreadable ratio does not cost the others.
    try {
        return TavixStudios::Extensions::HashtableExtensions::GetValue(hash, key, defaultRatio);
    } catch (const std::exception& exception) {
        Log::Error("{}: \"{}\" keeps its default. {}", Key(), key, exception.what());
        return defaultRatio;
    }
}
