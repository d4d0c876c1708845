#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Faults.h"

namespace Services {

/// The account server of the cloud save, at /live/login. GET ?operation=validate confirms or hands out a player's
/// public id; PUT with {"operation": "read" or "update", ...} reads or stores the values of one table. Accounts and
/// values are kept in one JSON file of the data folder, replaced in one step at each change.
class CloudServer {
public:
    explicit CloudServer(std::filesystem::path storePath);

    void Mount(httplib::Server& server);
    Faults& GetFaults() { return m_Faults; }

private:
    struct Answer {
        int status = 200;
        std::string body;
    };

    Answer Validate(const httplib::Request& request);
    Answer ReadOrUpdate(const std::string& body);
    /// Empty when the private id proves the public one.
    std::string Refusal(const std::string& accountTable, const std::string& userId, const std::string& privateId) const;
    void Store();

    std::filesystem::path m_StorePath;
    std::mutex m_Mutex;
    nlohmann::ordered_json m_Store;
    Faults m_Faults;
};

}  // namespace Services
