#pragma once

#include <string>

#include "services/advertising/front/AdvertisementHelper.h"

namespace Tavix::Advertisements {

/// The game's screens ask this before they offer an advertisement.
class AdvertisementUtilities {
public:
    static bool CanShowAd(const std::string& location) {
        return AdvertisementHelper::CanShowAdvertisement(location, false);
    }
};

}  // namespace Tavix::Advertisements
