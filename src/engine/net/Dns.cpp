#include "engine/net/Dns.h"

#include <netdb.h>

#include <future>
#include <thread>

#include "engine/net/Network.h"

namespace Engine {

namespace {

HostEntry LookUp(const std::string& host) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(host.c_str(), nullptr, &wanted, &found); status != 0) {
        return {.error = fmt::format("Could not resolve host '{}': {}", host, gai_strerror(status))};
    }

    HostEntry entry;
    for (const addrinfo* item = found; item; item = item->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(item->ai_addr, item->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            entry.addresses.emplace_back(text.data());
        }
    }
    freeaddrinfo(found);
    return entry;
}

class LookUpJob final : public NetworkJob {
public:
    LookUpJob(std::string host, Callback<void(const HostEntry&)> onDone) : m_OnDone(std::move(onDone)) {
        std::packaged_task<HostEntry(const std::string&)> task(LookUp);
        m_Entry = task.get_future();
        // A look-up cannot be cancelled, and quitting must not wait for it. The thread shares only its result.
        std::thread(std::move(task), std::move(host)).detach();
    }

    bool Poll() override { return m_Entry.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Deliver() override { m_OnDone(m_Entry.get()); }

private:
    std::future<HostEntry> m_Entry;
    Callback<void(const HostEntry&)> m_OnDone;
};

}  // namespace

void Dns::Resolve(std::string host, Callback<void(const HostEntry&)> onDone) {
    Network::Start(std::make_shared<LookUpJob>(std::move(host), std::move(onDone)));
}

}  // namespace Engine
