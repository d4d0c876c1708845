#pragma once

#include "play/driver/Driver.h"

namespace Play {

/// Writes NAME.png to the shots folder, if there is one.
void SaveShot(Driver& driver, const std::string& name);
/// The same for `count` pictures side by side at half size, calling `advance` between them.
void SaveStrip(Driver& driver, const std::string& name, int count, const std::function<void()>& advance);

}  // namespace Play
