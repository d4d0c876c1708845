/*
 * Parses the type text so that an unknown type reaches the default branch of a switch instead of
 * throwing.
 */
#include "services/advertising/wrappers/AdExtensions.h"

using Tavix::Advertisements::AdConfig;

AdConfig::AdType AdExtensions::AdType(const AdConfig::AdEntry& entry) {
    if (const auto parsed = Engine::EnumTableOf<AdConfig::AdType>().TryParse(entry.Type))
        return static_cast<AdConfig::AdType>(*parsed);
    return AdConfig::AdType::None;
}
