#pragma once

#include <string>

namespace Engine::SystemInfo {

/// A virtual platform always has 4096, so that its games do not depend on the machine.
int MemoryMegabytes();
/// The name that its owner has given it.
std::string DeviceName();

}  // namespace Engine::SystemInfo
