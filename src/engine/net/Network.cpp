#include "engine/net/Network.h"

#include <chrono>
#include <thread>

#include "engine/base/AppState.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 3s;
constexpr auto POLL_INTERVAL = 200us;

class JobList : public Tracked {
public:
    JobList() { FrameLoop::At(FramePhase::Completions).Add(this, &JobList::Update); }

    void Add(std::shared_ptr<NetworkJob> job) { m_Started.push_back(std::move(job)); }
    void SetWaitsForReplies(bool waits) { m_WaitsForReplies = waits; }

private:
    void Update() {
        if (m_WaitsForReplies) WaitForStarted();
        std::ranges::move(m_Started, std::back_inserter(m_Running));
        m_Started.clear();

        std::erase_if(m_Running, [](const std::shared_ptr<NetworkJob>& job) {
            if (!job->Poll()) return false;
            Guarded([&job] { job->Deliver(); });
            return true;
        });
    }

    void WaitForStarted() {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        for (std::size_t i = 0; i < m_Started.size(); ++i) {
            while (!m_Started[i]->Poll() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(POLL_INTERVAL);
            }
        }
    }

    // Two lists, since delivering one job often starts the next.
    std::vector<std::shared_ptr<NetworkJob>> m_Started;
    std::vector<std::shared_ptr<NetworkJob>> m_Running;
    bool m_WaitsForReplies = false;
};

}  // namespace

void Network::Start(std::shared_ptr<NetworkJob> job) {
    AppState<JobList>().Add(std::move(job));
}

void Network::SetWaitsForReplies(bool waits) {
    AppState<JobList>().SetWaitsForReplies(waits);
}

}  // namespace Engine
