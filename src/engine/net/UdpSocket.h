#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Handle.h"

namespace Engine {

struct Datagram {
    std::vector<std::uint8_t> bytes;
    std::string error;  ///< Not empty when nothing can arrive, as when the peer's port is closed.
};

/// Exchanges datagrams with one peer, and hears no other. No call blocks.
class UdpSocket final : public Tracked {
public:
    /// `address` is numeric (see Dns). Throws IOException when there is no way to it.
    UdpSocket(const std::string& address, int port);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() override;

    /// False when the datagram could not be handed to the network.
    bool Send(std::span<const std::uint8_t> bytes);
    /// Calls back with the next datagram, on the main thread, in a later frame. It never gives up: destroy the socket
    /// to stop waiting, which the callback may do too.
    void Receive(Callback<void(const Datagram&)> onReceived);

private:
    class ReceiveJob;

    int m_Descriptor = -1;
};

}  // namespace Engine
