#pragma once

#include <string_view>

namespace Host::NativeApp {

/// Hands the game a link as the system does when it opens the game with one. False while nothing listens.
bool OpenLink(std::string_view link);

}  // namespace Host::NativeApp
