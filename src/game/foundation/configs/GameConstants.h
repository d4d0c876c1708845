/*
 * Holds compile-time constants that are `inline`, so that many sources can include them and still
 * share one definition of each.
 */
#pragma once

/// Literals that several parts of the game share.
namespace GameConstants {

inline constexpr const char* RESOURCES_BUNDLE = "zarvo_resources";
inline constexpr const char* AGE_GATE_POPUP_KEY = "GO_TO_AGE_GATE";
inline constexpr const char* DISTANCE_LAYER = "Distance";
inline constexpr const char* CAMERA_LAYER = "Camera";
inline constexpr const char* WALL_TAG = "Wall";
// Multiply by it: 90 km/h gives about 25 m/s.
inline constexpr float KILOMETERS_PER_HOUR_TO_METERS_PER_SECOND = 0.27778f;
inline constexpr float ROAD_CENTER_X = 0.0f;
inline constexpr float VELOCITY_IMPULSE_DECAY_RATE = 0.02f;
// The cosine of 45 degrees; between unit vectors, a larger dot product means a narrower angle.
inline constexpr float DOT_PRODUCT_45_DEGREES = 0.70710677f;
inline constexpr float MAX_IMPULSE_FORCE = 2000.0f;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;
inline constexpr const char* PRIVACY_POLICY_URL = "https://velkar.example/privacy";

}  // namespace GameConstants
