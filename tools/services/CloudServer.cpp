/*
 * Keeps player accounts and their saved tables in one JSON tree, answers HTTP requests on them and
 * writes the tree to disk. Validate serves GET and deals with ids; ReadOrUpdate serves PUT and
 * lets Refusal check the caller before it touches a table. Both hold m_Mutex while they use the
 * tree, and Refusal and Store rely on that lock being held. Each Answer then passes through one
 * lambda in Mount, which can replace it with a fault.
 */
#include "CloudServer.h"

#include <fstream>
#include <random>
#include <sstream>

namespace Services {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPath = "/live/login";

std::string NewPublicId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 20; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

CloudServer::CloudServer(std::filesystem::path storePath) : m_StorePath(std::move(storePath)) {
    std::ifstream file(m_StorePath);
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        m_Store = Json::parse(text.str(), nullptr, false);
    }
    // A missing or broken file gives a value that is no object, and the server starts empty. The
    // two members are made objects here so that later code can index them without checking.
    if (!m_Store.is_object()) m_Store = Json::object();
    for (const char* member : {"accounts", "tables"}) {
        if (!m_Store.contains(member) || !m_Store[member].is_object()) m_Store[member] = Json::object();
    }
}

void CloudServer::Mount(httplib::Server& server) {
    m_Faults.Mount(server);
    const auto respond = [this](const Answer& answer, httplib::Response& response) {
        // The answer is already worked out when this runs, so an update is stored even if the
        // client then gets 503, garbage or a long wait.
        if (m_Faults.Current() == Fault::Silence) m_Faults.WaitWhileSilent();
        if (m_Faults.AnswerHostile(response)) return;
        if (m_Faults.Current() == Fault::ServerError) {
            response.status = 503;
            response.set_content("Service Unavailable", "text/plain");
            return;
        }
        response.status = answer.status;
        response.set_content(m_Faults.Current() == Fault::Garbage ? "<html>not a table" : answer.body,
                             "application/json");
    };
    server.Get(kPath, [this, respond](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("operation") != "validate") {
            respond({400, "unknown operation"}, response);
            return;
        }
        respond(Validate(request), response);
    });
    server.Put(kPath, [this, respond](const httplib::Request& request, httplib::Response& response) {
        respond(ReadOrUpdate(request.body), response);
    });
}

CloudServer::Answer CloudServer::Validate(const httplib::Request& request) {
    const std::string userId = request.get_param_value("userId");
    const std::string privateId = request.get_param_value("privateId");
    const std::string table = request.get_param_value("accountTable");
    const bool canAssign = request.get_param_value("canAssignNewID") == "True";
    if (privateId.empty() || table.empty()) return {400, "privateId and accountTable are needed"};

    const std::lock_guard lock(m_Mutex);
    Json& accounts = m_Store["accounts"][table];
    if (!accounts.is_object()) accounts = Json::object();
    if (!userId.empty() && accounts.contains(userId)) {
        if (accounts[userId] != privateId) return {403, "the private id does not match"};
        return {200, userId};
    }
    // Without leave to assign, a request that names no user gets 200 with an empty body, and an
    // unknown user 404.
    if (!canAssign) return {userId.empty() ? 200 : 404, userId.empty() ? "" : "no such account"};

    // A player who has lost the public id but still has the private one gets the old account back,
    // not a second one.
    for (const auto& [publicId, owner] : accounts.items()) {
        if (owner == privateId) return {200, publicId};
    }
    const std::string publicId = NewPublicId();
    accounts[publicId] = privateId;
    Store();
    return {200, publicId};
}

CloudServer::Answer CloudServer::ReadOrUpdate(const std::string& body) {
    const Json request = Json::parse(body, nullptr, false);
    if (!request.is_object()) return {400, "the body is not JSON"};
    const std::string operation = request.value("operation", "");
    const std::string userId = request.value("userId", "");
    const std::string tableName = request.value("tableName", "");
    // The content is a JSON text inside the JSON body, so it takes a parse of its own.
    const Json content = Json::parse(request.value("content", ""), nullptr, false);
    if ((operation != "read" && operation != "update") || userId.empty() || tableName.empty() || !content.is_object()) {
        return {400, "operation, userId, tableName and content are needed"};
    }

    const std::lock_guard lock(m_Mutex);
    if (std::string refusal = Refusal(request.value("accountTable", ""), userId, request.value("privateId", ""));
        !refusal.empty()) {
        return {403, refusal};
    }
    Json& table = m_Store["tables"][userId][tableName];
    if (!table.is_object()) table = Json::object();

    Json answer = {{"TableName", tableName}, {"SaveKeys", Json::array()}};
    const Json& entries =
        content.contains("SaveKeys") && content["SaveKeys"].is_array() ? content["SaveKeys"] : Json::array();
    if (operation == "update") {
        for (const Json& entry : entries) {
            // A malformed entry is skipped and the rest still count; the echoed list tells the
            // client which were stored. The whole entry is kept under its KeyName, so a repeated
            // name leaves the last one.
            if (!entry.is_object() || !entry.contains("KeyName") || !entry["KeyName"].is_string()) continue;
            table[entry["KeyName"].get<std::string>()] = entry;
            answer["SaveKeys"].push_back(entry);
        }
        Store();
    } else if (entries.empty()) {
        // A read that names no keys gets the whole table.
        for (const auto& [name, entry] : table.items()) answer["SaveKeys"].push_back(entry);
    } else {
        for (const Json& entry : entries) {
            const std::string name = entry.is_object() ? entry.value("KeyName", "") : "";
            // Names the table lacks are left out: with A and B stored, asking for B and C returns
            // B alone.
            if (table.contains(name)) answer["SaveKeys"].push_back(table[name]);
        }
    }
    return {200, answer.dump(4)};
}

std::string CloudServer::Refusal(const std::string& accountTable, const std::string& userId,
                                 const std::string& privateId) const {
    const Json& accounts = m_Store["accounts"];
    if (!accounts.contains(accountTable) || !accounts[accountTable].contains(userId)) return "no such account";
    if (accounts[accountTable][userId] != privateId) return "the private id does not match";
    return "";
}

void CloudServer::Store() {
    // Written beside the real file and then renamed over it, so a failed write leaves the last
    // good file as it was. The change stays in memory, and the next Store writes the whole tree
    // again.
    const std::filesystem::path temporary = m_StorePath.string() + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << m_Store.dump(2);
        file.flush();
        if (!file) return;
    }
    std::error_code ignored;
    std::filesystem::rename(temporary, m_StorePath, ignored);
}

}  // namespace Services
