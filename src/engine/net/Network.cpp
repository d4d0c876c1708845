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
    void SetRepliesMayBeHeld(bool held) { m_RepliesMayBeHeld = held; }

private:
    void Update() {
        if (m_WaitsForReplies) WaitForReplies();
        std::ranges::move(m_Started, std::back_inserter(m_Running));
        m_Started.clear();

        std::erase_if(m_Running, [](const std::shared_ptr<NetworkJob>& job) {
            if (!job->Poll()) return false;
            Guarded([&job] { job->Deliver(); });
            return true;
        });
    }

    // A reply that is late by the machine's load, not by the server's will, must not land a frame later: so nothing is
    // given up on by the clock on the wall, unless a server may be holding its replies back. The transfers' own limits
    // still end a job whose server has gone.
    void WaitForReplies() {
        if (m_RepliesMayBeHeld) {
            const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
            for (const std::shared_ptr<NetworkJob>& job : m_Started) {
                while (!job->Poll() && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(POLL_INTERVAL);
            }
            return;
        }
        // Those given up on while replies were held have theirs in the first frame after.
        for (const auto* jobs : {&m_Running, &m_Started}) {
            for (const std::shared_ptr<NetworkJob>& job : *jobs) {
                while (!job->Poll()) std::this_thread::sleep_for(POLL_INTERVAL);
            }
        }
    }

    // Two lists, since delivering one job often starts the next.
    std::vector<std::shared_ptr<NetworkJob>> m_Started;
    std::vector<std::shared_ptr<NetworkJob>> m_Running;
    bool m_WaitsForReplies = false;
    bool m_RepliesMayBeHeld = false;
};

}  // namespace

void Network::Start(std::shared_ptr<NetworkJob> job) {
    AppState<JobList>().Add(std::move(job));
}

void Network::SetWaitsForReplies(bool waits) {
    AppState<JobList>().SetWaitsForReplies(waits);
}

void Network::SetRepliesMayBeHeld(bool held) {
    AppState<JobList>().SetRepliesMayBeHeld(held);
}

}  // namespace Engine
