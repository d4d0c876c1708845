#pragma once

#include <memory>

#include "core/time/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/net/Dns.h"
#include "engine/net/UdpSocket.h"

/// One question to a time server, with its attempts. The engine delivers every step on the main thread.
class NtpClientRequest final : public Engine::Tracked {
public:
    NtpClientRequest(std::string hostName, int port);

    /// Starts an attempt, unless one is under way.
    void Send();
    /// The server's transmit time, with no allowance for the way back.
    Engine::DateTime Result() const { return m_Result; }

    int AttemptCountMax = 1;
    float TimeoutDuration = 0.0f;  // scaled seconds, for each step of an attempt
    /// One of the two is called, once. It may destroy the request.
    Engine::Action<NtpClientRequest&> ResponseReceived;
    Engine::Action<NtpClientRequest&> TimeoutElapsed;

private:
    enum class Status { Idle, Waiting, Answered, TimedOut };

    void Update();
    void StartAttempt();
    void OnHostResolved(const Engine::HostEntry& entry);
    void SendDatagram();
    void OnReceived(const Engine::Datagram& reply);
    void OnAttemptFailed();

    std::string m_HostName;
    int m_Port;
    Timer m_Timer;
    Status m_Status = Status::Idle;
    int m_AttemptCount = 0;  // those that failed
    std::vector<std::string> m_IpAddresses;
    std::vector<std::unique_ptr<Engine::UdpSocket>> m_Sockets;  // of all attempts: a late answer is still good
    Engine::DateTime m_Result;
};
