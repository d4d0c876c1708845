#include "Faults.h"

#include <map>

namespace Services {

void Faults::Mount(httplib::Server& server) {
    server.Post("/control", [this](const httplib::Request& request, httplib::Response& response) {
        static const std::map<std::string, Fault> kNames{{"none", Fault::None},
                                                         {"tamper", Fault::Tamper},
                                                         {"garbage", Fault::Garbage},
                                                         {"error", Fault::ServerError},
                                                         {"silence", Fault::Silence}};
        const auto named = kNames.find(request.get_param_value("fault"));
        if (named == kNames.end()) {
            response.status = 400;
            response.set_content("fault is one of none, tamper, garbage, error, silence", "text/plain");
            return;
        }
        {
            const std::lock_guard lock(m_Mutex);
            m_Fault = named->second;
        }
        m_Changed.notify_all();
        response.set_content("ok", "text/plain");
    });
}

void Faults::WaitWhileSilent() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait_for(lock, std::chrono::minutes(1),
                       [this] { return m_IsStopping || m_Fault.load() != Fault::Silence; });
}

void Faults::Release() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
}

}  // namespace Services
