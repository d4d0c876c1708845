#pragma once

#include "telemetry/properties/UserProperties.h"

namespace DefaultDynamicUserProperties {

Engine::OrderedMap<std::string, UserProperties::Evaluator> KeyValuePairs();
/// The first call of a launch also records that launch; later ones give the same number.
std::string GetDaysSinceLastLaunch();

}  // namespace DefaultDynamicUserProperties

namespace DefaultStaticUserProperties {

Engine::OrderedMap<std::string, std::string> KeyValuePairs();

}  // namespace DefaultStaticUserProperties
