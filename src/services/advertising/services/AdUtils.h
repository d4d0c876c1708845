#pragma once

#include "engine/base/DateTime.h"

namespace Tavix::Advertisements {

/// Times in whole Unix seconds.
class AdUtils {
public:
    /// The device's clock.
    static double GetUnixTimestamp();
    static Engine::DateTime FromUnixTimeStamp(double seconds);
    static double GetSecondsSinceDisplayed(double lastShownTime);
    static double GetSecondsSinceInitialization(double initializationTime);
    /// The trusted clock.
    static double GetValidatedSecondsSinceDisplayed(double lastShownTime);
    /// Single precision, as the daily cap stores it.
    static float GetValidatedUnixTimestamp();
};

}  // namespace Tavix::Advertisements
