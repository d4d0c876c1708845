/*
 * Collects batches of events over HTTP, keeps them in memory by device and appends them to a log
 * file. Mount sets the routes, and Accept checks a batch, drops numbers the device has already
 * sent and reports how many events it took. One mutex guards both maps and the log, because the
 * server's handlers can run on several threads. Of the faults, only the hostile replies change the
 * answers to posts.
 */
#include "AnalyticsServer.h"

#include <fstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Services {

void AnalyticsServer::Mount(httplib::Server& server) {
    m_Faults.Mount(server);
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("analytics", "text/plain");
    });
    // httplib tries routes in the order they were added, so this one and /control must come before
    // the pattern below that matches every path.
    server.Post("/batch", [this](const httplib::Request& request, httplib::Response& response) {
        if (m_Faults.AnswerHostile(response)) return;
        int status = 200;
        const std::string reply = Accept(request.body, status);
        response.status = status;
        response.set_content(reply, "application/json");
    });
    server.Get("/events", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_Mutex);
        std::string list = "[";
        for (const std::string& event : m_EventsByDevice[request.get_param_value("device_id")]) {
            if (list.size() > 1) list += ',';
            list += event;
        }
        response.set_content(list + "]", "application/json");
    });
    // Anything else that is posted is only written down.
    server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        if (m_Faults.AnswerHostile(response)) return;
        {
            const std::lock_guard lock(m_Mutex);
            std::ofstream(m_Log, std::ios::app) << request.path << ' ' << request.body << '\n';
        }
        // The query comes back as it was read, so that a caller can see how its values arrived.
        nlohmann::json reply{{"status", "ok"}, {"query", nlohmann::json::object()}};
        // Pushing to a missing member makes it an array: ?a=1&a=2 comes back as {"a":["1","2"]}.
        for (const auto& [name, value] : request.params) reply["query"][name].push_back(value);
        response.set_content(reply.dump(), "application/json");
    });
}

std::string AnalyticsServer::Accept(const std::string& body, int& status) {
    // With exceptions off, a broken body parses to a discarded value, which is no object and so is
    // refused with 400.
    const nlohmann::json batch = nlohmann::json::parse(body, nullptr, false);
    const auto refuse = [&status](std::string_view reason) {
        status = 400;
        return nlohmann::json{{"error", reason}}.dump();
    };
    if (!batch.is_object() || !batch.contains("events") || !batch["events"].is_array()) return refuse("no events");
    if (!batch.contains("device_id") || !batch["device_id"].is_string() ||
        batch["device_id"].get<std::string>().empty())
        return refuse("no device_id");
    if (batch["events"].size() > MAX_BATCH) return refuse("too many events");

    const std::string device = batch["device_id"];
    const std::lock_guard lock(m_Mutex);
    std::ofstream log(m_Log, std::ios::app);
    int accepted = 0;
    for (const nlohmann::json& event : batch["events"]) {
        // Stops at the first malformed event, so the count covers an unbroken run from the start:
        // good, good, bad, good gives 2.
        if (!event.is_object() || !event.contains("seq") || !event["seq"].is_number_integer()) break;
        if (m_SeenByDevice[device].insert(event["seq"].get<long long>()).second) {
            nlohmann::json kept = event;
            kept["device_id"] = device;
            if (batch.contains("user_id")) kept["user_id"] = batch["user_id"];
            m_EventsByDevice[device].push_back(kept.dump());
            log << "/batch " << kept.dump() << '\n';
        }
        // Counted even when the number was seen before, so a batch sent again gets the same answer
        // as the first time.
        ++accepted;
    }
    return nlohmann::json{{"accepted", accepted}}.dump();
}

}  // namespace Services
