#pragma once

namespace Engine::SystemInfo {

/// A virtual platform always has 4096, so that its games do not depend on the machine.
int MemoryMegabytes();

}  // namespace Engine::SystemInfo
