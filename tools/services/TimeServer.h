#pragma once

#include <atomic>
#include <thread>

namespace Services {

/// Answers SNTP requests (RFC 4330) on a UDP port of the loopback address with the system's time.
class TimeServer {
public:
    TimeServer();
    ~TimeServer();

    int Port() const { return m_Port; }

private:
    void Serve();

    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_IsStopping = false;
    std::thread m_Thread;
};

}  // namespace Services
