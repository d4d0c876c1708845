#pragma once

#include <string>

#include "platform/localization/locales/RegionCodes.h"

namespace Tavix::Localization::Locales {

/// A country or a larger area. With no code set it is the empty region.
struct Region {
    /// "US", else "USA", else "419"; empty for the empty region.
    std::string GetTag() const;
    std::string ToString() const;
    bool IsEmpty() const { return !IsSet(Alpha2) && !IsSet(Alpha3) && !IsSet(Numeric); }
    /// Sharing any one code is enough, and the name does not count.
    bool operator==(const Region& other) const;
    /// Mixes the fields with the first code that is set.
    std::size_t GetHashCode() const;

    RegionCodes::ISO31662::Alpha2 Alpha2{};
    RegionCodes::ISO31662::Alpha3 Alpha3{};
    RegionCodes::UNM49::Numeric Numeric{};
    std::string Name;
};

}  // namespace Tavix::Localization::Locales
