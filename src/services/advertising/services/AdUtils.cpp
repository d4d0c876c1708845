#include "services/advertising/services/AdUtils.h"

#include <cmath>

#include "persistence/clock/ValidatedTime.h"

namespace Tavix::Advertisements {

double AdUtils::GetUnixTimestamp() {
    return std::trunc(Engine::DateTime::UtcNow().ToUnixSeconds());
}

Engine::DateTime AdUtils::FromUnixTimeStamp(double seconds) {
    return Engine::DateTime::FromUnixSeconds(seconds);
}

double AdUtils::GetSecondsSinceDisplayed(double lastShownTime) {
    return std::trunc(GetUnixTimestamp() - lastShownTime);
}

double AdUtils::GetSecondsSinceInitialization(double initializationTime) {
    return std::trunc(GetUnixTimestamp() - initializationTime);
}

double AdUtils::GetValidatedSecondsSinceDisplayed(double lastShownTime) {
    return std::trunc(std::trunc(ValidatedTime::UtcTime().ToUnixSeconds()) - lastShownTime);
}

float AdUtils::GetValidatedUnixTimestamp() {
    return static_cast<float>(std::trunc(ValidatedTime::UtcTime().ToUnixSeconds()));
}

}  // namespace Tavix::Advertisements
