#pragma once

#include <memory>
#include <string>

#include "core/time/Timer.h"
#include "engine/base/Event.h"
#include "services/advertising/services/AdService.h"

namespace Tavix::Advertisements {

class AdStatusListener;

/// The watchdog of one caching or display attempt: a countdown in real time that the pause does not hold.
class AdvertisementTimerTracker final : public Engine::Tracked,
                                        public std::enable_shared_from_this<AdvertisementTimerTracker> {
public:
    enum class eTimerType { NONE = 0, AD_CACHING = 1, AD_DISPLAY = 2 };
    friend ENGINE_ENUM(eTimerType, NONE, AD_CACHING, AD_DISPLAY);

    /// The listener that runs out is the one told, whatever the front is working on.
    AdvertisementTimerTracker(float seconds, AdStatusListener* owner);
    ~AdvertisementTimerTracker() override { StopTimer(); }

    void StartTimer(eTimerType kind);
    void StopTimer();
    /// The next frame's tick is skipped.
    void Resume() { m_ResumeTimer = true; }
    bool IsCounting() const { return m_IsCounting; }
    eTimerType TimerType() const { return m_TimerType; }

private:
    void Tick();
    void OnTimerDone();

    Timer m_AdTimer;
    eTimerType m_TimerType = eTimerType::NONE;
    Engine::Ref<AdStatusListener> m_Owner;
    bool m_ResumeTimer = false;
    bool m_IsCounting = false;
};

/// The status channel of one service.
class AdStatusListener final : public Engine::Tracked {
public:
    enum class eAdvertisementServiceStatus {
        UNKNOWN = 0,
        AD_CACHE_REQUESTED = 1,
        AD_DISPLAY_REQUESTED = 2,
        AD_DISPLAY_TIME_OUT = 3,
        AD_DISPLAYED = 4,
        AD_CLOSED_BY_USER = 5,
        AD_DISPLAY_FAILED = 6,
        AD_DISMISSED = 7,
        AD_CACHE_SUCCESS = 8,
        AD_CACHE_FAILED = 9,
        AD_CACHE_TIME_OUT = 10,
        AD_CLICKED_BY_USER = 11,
        AD_PAUSED = 12,
        AD_PLAYING = 13,
        AD_STOPPED = 14,
        AD_REWARD_RECEIVED = 15,
        AD_STATUS_CHECK = 16,
    };
    friend ENGINE_ENUM(eAdvertisementServiceStatus, UNKNOWN, AD_CACHE_REQUESTED, AD_DISPLAY_REQUESTED,
                       AD_DISPLAY_TIME_OUT, AD_DISPLAYED, AD_CLOSED_BY_USER, AD_DISPLAY_FAILED, AD_DISMISSED,
                       AD_CACHE_SUCCESS, AD_CACHE_FAILED, AD_CACHE_TIME_OUT, AD_CLICKED_BY_USER, AD_PAUSED, AD_PLAYING,
                       AD_STOPPED, AD_REWARD_RECEIVED, AD_STATUS_CHECK);
    using Status = eAdvertisementServiceStatus;
    using StatusCallback = Engine::Action<AdStatusListener&>;

    static constexpr int DEFAULT_WAIT_TIME = 10;
    static constexpr std::string_view DEFAULT_SERVICE_NAME = "DEFAULT";

    explicit AdStatusListener(std::string serviceName);

    /// The listener of no service: named "DEFAULT", status UNKNOWN, with a watchdog of DEFAULT_WAIT_TIME seconds
    /// that is never started.
    static AdStatusListener& DEFAULT_SERVICE();

    const std::string& ServiceName() const { return m_ServiceName; }
    Status GetStatus() const { return m_Status; }
    AdService::Info AdInfo() const { return m_AdInfo; }

    /// A callback is held once.
    void AddOnAdStatusReceived(const StatusCallback& callback);
    void RemoveOnAdStatusReceived(const StatusCallback& callback) { m_OnAdStatusReceived.Remove(callback); }
    bool HasOnAdStatusReceived(const StatusCallback& callback) const { return m_OnAdStatusReceived.Contains(callback); }

    void SendServiceStatus(Status status);
    /// Replaces the service timer; callers stop the old one first.
    void StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType timerType, float seconds);
    void StopAdvertisementTimer();
    void ResumeTimer();
    bool HasAdvertisementTimer() const { return m_AdvertisementServiceTimer != nullptr; }

    bool RefreshRequested = false;
    bool DidSucceedLastAttempt = false;

private:
    std::string m_ServiceName;
    Engine::Event<AdStatusListener&> m_OnAdStatusReceived;
    Status m_Status = Status::UNKNOWN;
    std::shared_ptr<AdvertisementTimerTracker> m_AdvertisementServiceTimer;
    AdService::Info m_AdInfo;
};

}  // namespace Tavix::Advertisements
