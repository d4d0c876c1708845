#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Faults.h"

namespace Services {

/// Takes the game's batches of events at POST /batch, keeps each device's events in the order of their numbers, and
/// appends them to a log. A batch that comes again (its answer was lost) is taken as accepted and not kept twice.
/// GET /events?device_id=X lists what that device has sent, for tests.
///
///     {"api_key": "...", "device_id": "...", "user_id": "...", "events": [{"seq": 1, "type": "event", ...}]}
///     -> {"accepted": 1}
class AnalyticsServer {
public:
    static constexpr int MAX_BATCH = 50;

    explicit AnalyticsServer(std::filesystem::path log) : m_Log(std::move(log)) {}

    void Mount(httplib::Server& server);
    Faults& GetFaults() { return m_Faults; }

private:
    std::string Accept(const std::string& body, int& status);

    std::filesystem::path m_Log;
    Faults m_Faults;
    std::mutex m_Mutex;
    std::map<std::string, std::vector<std::string>> m_EventsByDevice;  // as JSON texts
    std::map<std::string, std::set<long long>> m_SeenByDevice;
};

}  // namespace Services
