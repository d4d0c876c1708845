#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine
class CamerasController;
class HealthComponent;

/// The names and fixed tables of heroes, stats and pickups, which the run and the menus share.
namespace CarUtilities {

/// A member's name is the hero's key in documents, saves and telemetry.
enum class eCars { ZARVO, BRENTA, BRAXOR, WENNA, KESTROW, TUMBO, MEDRIN, DORREL, SKELDA, HELVI, GARVEL };
ENGINE_ENUM(eCars, ZARVO, BRENTA, BRAXOR, WENNA, KESTROW, TUMBO, MEDRIN, DORREL, SKELDA, HELVI, GARVEL);

enum class eStat { HEALTH, BOOST, BLASTER };
ENGINE_ENUM(eStat, HEALTH, BOOST, BLASTER);

enum class ePickup {
    NONE,
    SOFT_CURRENCY_PICKUP,
    HARD_CURRENCY_PICKUP,
    MAGNET_PICKUP,
    TRI_SHOT_PICKUP,
    HOMING_PICKUP,
    REPAIR_PICKUP,
    SHIELD_PICKUP,
    LASER_PICKUP,
    DAMAGE_PICKUP,
    SCORE_PICKUP,
    SOFT_CURRENCY_BUNDLE,
};
ENGINE_ENUM(ePickup, NONE, SOFT_CURRENCY_PICKUP, HARD_CURRENCY_PICKUP, MAGNET_PICKUP, TRI_SHOT_PICKUP, HOMING_PICKUP,
            REPAIR_PICKUP, SHIELD_PICKUP, LASER_PICKUP, DAMAGE_PICKUP, SCORE_PICKUP, SOFT_CURRENCY_BUNDLE);

enum class eCharacterDifficulty { EASY, MEDIUM, HARD };
ENGINE_ENUM(eCharacterDifficulty, EASY, MEDIUM, HARD);

struct sCharacterDifficultyStyle {
    eCharacterDifficulty Difficulty;
    int MaxColorDifficulty;  // the highest step of the difficulty ramp that still gets this style
    std::string_view LevelIconRampProfile;
    Engine::Color StatIconColor;
    Engine::Color StatBackgroundTextColor;
    std::string_view HighlightSpriteID;
};

/// A stat curve: (equation point, value) pairs by ascending point.
using StatPattern = std::vector<std::pair<int, float>>;

inline constexpr int PICKUP_MAX_LEVEL = 5;
inline constexpr const char* HEALTH_REFERENCE_ENTITY_ID = "BreakableWall";
inline constexpr const char* PLAYER_PHYSICS_LAYER = "Player";
inline constexpr const char* PICKUPS_PATH_FORMAT = "Prefabs/Pickups/{0}";
inline constexpr const char* COMMON_EXPLOSIONS_PATH = "Particles/Explosion";
inline constexpr const char* LEVEL_SPRITE_NAME = "LV{0}_Grayscale";  // the evolution, counted from 1
inline constexpr const char* FLAT_LEVEL_SPRITE_NAME = "FlatLV{0}_Grayscale";

inline constexpr std::array UPGRADABLE_PICKUPS{ePickup::HOMING_PICKUP,   ePickup::MAGNET_PICKUP, ePickup::SHIELD_PICKUP,
                                               ePickup::TRI_SHOT_PICKUP, ePickup::LASER_PICKUP,  ePickup::DAMAGE_PICKUP,
                                               ePickup::REPAIR_PICKUP,   ePickup::SCORE_PICKUP};

/// By evolution level.
inline constexpr std::array EVOLVE_BACK_SPRITE_NAMES{"Level_1_2",     "Level_1_2",     "Level_3_4",    "Level_3_4",
                                                     "Level_5_6",     "Level_5_6",     "Level_7_8",    "Level_7_8",
                                                     "Level_9_10_11", "Level_9_10_11", "Level_9_10_11"};

/// By hero, in the order of eCars.
inline constexpr std::array<std::string_view, 11> CAR_TO_COLORAMP{
    "ColorRamp_ZarvoTitle",   "ColorRamp_StealthZarvoTitle", "ColorRamp_BraxorTitle", "ColorRamp_WennaTitle",
    "ColorRamp_KestrowTitle", "ColorRamp_TumboTitle",        "ColorRamp_Medrin",      "ColorRamp_DorrelTitle",
    "ColorRamp_SkeldaTitle",  "ColorRamp_HelviTitle",        "ColorRamp_GarvelTitle"};

/// From the easiest grade up; a grade covers the ramp's steps up to its MaxColorDifficulty.
extern const std::array<sCharacterDifficultyStyle, 3> DIFFICULTY_STYLES;

/// The colour ramp of the hero's title and badges.
std::string_view ColorRampName(eCars car);

/// Straight lines between the pairs. The curve repeats after its last point, each period building on the one before.
float GetStatValueInPattern(const StatPattern& pattern, int point);

/// How hard the hero will find the coming road with its present firepower.
const sCharacterDifficultyStyle& GetDifficulty(eCars car);
/// The grade of a gun that needs this long to break a wall, given the seconds that each step of the ramp allows.
const sCharacterDifficultyStyle& GetDifficulty(float secondsToBreakWall, const std::vector<float>& secondsRequirements);

/// Both go by the virtual camera's raw position, so shakes and blends do not move the result.
Engine::Vector2 ViewportToWorldPoint(Engine::Ref<Engine::Camera> mainCamera,
                                     Engine::Ref<CamerasController> camerasController,
                                     Engine::Vector2 viewportPosition);
Engine::Vector2 WorldToViewportPoint(Engine::Ref<Engine::Camera> mainCamera,
                                     Engine::Ref<CamerasController> camerasController, Engine::Vector2 worldPoint);

std::string GetPickupPath(ePickup pickup);

/// On the collider's object or above it, or else below it.
Engine::Ref<HealthComponent> GetHealthComponent(Engine::Ref<Engine::Collider2D> collider);

/// Shots do not lead their target, so that a child can dodge them by moving on.
inline Engine::Vector2 CalculateInterception(Engine::Vector2 sourcePosition, float sourceSpeedTowardTarget,
                                             Engine::Vector2 targetPosition, Engine::Vector2 targetSpeed) {
    return targetPosition;
}

}  // namespace CarUtilities

using CarUtilities::eCars;
using CarUtilities::ePickup;
using CarUtilities::eStat;
