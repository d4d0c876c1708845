#pragma once

#include "core/clock/NtpClientRequest.h"
#include "engine/base/Event.h"

/// Asks the platform's time server for the time in UTC. Without a server every request times out.
class NtpClient final : public Engine::Tracked {
public:
    /// While a request is under way, the handlers wait for its outcome and `timeout` is ignored. A handler is held
    /// once however often it is passed, and may ask again. `timeout` is scaled seconds for each of five attempts.
    void RequestInternetTime(const Engine::Action<Engine::DateTime>& onResponse, const Engine::Action<>& onTimeout,
                             float timeout);

private:
    void OnResponseReceived(NtpClientRequest& request);
    void OnTimeoutElapsed(NtpClientRequest& request);
    void Detach();

    Engine::Event<Engine::DateTime> m_ResponseReceived;
    Engine::Event<> m_TimeoutElapsed;
    std::unique_ptr<NtpClientRequest> m_ActiveRequest;
};
