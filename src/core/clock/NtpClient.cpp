/*
 * Gathers the handlers of overlapping calls around a single request, whose outcome answers them
 * all. When it ends, the matching handlers are copied, the client is reset, and then the copies
 * are raised. The client is thus ready for a new request while they run.
 */
#include "core/clock/NtpClient.h"

#include "engine/device/Platform.h"

namespace {

constexpr int kAttempts = 5;

}  // namespace

void NtpClient::RequestInternetTime(const Engine::Action<Engine::DateTime>& onResponse,
                                    const Engine::Action<>& onTimeout, float timeout) {
    m_ResponseReceived.Remove(onResponse);
    m_ResponseReceived.Add(onResponse);
    m_TimeoutElapsed.Remove(onTimeout);
    m_TimeoutElapsed.Add(onTimeout);
    if (m_ActiveRequest) return;

    const Engine::ServiceAddresses& services = Engine::Platform::Current().services;
    m_ActiveRequest = std::make_unique<NtpClientRequest>(services.timeHost, services.timePort);
    m_ActiveRequest->AttemptCountMax = kAttempts;
    m_ActiveRequest->TimeoutDuration = timeout;
    m_ActiveRequest->ResponseReceived = {this, &NtpClient::OnResponseReceived};
    m_ActiveRequest->TimeoutElapsed = {this, &NtpClient::OnTimeoutElapsed};
    m_ActiveRequest->Send();
}

void NtpClient::OnResponseReceived(NtpClientRequest& request) {
    // Read first, because Detach destroys the object that `request` refers to.
    const Engine::DateTime time = request.Result();
    const auto handlers = m_ResponseReceived;
    Detach();
    handlers.Raise(time);
}

void NtpClient::OnTimeoutElapsed(NtpClientRequest&) {
    const auto handlers = m_TimeoutElapsed;
    Detach();
    handlers.Raise();
}

// Before the handlers run, so that a request which one of them makes goes out.
void NtpClient::Detach() {
    // Both events are emptied, so handlers for the outcome that did not occur do not linger into
    // the next request.
    m_ResponseReceived.Clear();
    m_TimeoutElapsed.Clear();
    m_ActiveRequest.reset();
}
