#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include <httplib.h>

namespace Services {

/// What a service does wrong on purpose, so that tests and play scripts can see the game survive it. Set with
/// POST /control?fault=NAME on the service's own port; "none" puts it right.
/// The hostile ones answer every request alike: a body without end, a small body that unpacks to 600 MiB, a few bytes
/// a second without end, or a body shorter than its announced length on a connection that then stays open.
enum class Fault { None, Tamper, Garbage, ServerError, Silence, Endless, Bomb, Trickle, WrongLength };

class Faults {
public:
    /// Adds the control endpoint.
    void Mount(httplib::Server& server);

    Fault Current() const { return m_Fault.load(); }
    /// Holds a reply back until the fault is put right or the service stops, at most a minute.
    void WaitWhileSilent();
    /// Makes the reply of a hostile fault; false for the others, which each service answers in its own way.
    bool AnswerHostile(httplib::Response& response);
    void Release();

private:
    /// Until the fault is no longer this one or the service stops, at most so long; true if it still holds.
    bool HoldsFor(Fault fault, std::chrono::milliseconds longest);

    std::atomic<Fault> m_Fault = Fault::None;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsStopping = false;
};

}  // namespace Services
