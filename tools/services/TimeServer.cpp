/*
 * Runs a small SNTP responder on a thread of its own. The constructor opens the socket, learns its
 * port and only then starts Serve, which answers one datagram at a time until the destructor sets
 * the stop flag. The socket and port are fixed before the thread starts, so the atomic flag is the
 * only member that changes while it runs.
 */
#include "TimeServer.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Services {
namespace {

constexpr std::size_t kPacketSize = 48;
// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::uint64_t kSecondsFrom1900To1970 = 2'208'988'800ULL;

// Writes eight big-endian bytes: whole seconds since 1900, then the fraction in units of 1/2^32
// second. Half a second is 500,000,000 ns and becomes 0x80000000. The nanoseconds stay below 2^30,
// so the shift by 32 fits in 64 bits. The offset may be at most 40.
void WriteTimestamp(std::array<std::uint8_t, kPacketSize>& packet, std::size_t offset) {
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since1970);
    const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(since1970 - seconds);
    const std::uint32_t whole = static_cast<std::uint32_t>(seconds.count() + kSecondsFrom1900To1970);
    const std::uint32_t part =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(fraction.count()) << 32) / 1'000'000'000ULL);
    for (int i = 0; i < 4; ++i) {
        packet[offset + i] = static_cast<std::uint8_t>(whole >> (24 - 8 * i));
        packet[offset + 4 + i] = static_cast<std::uint8_t>(part >> (24 - 8 * i));
    }
}

}  // namespace

TimeServer::TimeServer() {
    m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address leaves the port at zero, so the system picks a free one, and getsockname reads
    // it back.
    if (m_Socket < 0 || bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The time server could not open a UDP port.");
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
}

TimeServer::~TimeServer() {
    m_IsStopping = true;
    // Joining comes before the close, so Serve never uses a closed descriptor. An idle Serve sees
    // the flag within about 100 ms, when its poll times out.
    m_Thread.join();
    close(m_Socket);
}

void TimeServer::Serve() {
    while (!m_IsStopping) {
        pollfd waiting{m_Socket, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;

        std::array<std::uint8_t, kPacketSize> request{};
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        const ssize_t received =
            recvfrom(m_Socket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
        // This drops errors (-1) and short datagrams; a longer one is cut to its first 48 bytes
        // and still answered.
        if (received != static_cast<ssize_t>(kPacketSize)) continue;
        // The first byte holds leap (2 bits), version (3) and mode (3): 0x23 is version 4, mode 3,
        // and is answered with 0x24.
        const int version = request[0] >> 3 & 0b111;
        if ((request[0] & 0b111) != 3 || version < 1) continue;  // only clients

        std::array<std::uint8_t, kPacketSize> reply{};
        reply[0] = static_cast<std::uint8_t>(version << 3 | 4);  // no leap warning, server mode
        reply[1] = 2;                                            // stratum: a secondary server
        reply[2] = request[2];
        // The precision is a signed power of two: 2^-20 s, about a microsecond.
        reply[3] = static_cast<std::uint8_t>(-20);
        std::memcpy(&reply[12], "LOCL", 4);
        WriteTimestamp(reply, 16);
        std::memcpy(&reply[24], &request[40], 8);  // the client's transmit time comes back as the origin
        WriteTimestamp(reply, 32);
        WriteTimestamp(reply, 40);
        sendto(m_Socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), peerLength);
    }
}

}  // namespace Services
