/*
 * Asks over UDP and tries again after a time-out or an unusable reply, until an answer arrives or
 * the attempts are spent. Lookup, socket and timer callbacks only record the state or start
 * another attempt. Update alone reports the outcome, so a handler that destroys the request does
 * not do so from inside one of those callbacks.
 */
#include "core/clock/NtpClientRequest.h"

#include "core/clock/NtpDatagram.h"
#include "core/time/UpdateRunner.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace {

constexpr std::uint64_t kEraMilliseconds = (std::uint64_t{1} << 32) * 1000;

/// The seconds wrap in 2036. By the protocol's convention the lower half of their range lies after that.
Engine::DateTime ToDateTime(std::uint64_t timestamp) {
    const Engine::DateTime epoch(1900, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    // A timestamp of 1000 ms is in the lower half, so it gains 2^32 seconds and gives 06:28:17 on
    // 7 February 2036.
    return epoch.AddMilliseconds(
        static_cast<double>(timestamp < kEraMilliseconds / 2 ? timestamp + kEraMilliseconds : timestamp));
}

}  // namespace

NtpClientRequest::NtpClientRequest(std::string hostName, int port) : m_HostName(std::move(hostName)), m_Port(port) {
    m_Timer.m_OnDone.Add(this, &NtpClientRequest::OnAttemptFailed);
}

void NtpClientRequest::Send() {
    if (m_Status != Status::Idle) return;
    m_Status = Status::Waiting;
    UpdateRunner::UpdateCallback().Add(this, &NtpClientRequest::Update);
    StartAttempt();
}

void NtpClientRequest::StartAttempt() {
    m_Timer.Start(TimeoutDuration);
    if (!m_IpAddresses.empty()) {
        // Without a host name neither branch runs, and the timer alone ends the attempt.
        SendDatagram();
    } else if (!m_HostName.empty()) {
        Engine::Dns::Resolve(m_HostName, {this, &NtpClientRequest::OnHostResolved});
    }
}

void NtpClientRequest::OnHostResolved(const Engine::HostEntry& entry) {
    // Lookups from several attempts may overlap. The first usable result wins; a later one would
    // needlessly restart the attempt.
    if (m_Status != Status::Waiting || !m_IpAddresses.empty()) return;
    if (entry.addresses.empty()) return Engine::Log::Error(entry.error);
    m_IpAddresses = entry.addresses;
    // Restarts the timer too: with a limit of 3 seconds, a lookup that took 2 still leaves the
    // full 3 for the reply.
    StartAttempt();
}

// Whatever fails here leaves the attempt to its time-out.
void NtpClientRequest::SendDatagram() {
    const NtpDatagram question(NtpDatagram::eMode::CLIENT, NtpDatagram::eVersion::V4,
                               NtpDatagram::eLeapIndicator::NO_WARNING);
    try {
        // Failed attempts rotate the address: with two addresses, counts 0 to 4 pick 0, 1, 0, 1,
        // 0.
        auto socket = std::make_unique<Engine::UdpSocket>(m_IpAddresses[m_AttemptCount % m_IpAddresses.size()], m_Port);
        if (socket->Send(question.Bytes())) socket->Receive({this, &NtpClientRequest::OnReceived});
        m_Sockets.push_back(std::move(socket));
    } catch (const Engine::IOException& exception) {
        Engine::Log::Error(exception.Message());
    }
}

void NtpClientRequest::OnReceived(const Engine::Datagram& reply) {
    if (m_Status != Status::Waiting) return;

    // A server may append extension fields.
    const bool isWhole = reply.error.empty() && reply.bytes.size() >= NtpDatagram::kSize;
    const std::uint64_t timestamp =
        isWhole ? NtpDatagram(std::span(reply.bytes).first(NtpDatagram::kSize)).TransmitTimestamp() : 0;
    // An unusable reply uses up the attempt at once instead of waiting for the timer.
    if (timestamp == 0) return OnAttemptFailed();

    m_Result = ToDateTime(timestamp);
    m_Status = Status::Answered;
}

void NtpClientRequest::OnAttemptFailed() {
    if (++m_AttemptCount < AttemptCountMax) {
        StartAttempt();
    } else {
        m_Status = Status::TimedOut;
    }
}

void NtpClientRequest::Update() {
    if (m_Status == Status::Waiting) m_Timer.Update();
    // Checked again because the timer may just have ended the last attempt.
    if (m_Status == Status::Waiting) return;

    UpdateRunner::UpdateCallback().Remove(this, &NtpClientRequest::Update);
    m_Timer.Stop();
    m_Sockets.clear();
    const bool isAnswered = std::exchange(m_Status, Status::Idle) == Status::Answered;
    // The callback is moved out before it is called, as it may destroy this object. No member may
    // be touched after this line.
    std::exchange(isAnswered ? ResponseReceived : TimeoutElapsed, nullptr)(*this);
}
