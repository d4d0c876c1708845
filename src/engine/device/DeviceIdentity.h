#pragma once

#include <string>

namespace Engine::DeviceIdentity {

/// 32 hexadecimal digits that stay the same from launch to launch. Saves are signed with it, so it is kept in the data
/// folder and moves with them; should that copy be lost, the same machine derives the same one again.
const std::string& UniqueIdentifier();

}  // namespace Engine::DeviceIdentity
