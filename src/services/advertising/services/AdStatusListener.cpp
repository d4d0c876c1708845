#include "services/advertising/services/AdStatusListener.h"

#include <algorithm>

#include "core/time/UpdateRunner.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdUtils.h"

namespace Tavix::Advertisements {

AdvertisementTimerTracker::AdvertisementTimerTracker(float seconds, AdStatusListener* owner)
    : m_AdTimer(seconds, true), m_Owner(owner) {}

void AdvertisementTimerTracker::StartTimer(eTimerType kind) {
    if (m_IsCounting) return;
    m_IsCounting = true;
    m_TimerType = kind;
    UpdateRunner::UpdateCallback().Add(this, &AdvertisementTimerTracker::Tick);
    m_AdTimer.m_OnDone.Add(this, &AdvertisementTimerTracker::OnTimerDone);
    m_AdTimer.SetIsHandlingPauseManager(false);
    m_AdTimer.Start();
}

void AdvertisementTimerTracker::StopTimer() {
    UpdateRunner::UpdateCallback().Remove(this, &AdvertisementTimerTracker::Tick);
    m_AdTimer.m_OnDone.Remove(this, &AdvertisementTimerTracker::OnTimerDone);
    m_AdTimer.Stop();
    m_IsCounting = false;
}

void AdvertisementTimerTracker::Tick() {
    if (std::exchange(m_ResumeTimer, false)) return;
    // Whoever hears the time-out may drop this tracker before the timer has finished its update.
    const std::shared_ptr<AdvertisementTimerTracker> self = shared_from_this();
    m_AdTimer.Update();
}

void AdvertisementTimerTracker::OnTimerDone() {
    using Status = AdStatusListener::Status;
    const Status status = m_TimerType == eTimerType::AD_CACHING   ? Status::AD_CACHE_TIME_OUT
                          : m_TimerType == eTimerType::AD_DISPLAY ? Status::AD_DISPLAY_TIME_OUT
                                                                  : Status::UNKNOWN;
    StopTimer();
    // The owner may be a load started outside the queue, so the front's current service is not the one to tell.
    if (m_Owner) m_Owner->SendServiceStatus(status);
}

AdStatusListener::AdStatusListener(std::string serviceName) : m_ServiceName(std::move(serviceName)) {}

AdStatusListener& AdStatusListener::DEFAULT_SERVICE() {
    static AdStatusListener& listener = *[] {
        auto* made = new AdStatusListener(std::string(DEFAULT_SERVICE_NAME));
        made->m_AdvertisementServiceTimer =
            std::make_shared<AdvertisementTimerTracker>(static_cast<float>(DEFAULT_WAIT_TIME), made);
        return made;
    }();
    return listener;
}

void AdStatusListener::AddOnAdStatusReceived(const StatusCallback& callback) {
    m_OnAdStatusReceived.Remove(callback);
    m_OnAdStatusReceived.Add(callback);
}

void AdStatusListener::SendServiceStatus(Status status) {
    m_Status = status;
    if (status == Status::AD_DISPLAYED) {
        const std::string location = AdvertisementHelper::LocationBeingShown();
        auto& served = m_AdInfo.LocationsServed;
        served.remove(location);
        served.push_front(location);
        m_AdInfo.LastShownLocation = served.front();
        m_AdInfo.LastShownTime = AdUtils::GetUnixTimestamp();
        StopAdvertisementTimer();
    }
    m_OnAdStatusReceived.Raise(*this);
}

void AdStatusListener::StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType timerType, float seconds) {
    m_AdvertisementServiceTimer = std::make_shared<AdvertisementTimerTracker>(seconds, this);
    m_AdvertisementServiceTimer->StartTimer(timerType);
}

void AdStatusListener::StopAdvertisementTimer() {
    if (!m_AdvertisementServiceTimer) return;
    m_AdvertisementServiceTimer->StopTimer();
    m_AdvertisementServiceTimer.reset();
}

void AdStatusListener::ResumeTimer() {
    if (m_AdvertisementServiceTimer) m_AdvertisementServiceTimer->Resume();
}

}  // namespace Tavix::Advertisements
