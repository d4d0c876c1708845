#pragma once

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "platform/native/AdRewardInfo.h"

namespace Tavix::Advertisements {

class AdWrapper;
class AdStatusListener;

/// One requested placement.
class Advertisement {
public:
    Advertisement(std::string location, float rewardValue, std::string locationPrefix = {}, bool ignoreTimers = false)
        : m_Location(std::move(location)),
          m_LocationPrefix(std::move(locationPrefix)),
          m_RewardValue(rewardValue),
          m_IgnoreTimers(ignoreTimers) {}

    const std::string& Location() const { return m_Location; }
    const std::string& LocationPrefix() const { return m_LocationPrefix; }
    float RewardValue() const { return m_RewardValue; }
    /// True exempts the request from the time rules.
    bool IgnoreTimersValue() const { return m_IgnoreTimers; }
    void SetIgnoreTimersValue(bool ignore) { m_IgnoreTimers = ignore; }

private:
    std::string m_Location;
    std::string m_LocationPrefix;
    float m_RewardValue;
    bool m_IgnoreTimers;
};

class AdRequest {
public:
    enum class eType { NONE = 0, PRELOAD_AD = 1, PRELOAD_REWARD_AD = 2, SHOW_AD = 3, SHOW_REWARD_AD = 4 };
    friend ENGINE_ENUM(eType, NONE, PRELOAD_AD, PRELOAD_REWARD_AD, SHOW_AD, SHOW_REWARD_AD);

    AdRequest(std::optional<Advertisement> ad, eType type) : m_Ad(std::move(ad)), m_Type(type) {}

    const std::optional<Advertisement>& Ad() const { return m_Ad; }
    eType Type() const { return m_Type; }
    /// The view that was on top when the request was queued; empty when there was none.
    const std::string& ViewLocation() const { return m_ViewLocation; }
    void SetViewLocation(std::string view) { m_ViewLocation = std::move(view); }

private:
    std::optional<Advertisement> m_Ad;
    eType m_Type;
    std::string m_ViewLocation;
};

/// The one first-in-first-out queue of the application's requests.
class AdRequestQueue {
public:
    static void Add(AdRequest request);
    /// The oldest request, or none.
    static std::optional<AdRequest> Get();
    static int Count();
    static void Clear();
};

/// The registry record of one advertisement service.
class AdService {
public:
    /// What a service has served.
    struct Info {
        std::list<std::string> LocationsServed{"DEFAULT"};  // the most recent first
        std::string LastShownLocation;
        double LastShownTime = 0.0;  // Unix seconds, whole
        std::string ServiceName;

        static Info Empty() { return {}; }
    };

    AdService(std::string serviceName, std::shared_ptr<AdWrapper> advertisement,
              std::shared_ptr<AdStatusListener> listener, int priority)
        : m_ServiceName(std::move(serviceName)),
          m_Priority(priority),
          m_Advertisement(std::move(advertisement)),
          m_AdvertisementStatus(std::move(listener)) {}

    const std::string& ServiceName() const { return m_ServiceName; }
    int Priority() const { return m_Priority; }
    const std::shared_ptr<AdWrapper>& Wrapper() const { return m_Advertisement; }
    const std::shared_ptr<AdStatusListener>& Listener() const { return m_AdvertisementStatus; }

private:
    std::string m_ServiceName;
    int m_Priority;
    std::shared_ptr<AdWrapper> m_Advertisement;
    std::shared_ptr<AdStatusListener> m_AdvertisementStatus;
};

}  // namespace Tavix::Advertisements
