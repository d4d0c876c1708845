/*
 * Answers from a stored pair of readings, or sends one request at a time for a new pair. The pair
 * is the server's time and the device's clock when it arrived, and only an answer changes it.
 * After a time-out, estimates therefore go on from the older pair.
 */
#include "core/clock/InternetTime.h"

#include "core/clock/NtpClient.h"
#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"

namespace InternetTime {
namespace {

using Engine::DateTime;

struct State {
    Engine::TimeSpan Elapsed() const { return DateTime::Now() - lastDeviceTime; }
    // If the server said 12:00:00 when the device showed 11:58:00, then at 11:58:07 the estimate
    // is 12:00:07.
    DateTime Estimate() const { return lastInternetTime + Elapsed(); }

    void Finish(DateTime time, const Engine::Exception* error) {
        // The flag and the stored callback are cleared before the call, so a callback that asks
        // again can start a request of its own.
        isRequestActive = false;
        std::exchange(currentCallback, nullptr)(time, error);
    }

    DateTime lastInternetTime;
    DateTime lastDeviceTime;
    bool isRequestActive = false;
    Callback currentCallback;
    NtpClient client;
};

void OnResponse(DateTime time) {
    State& state = Engine::AppState<State>();
    state.lastInternetTime = time;
    state.lastDeviceTime = DateTime::Now();
    state.Finish(time, nullptr);
}

void OnTimeout() {
    const Engine::TimeoutException error(
        "Internet Time Request has timed out. Returned LastInternetTime (remote) plus time since LastDeviceTime "
        "(local).");
    State& state = Engine::AppState<State>();
    state.Finish(state.Estimate(), &error);
}

}  // namespace

void AsyncGetInternetTime(Callback callback) {
    State& state = Engine::AppState<State>();
    const Engine::TimeSpan elapsed = state.Elapsed();
    Detavix::Log("local diff = : " + elapsed.ToString());

    // A device clock that was set back gives a negative difference, which counts as stale.
    const bool isFresh = elapsed >= Engine::TimeSpan::Zero && elapsed.TotalSeconds() < SECONDS_BETWEEN_INTERNET_CALLS;
    if (state.isRequestActive || isFresh) {
        Detavix::Log("returning added up internet time");
        return callback(state.Estimate(), nullptr);
    }

    Detavix::Log("requesting internet time");
    state.isRequestActive = true;
    state.currentCallback = std::move(callback);
    state.client.RequestInternetTime(&OnResponse, &OnTimeout, INTERNET_REQUEST_TIMEOUT_MILLISECONDS / 1000.0f);
}

}  // namespace InternetTime
