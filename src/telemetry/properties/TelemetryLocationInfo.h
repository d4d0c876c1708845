#pragma once

#include <string>

#include "engine/base/Event.h"

namespace TelemetryLocationInfo {

void Initialize();
/// The region of the system's locale.
std::string DeviceLocation();
/// The store's currency code, as it was last known.
std::string StoreLocation();
Engine::Event<>& InfoChanged();

}  // namespace TelemetryLocationInfo
