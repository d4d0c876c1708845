#include "game/enemies/flying/FlyingBossConfig.h"

#include "core/tables/SerializationUtilities.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

using namespace Engine;
using TavixStudios::JsonUtilities::JSONFile;

ENGINE_CLASS(FlyingBossConfig, TavixStudios::Configurations::Filtering::FilterableConfiguration);
ENGINE_CLASS(HeliConfig, FlyingBossConfig);
ENGINE_CLASS(PlaneConfig, FlyingBossConfig);

float FlyingBossConfig::AtDifficulty(const Levels& levels, int difficulty) {
    return levels[std::clamp(difficulty, 0, static_cast<int>(levels.size()) - 1)];
}

void FlyingBossConfig::LoadFromJsonFile(const JSONFile& document) {
    const Table& hash = document.Values();
    BulletSpeeds = ParseList(hash, "BulletSpeeds", DefaultLevels());
    BulletDamage = ParseList(hash, "BulletDamage", DefaultLevels());
    MissileSpeeds = ParseList(hash, "MissileSpeeds", DefaultLevels());
    MissileDamage = ParseList(hash, "MissileDamage", DefaultLevels());
    LaserDamage = ParseList(hash, "LaserDamage", DefaultLevels());
    Health = ParseList(hash, "Health", DefaultHealth());
}

FlyingBossConfig::Levels FlyingBossConfig::ParseList(const Table& hash, std::string_view listKey,
                                                     const Levels& defaultList) const {
    try {
        Levels levels =
            TavixStudios::Velkar::Serialization::SerializationUtilities::ParseList(hash, listKey, defaultList);
        if (!levels.empty()) return levels;
        Log::Error("{}: \"{}\" is empty, and keeps its default.", Key(), listKey);
    } catch (const std::exception& exception) {
        Log::Error("{}: \"{}\" keeps its default. {}", Key(), listKey, exception.what());
    }
    return defaultList;
}

void PlaneConfig::LoadFromJsonFile(const JSONFile& document) {
    FlyingBossConfig::LoadFromJsonFile(document);
    const Table& hash = document.Values();
    BombDropDamage = ParseList(hash, "BombDropDamage", DefaultLevels());
    TargetRatioRobotMode = ParseRatio(hash, "TargetRatioRobotMode", kDefaultRobotRatio);
    TargetRatioPlaneMode = ParseRatio(hash, "TargetRatioPlaneMode", kDefaultPlaneRatio);
    TargetRatioBomberMode = ParseRatio(hash, "TargetRatioBomberMode", 0.0f);
}

float PlaneConfig::ParseRatio(const Table& hash, std::string_view key, float defaultRatio) const {
    try {
        return TavixStudios::Extensions::HashtableExtensions::GetValue(hash, key, defaultRatio);
    } catch (const std::exception& exception) {
        Log::Error("{}: \"{}\" keeps its default. {}", Key(), key, exception.what());
        return defaultRatio;
    }
}
