#pragma once

#include <memory>
#include <string>

#include "core/time/Timer.h"
#include "services/advertising/services/AdStatusListener.h"

namespace Tavix::Advertisements {

/// Preloads the "TimedAd" placement on a repeating countdown, which starts when an advertisement has closed.
class TimedAdService {
public:
    static constexpr const char* LOCATION_NAME = "TimedAd";

    /// One countdown in game time, ticked by the update runner.
    class TimedAd final : public Engine::Tracked, public std::enable_shared_from_this<TimedAd> {
    public:
        TimedAd(std::string location, float seconds);
        ~TimedAd() override;

        const std::string& Location() const { return m_Location; }
        Timer& AdTimer() { return m_AdTimer; }

    private:
        void Tick();
        void OnDone();

        std::string m_Location;
        Timer m_AdTimer;
    };

    /// Listens to every registered service.
    static void Init();
    static void RequestTimedAd();
    static void CleanUpTimedAd();
    static void PreloadAdvertisement(const std::string& location);
    static void OnPreloadComplete(bool success, const std::string& location);
    static void OnAdStatusReceived(AdStatusListener& listener);

    static bool HasTimedAd();
    static float TimeLeft();
    /// No part of the game listens; it is there for one that would show the advertisement.
    static Engine::Event<const std::string&>& TimedAdReady();
};

}  // namespace Tavix::Advertisements
