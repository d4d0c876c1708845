/*
 * Runs a countdown that ends in a preload request and begins again on success or failure. A
 * displayed advertisement drops the countdown, and a closed or dismissed one starts a new one. The
 * countdown and the ready event live in application state, which the static methods share. Init
 * has to run first, or no status change arrives here to start the cycle.
 */
#include "services/advertising/services/TimedAdService.h"

#include "core/time/UpdateRunner.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementConsole.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"

namespace Tavix::Advertisements {
namespace {

using Level = AdvertisementConsole::eLevel;

struct TimedState {
    std::shared_ptr<TimedAdService::TimedAd> timedAd;
    Engine::Event<const std::string&> timedAdReady;
};

TimedState& State() {
    return Engine::AppState<TimedState>();
}

}  // namespace

// Counting begins at construction. Tick calls shared_from_this, so the object must already belong
// to a shared_ptr when the first update comes, as it does in RequestTimedAd.
TimedAdService::TimedAd::TimedAd(std::string location, float seconds)
    : m_Location(std::move(location)), m_AdTimer(seconds, false) {
    m_AdTimer.m_OnDone.Add(this, &TimedAd::OnDone);
    UpdateRunner::UpdateCallback().Add(this, &TimedAd::Tick);
    m_AdTimer.Start();
}

TimedAdService::TimedAd::~TimedAd() {
    UpdateRunner::UpdateCallback().Remove(this, &TimedAd::Tick);
}

void TimedAdService::TimedAd::Tick() {
    // The preload at the end may replace this countdown while its timer is still updating.
    const std::shared_ptr<TimedAd> self = shared_from_this();
    m_AdTimer.Update();
}

void TimedAdService::TimedAd::OnDone() {
    // The timer is started again below without waiting for the result. If the preload fails, the
    // same countdown simply asks again after another interval.
    TimedAdService::PreloadAdvertisement(m_Location);
    // A preload that succeeds at once has replaced this countdown already.
    if (State().timedAd.get() == this) m_AdTimer.Start();
}

void TimedAdService::Init() {
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(&TimedAdService::OnAdStatusReceived);
}

void TimedAdService::OnAdStatusReceived(AdStatusListener& listener) {
    using Status = AdStatusListener::Status;
    switch (listener.GetStatus()) {
        case Status::AD_DISPLAYED: CleanUpTimedAd(); break;
        case Status::AD_CLOSED_BY_USER:
        case Status::AD_DISMISSED: RequestTimedAd(); break;
        default: break;
    }
}

void TimedAdService::RequestTimedAd() {
    const int interval = AdvertisementHelper::Configuration()->TimedAdInterval();
    // Zero and negative intervals are both refused before the cleanup, so a countdown that is
    // already running goes on undisturbed.
    if (interval < 1) {
        AdvertisementConsole::LogServiceResponse(
            Level::ERROR, Engine::Format("Timed ad requested with TimedAdInterval as 0, Location: {0}", LOCATION_NAME));
        return;
    }
    CleanUpTimedAd();
    AdvertisementConsole::LogServiceResponse(Level::INFO,
                                             Engine::Format("Timed ad requested for Location : {0}", LOCATION_NAME));
    State().timedAd = std::make_shared<TimedAd>(LOCATION_NAME, static_cast<float>(interval));
    AdvertisementConsole::LogServiceResponse(
        Level::INFO, Engine::Format("Timed ad in : {0}", State().timedAd->AdTimer().TimeLeft()));
}

void TimedAdService::PreloadAdvertisement(const std::string& location) {
    // Removing first keeps one subscription when an earlier preload has not reported yet.
    AdvertisementHelper::OnPreloadResult().Remove(&TimedAdService::OnPreloadComplete);
    AdvertisementHelper::OnPreloadResult().Add(&TimedAdService::OnPreloadComplete);
    AdvertisementHelper::PreloadAdvertisement(location, false);
}

void TimedAdService::OnPreloadComplete(bool success, const std::string& location) {
    // Listening ends with the first result that arrives; the next PreloadAdvertisement call
    // subscribes again.
    AdvertisementHelper::OnPreloadResult().Remove(&TimedAdService::OnPreloadComplete);
    if (!success || location != LOCATION_NAME) return;
    // Listeners run before the countdown is replaced, so HasTimedAd and TimeLeft still describe
    // the earlier state to them.
    State().timedAdReady.Raise(location);
    AdvertisementConsole::LogServiceResponse(
        Level::INFO, Engine::Format("Timed ad ready to display for Location : {0}", LOCATION_NAME));
    RequestTimedAd();
}

void TimedAdService::CleanUpTimedAd() {
    State().timedAd.reset();
    AdvertisementConsole::LogServiceResponse(Level::WARNING,
                                             Engine::Format("Removed old timed ad : {0}", LOCATION_NAME));
}

bool TimedAdService::HasTimedAd() {
    return State().timedAd != nullptr;
}

float TimedAdService::TimeLeft() {
    // Zero also stands for no countdown at all; HasTimedAd tells the two cases apart.
    return State().timedAd ? State().timedAd->AdTimer().TimeLeft() : 0.0f;
}

Engine::Event<const std::string&>& TimedAdService::TimedAdReady() {
    return State().timedAdReady;
}

}  // namespace Tavix::Advertisements
