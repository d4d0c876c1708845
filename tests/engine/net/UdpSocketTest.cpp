#include "engine/net/UdpSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Exceptions.h"
#include "engine/net/Dns.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class UdpSocketTest : public EngineTest {
protected:
    UdpSocketTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Server, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Server, reinterpret_cast<sockaddr*>(&address), &size);
        m_Socket = std::make_unique<UdpSocket>("127.0.0.1", ntohs(address.sin_port));
    }
    ~UdpSocketTest() override { CloseServer(); }

    void CloseServer() { close(std::exchange(m_Server, -1)); }

    void EchoOnce() const {
        std::array<char, 64> bytes;
        sockaddr peer;
        socklen_t size = sizeof peer;
        const ssize_t count = recvfrom(m_Server, bytes.data(), bytes.size(), 0, &peer, &size);
        sendto(m_Server, bytes.data(), static_cast<std::size_t>(count), 0, &peer, size);
    }

    Datagram AwaitDatagram() {
        std::optional<Datagram> received;
        m_Socket->Receive({&m_Owner, [&](const Datagram& datagram) { received = datagram; }});
        WaitUntil([&] { return received.has_value(); });
        return received.value();
    }

    const std::vector<std::uint8_t> m_Question{0x23, 0, 7};
    Tracked m_Owner;
    int m_Server = socket(AF_INET, SOCK_DGRAM, 0);
    std::unique_ptr<UdpSocket> m_Socket;
};

TEST_F(UdpSocketTest, GetsAnAnswerOrLearnsThatThePortIsClosed) {
    EXPECT_TRUE(m_Socket->Send(m_Question));
    EchoOnce();
    EXPECT_EQ(AwaitDatagram().bytes, m_Question);

    CloseServer();
    m_Socket->Send(m_Question);
    EXPECT_NE(AwaitDatagram().error, "");
    EXPECT_THROW(UdpSocket("not numeric", 123), IOException);
}

TEST_F(UdpSocketTest, ADestroyedSocketHearsNothing) {
    m_Socket->Send(m_Question);
    EchoOnce();
    m_Socket->Receive([](const Datagram&) { ADD_FAILURE(); });
    m_Socket.reset();
    Step();
}

TEST_F(UdpSocketTest, NamesAreLookedUpInALaterFrame) {
    std::map<std::string, HostEntry> entries;
    for (const std::string host : {"localhost", ""}) {
        Dns::Resolve(host, {&m_Owner, [&entries, host](const HostEntry& entry) { entries[host] = entry; }});
    }
    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(WaitUntil([&] { return entries.size() == 2; }));
    EXPECT_THAT(entries["localhost"].addresses, testing::Contains("127.0.0.1"));
    EXPECT_NE(entries[""].error, "");
}

}  // namespace
}  // namespace Engine
