#pragma once

#include <string>

#include "engine/base/Event.h"

namespace TavixStudios::Configurations {

/// What configurations ask of the device, registered in CoreServices by the platform layer. Without one the device is
/// not internal, and its version is unknown.
class IConfigurationDevice {
public:
    virtual ~IConfigurationDevice() = default;

    /// Such as "8.1.0".
    virtual std::string GetOSVersion() const = 0;
    /// One of the studio's test devices.
    virtual bool IsInternalDevice() const = 0;
    /// Looks the device up in the list of internal ones, and raises FileRequestComplete now or later.
    virtual void UpdateStatus() = 0;
    virtual Engine::Event<>& FileRequestComplete() = 0;
};

}  // namespace TavixStudios::Configurations
