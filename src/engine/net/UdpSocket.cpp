/*
 * Exchanges datagrams over one connected, non-blocking socket. Receive wraps its callback in a job
 * for Network, which polls it each frame until a datagram, an error or the loss of the socket ends
 * it. One job takes one datagram, so a caller that wants more calls Receive again.
 */
#include "engine/net/UdpSocket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Exceptions.h"
#include "engine/base/Ref.h"
#include "engine/net/Network.h"

namespace Engine {

class UdpSocket::ReceiveJob final : public NetworkJob {
public:
    ReceiveJob(UdpSocket* socket, Callback<void(const Datagram&)> onReceived)
        : m_Socket(socket), m_OnReceived(std::move(onReceived)) {}

    bool Poll() override {
        // Network may poll again after a true result, so a datagram already taken must not be
        // overwritten by the next.
        if (m_Datagram || !m_Socket) return true;

        // Peeking with MSG_TRUNC yields the datagram's full length and leaves it queued; reading
        // into too small a buffer would lose the rest. An empty datagram gives 0 and still counts
        // as an arrival.
        const ssize_t size = recv(m_Socket->m_Descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC);
        if (size >= 0) {
            m_Datagram = Datagram{.bytes = std::vector<std::uint8_t>(static_cast<std::size_t>(size))};
            recv(m_Socket->m_Descriptor, m_Datagram->bytes.data(), m_Datagram->bytes.size(), 0);
        } else if (errno != EAGAIN && errno != EINTR) {
            m_Datagram = Datagram{.error = std::strerror(errno)};
        }
        return m_Datagram.has_value();
    }

    void Deliver() override {
        // When the socket is gone, Poll may have ended without a datagram to dereference.
        if (m_Socket) m_OnReceived(*m_Datagram);
    }

private:
    Ref<UdpSocket> m_Socket;
    Callback<void(const Datagram&)> m_OnReceived;
    std::optional<Datagram> m_Datagram;
};

UdpSocket::UdpSocket(const std::string& address, int port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    wanted.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw IOException(fmt::format("{}:{} is not a numeric address", address, port));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> peer(found, freeaddrinfo);

    m_Descriptor = socket(peer->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Descriptor < 0 || connect(m_Descriptor, peer->ai_addr, peer->ai_addrlen) != 0) {
        // Taken before close, which may change errno. The destructor does not run after a throwing
        // constructor, hence the close here.
        const std::string reason = std::strerror(errno);
        if (m_Descriptor >= 0) close(m_Descriptor);
        throw IOException(fmt::format("Could not reach {}:{}: {}", address, port, reason));
    }
}

UdpSocket::~UdpSocket() {
    close(m_Descriptor);
}

bool UdpSocket::Send(std::span<const std::uint8_t> bytes) {
    return send(m_Descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

void UdpSocket::Receive(Callback<void(const Datagram&)> onReceived) {
    Network::Start(std::make_shared<ReceiveJob>(this, std::move(onReceived)));
}

}  // namespace Engine
