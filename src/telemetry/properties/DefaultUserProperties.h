#pragma once

#include "telemetry/properties/UserProperties.h"

namespace DefaultDynamicUserProperties {

inline constexpr std::string_view NOT_APPLICABLE = "N/A";

Engine::OrderedMap<std::string, UserProperties::Evaluator> KeyValuePairs();
std::string GetDeviceLocation();
std::string IsInternalDevice();
std::string IsMusicEnabled();
std::string IsVoiceoverEnabled();
std::string GetLocaleIdentifier();
/// The first call of a launch also records that launch; later ones give the same number.
std::string GetDaysSinceLastLaunch();
std::string GetPlatformName();
/// Not among the defaults.
std::string GetStoreLocation();
/// Whether the player let the game show its own promotions; not among the defaults.
bool IsAdvertisementHelperEnabled();

}  // namespace DefaultDynamicUserProperties

namespace DefaultStaticUserProperties {

Engine::OrderedMap<std::string, std::string> KeyValuePairs();
std::string GetBuildNumber();

}  // namespace DefaultStaticUserProperties
