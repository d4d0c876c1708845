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
enum class Fault { None, Tamper, Garbage, ServerError, Silence };

class Faults {
public:
    /// Adds the control endpoint.
    void Mount(httplib::Server& server);

    Fault Current() const { return m_Fault.load(); }
    /// Holds a reply back until the fault is put right or the service stops, at most a minute.
    void WaitWhileSilent();
    void Release();

private:
    std::atomic<Fault> m_Fault = Fault::None;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsStopping = false;
};

}  // namespace Services
