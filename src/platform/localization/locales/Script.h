/*
 * Holds a writing system as one four-letter code with a name, where the code alone decides
 * equality, hash and emptiness.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/localization/locales/ScriptCodes.h"

namespace Tavix::Localization::Locales {

/// A writing system.
struct Script {
    /// "Hans"; empty without a code.
    std::string GetTag() const;
    std::string ToString() const;
    bool IsEmpty() const { return !IsSet(Alpha4); }
    // Unlike languages and regions, this needs no special case: two unset codes are simply equal.
    bool operator==(const Script& other) const { return Alpha4 == other.Alpha4; }
    std::size_t GetHashCode() const { return std::hash<int>()(static_cast<int>(Alpha4)); }

    ScriptCodes::ISO15924::Alpha4 Alpha4{};
    std::string Name;
};

}  // namespace Tavix::Localization::Locales
