/*
 * Does the shared arithmetic for heroes: reading stat curves, grading difficulty, and converting
 * between viewport and world positions. The grade for a hero divides the health of a reference
 * wall by the hero's blaster damage, finds the resulting seconds on the difficulty ramp, and picks
 * the first style that covers that step. The two conversions are inverses because both build on
 * ViewSize and ViewCentre.
 */
#include "game/meta/economy/heroes/CarUtilities.h"

#include "core/tables/EnumExtensions.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/progress/RunProgression.h"

using namespace Engine;

namespace CarUtilities {

// GetDifficulty returns the first style whose MaxColorDifficulty fits, so these must stay in
// ascending order. Steps 0 and 1 are EASY, step 2 is MEDIUM, and later ones up to 999 are HARD.
const std::array<sCharacterDifficultyStyle, 3> DIFFICULTY_STYLES{{
    {eCharacterDifficulty::EASY, 1, "Easy", {0.5f, 1, 0.5f, 1}, {0, 0.5f, 0, 0.4f}, "Level_Icon_Box_Green"},
    {eCharacterDifficulty::MEDIUM,
     2,
     "Medium",
     {1, 0.95f, 0.5f, 1},
     {0.5f, 0.5f, 0, 0.5f},
     "Level_Icon_Box_Red_Yellow"},
    {eCharacterDifficulty::HARD, 999, "Hard", {1, 0.5f, 0.5f, 1}, {0.5f, 0, 0, 0.45f}, "Level_Icon_Box_Red"},
}};

namespace {

Vector2 ViewSize(const Camera& camera) {
    // The orthographic size is half the view's height. With size 5 and aspect 0.5 the view is 5
    // wide and 10 high.
    return Vector2(camera.Aspect(), 1.0f) * (camera.OrthographicSize() * 2.0f);
}

Vector2 ViewCentre(Ref<CamerasController> camerasController) {
    return camerasController->CurrentVirtualCamera()->State().rawPosition;
}

}  // namespace

std::string_view ColorRampName(eCars car) {
    // The table goes by enum position, and at() throws when a hero has no entry there.
    return CAR_TO_COLORAMP.at(static_cast<size_t>(car));
}

// The last point is the period. For the pairs (0, 10) and (10, 30), point 25 is 2 full cycles and
// a rest of 5: the base is 10 + 20 * 2 = 50, the rest interpolates to 20, which is 10 above the
// first value, and the result is 60.
float GetStatValueInPattern(const StatPattern& pattern, int point) {
    if (pattern.empty()) return 0;

    const float firstValue = pattern.front().second;
    const auto [period, lastValue] = pattern.back();
    const int cycles = period != 0 ? point / period : 0;
    const int rest = period != 0 ? point % period : point;
    const float base = firstValue + (lastValue - firstValue) * static_cast<float>(cycles);

    constexpr StatPattern::value_type kOrigin{0, 0.0f};
    // The first pair beyond the rest is the upper neighbour, so a rest that falls exactly on a
    // pair takes that pair as the lower one and gets its value unblended.
    const auto above = std::ranges::upper_bound(pattern, rest, {}, &StatPattern::value_type::first);
    const auto [lowerKey, lowerValue] = above != pattern.begin() ? *std::prev(above) : kOrigin;
    const auto [upperKey, upperValue] = above != pattern.end() ? *above : kOrigin;
    // A curve whose single pair is at point 0 ends up here for points from 0 up, and stays flat at
    // its first value.
    if (lowerKey == 0 && upperKey == 0) return base;

    const float ratio = upperKey == lowerKey
                            ? 0.0f
                            : std::clamp((static_cast<float>(rest) - static_cast<float>(lowerKey)) /
                                             (static_cast<float>(upperKey) - static_cast<float>(lowerKey)),
                                         0.0f, 1.0f);
    return base + (lowerValue + (upperValue - lowerValue) * ratio - firstValue);
}

const sCharacterDifficultyStyle& GetDifficulty(eCars car) {
    const auto attributes = EntityAttributesDataManager::Instance();
    const float wallHealth =
        attributes->GetObjectAttribute(HEALTH_REFERENCE_ENTITY_ID, RunProgression::NumAdditionalDifficultiesToLoad())
            .Health;
    const float damagePerSecond = PlayerCarsDataManager::Instance()->GetCarStats(car).WeaponData.BlasterDPS;
    // With no blaster damage the division gives infinity or NaN, which meets no limit, so the hero
    // is graded HARD.
    return GetDifficulty(wallHealth / damagePerSecond, attributes->DifficultyRampsSecondsRequirements());
}

const sCharacterDifficultyStyle& GetDifficulty(float secondsToBreakWall,
                                               const std::vector<float>& secondsRequirements) {
    // The index of the first limit met is the ramp's step. With limits 2, 4 and 6, a wall broken
    // in 3 seconds is step 1 and EASY, 5 seconds is step 2 and MEDIUM, and 7 seconds meets none
    // and takes the last style.
    const auto met =
        std::ranges::find_if(secondsRequirements, [&](float limit) { return secondsToBreakWall <= limit; });
    if (met != secondsRequirements.end()) {
        for (const sCharacterDifficultyStyle& style : DIFFICULTY_STYLES) {
            if (met - secondsRequirements.begin() <= style.MaxColorDifficulty) return style;
        }
    }
    return DIFFICULTY_STYLES.back();
}

Vector2 ViewportToWorldPoint(Ref<Camera> mainCamera, Ref<CamerasController> camerasController,
                             Vector2 viewportPosition) {
    const Vector2 size = ViewSize(*mainCamera);
    // Viewport (0, 0) is the corner with the lowest coordinates, (0.5, 0.5) the centre and (1, 1)
    // the opposite corner. Values outside that range give points outside the view.
    return ViewCentre(camerasController) - size / 2.0f + viewportPosition * size;
}

Vector2 WorldToViewportPoint(Ref<Camera> mainCamera, Ref<CamerasController> camerasController, Vector2 worldPoint) {
    const Vector2 size = ViewSize(*mainCamera);
    return (worldPoint - (ViewCentre(camerasController) - size / 2.0f)) / size;
}

std::string GetPickupPath(ePickup pickup) {
    return fmt::format(fmt::runtime(PICKUPS_PATH_FORMAT),
                       TavixStudios::Extensions::EnumExtensions::EnumToAssetName(pickup));
}

Ref<HealthComponent> GetHealthComponent(Ref<Collider2D> collider) {
    const Ref<HealthComponent> above = collider->GetComponentInParent<HealthComponent>();
    return above ? above : collider->GetComponentInChildren<HealthComponent>();
}

}  // namespace CarUtilities
