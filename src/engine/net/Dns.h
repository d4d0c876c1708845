#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

struct HostEntry {
    std::vector<std::string> addresses;  ///< Numeric, IPv4 or IPv6. Empty exactly when the look-up failed.
    std::string error;
};

class Dns {
public:
    /// Looks a name up without blocking, and calls back on the main thread in a later frame.
    static void Resolve(std::string host, Callback<void(const HostEntry&)> onDone);
};

}  // namespace Engine
