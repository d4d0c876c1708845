#pragma once

#include <string>
#include <vector>

#include "services/advertising/services/AdStatusListener.h"

namespace Tavix::Advertisements {

/// Operations over the listeners of every registered service.
class AdvertisementStatusHandler {
public:
    /// Held once by each listener.
    static void RegisterAdvertisementCallbacks(const AdStatusListener::StatusCallback& callback);
    static void UnRegisterAdvertisementCallbacks(const AdStatusListener::StatusCallback& callback);
    /// An empty list stands for every service.
    static bool DidShowAdAtLocation(const std::string& location, const std::vector<std::string>& servicesToCheck);
    static bool CheckIfLocationWasServed(const std::string& location, const AdService& service);
    static void StopAdvertisementTimerForAllServices();
};

}  // namespace Tavix::Advertisements
