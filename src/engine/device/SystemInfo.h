#pragma once

#include <string>

namespace Engine::SystemInfo {

/// A virtual platform has the platform's own figure, 4096 unless it is given another, so that its games do not depend
/// on the machine.
int MemoryMegabytes();
/// The name that its owner has given it.
std::string DeviceName();
/// "Linux 6.1.0-18-amd64"; a virtual platform's is the one it was given, "Linux 6.1.0" unless told otherwise.
std::string OperatingSystem();
/// The machine's maker and product, where the firmware tells them.
std::string DeviceModel();
int ProcessorCount();
/// "x86_64".
std::string ProcessorType();

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
/// What the machine's first battery reports; Unknown where it has none, as on a virtual platform.
BatteryStatus Battery();
/// The first battery's charge from 0 to 1, or -1 where it is not known.
float BatteryLevel();

}  // namespace Engine::SystemInfo
