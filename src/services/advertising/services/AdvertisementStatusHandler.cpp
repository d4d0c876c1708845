#include "services/advertising/services/AdvertisementStatusHandler.h"

#include <algorithm>

#include "services/advertising/front/AdvertisementHelper.h"

namespace Tavix::Advertisements {

void AdvertisementStatusHandler::RegisterAdvertisementCallbacks(const AdStatusListener::StatusCallback& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        service->Listener()->AddOnAdStatusReceived(callback);
}

void AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(const AdStatusListener::StatusCallback& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        service->Listener()->RemoveOnAdStatusReceived(callback);
}

bool AdvertisementStatusHandler::DidShowAdAtLocation(const std::string& location,
                                                     const std::vector<std::string>& servicesToCheck) {
    for (const auto& service : AdvertisementHelper::RegisteredServices()) {
        const bool isChecked = servicesToCheck.empty() ||
                               std::ranges::find(servicesToCheck, service->ServiceName()) != servicesToCheck.end();
        if (isChecked && CheckIfLocationWasServed(location, *service)) return true;
    }
    return false;
}

bool AdvertisementStatusHandler::CheckIfLocationWasServed(const std::string& location, const AdService& service) {
    const auto served = service.Listener()->AdInfo().LocationsServed;
    return std::ranges::find(served, location) != served.end();
}

void AdvertisementStatusHandler::StopAdvertisementTimerForAllServices() {
    for (const auto& service : AdvertisementHelper::RegisteredServices()) service->Listener()->StopAdvertisementTimer();
}

}  // namespace Tavix::Advertisements
