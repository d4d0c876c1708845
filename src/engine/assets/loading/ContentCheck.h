#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Loads every template, scene and record of the store as the game reads them, and gives the errors that loading
/// logged, each naming its file and line. A file with a parameter that has no default is whole only where it is
/// extended, and is checked there.
std::vector<std::string> LoadEveryFile();

}  // namespace Engine
