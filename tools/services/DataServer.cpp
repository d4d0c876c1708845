/*
 * Answers a query for several configuration keys in one JSON reply. Mount applies the faults and
 * calls Reply, which places the player in an A/B test once and then asks Answer for each key.
 * Answer finds a document, and Signed hashes it, signs it and joins the signature to its text. The
 * served files are read anew for each request, so edits to them show without a restart.
 */
#include "DataServer.h"

#include <fstream>
#include <sstream>

namespace Services {
namespace {

using Json = nlohmann::ordered_json;

// Missing, broken and non-object files all give nullopt alike, so Answer just moves on to its next
// source.
std::optional<Json> ReadDocument(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    Json document = Json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    return document;
}

/// A key file name may not leave the served folder.
bool IsSafeKey(const std::string& key) {
    // The ban on a leading underscore keeps "_abtests.json" from being fetched as a key.
    return !key.empty() && key.find_first_of("/\\") == std::string::npos && key != "." && key != ".." &&
           key.front() != '_';
}

Json ErrorAnswer(const std::string& text) {
    return Json{{"error", text}};
}

}  // namespace

DataServer::DataServer(std::filesystem::path served, std::filesystem::path defaults, const Signer& signer,
                       Location location)
    : m_Served(std::move(served)), m_Defaults(std::move(defaults)), m_Signer(signer), m_Location(std::move(location)) {}

void DataServer::Mount(httplib::Server& server) {
    m_Faults.Mount(server);
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("data server", "text/plain");
    });
    server.Get("/query", [this](const httplib::Request& request, httplib::Response& response) {
        if (m_Faults.AnswerHostile(response)) return;
        switch (m_Faults.Current()) {
            case Fault::Silence: m_Faults.WaitWhileSilent(); break;
            case Fault::ServerError:
                response.status = 500;
                response.set_content("Internal Server Error", "text/plain");
                return;
            case Fault::Garbage: response.set_content("{\"query\": [\x01 not json", "application/json"); return;
            default: break;
        }
        response.set_content(Reply(request), "application/json");
    });
}

std::string DataServer::Reply(const httplib::Request& request) {
    const Json keys = Json::parse(request.get_param_value("s"), nullptr, false);
    Json description = Json::parse(request.get_param_value("ab"), nullptr, false);
    if (!description.is_object()) description = Json::object();
    const std::string user = request.get_param_value("uuid");
    // Done once, so that the ABTest document and the variant files in one reply agree.
    const std::optional<Placement> placement = Place(description, user);

    Json reply = Json::object();
    reply["IPLocationInfo"] = {{"country_iso_code", m_Location.country}, {"subdivision_1_name", m_Location.region}};
    Json answered = Json::array();
    if (keys.is_array()) {
        for (const Json& entry : keys) {
            if (!entry.is_string()) continue;
            const std::string text = entry.get<std::string>();
            // "shop:ab12" splits into the key "shop" and the hash "ab12". A bare "shop" has no
            // colon, so the whole text is the key and the hash stays empty.
            const std::size_t colon = text.find(':');
            const std::string key = text.substr(0, colon);
            const std::string hash = colon == std::string::npos ? "" : text.substr(colon + 1);
            answered.push_back(key);
            reply[key] = Answer(key, hash, description, placement, user);
        }
    }
    reply["query"] = {{"s", answered}};
    return reply.dump();
}

Json DataServer::Answer(const std::string& key, const std::string& clientHash, const Json& description,
                        const std::optional<Placement>& placement, const std::string&) const {
    if (key == "ABTest") return Signed(ABTestDocument(description, placement), clientHash);
    if (!IsSafeKey(key)) return ErrorAnswer("Invalid key: " + key);

    std::optional<Json> document;
    // Only the configs that the test lists are looked for among the variants. For "shop" the order
    // is the variant file, the served shop.json, the default shop_GooglePlay.json and the default
    // shop.json; the first that reads as an object wins.
    if (placement && std::find(placement->configs.begin(), placement->configs.end(), key) != placement->configs.end()) {
        document = ReadDocument(m_Served / "variants" / placement->test / placement->variant / (key + ".json"));
    }
    if (!document) document = ReadDocument(m_Served / (key + ".json"));
    if (!document) document = ReadDocument(m_Defaults / (key + "_GooglePlay.json"));
    if (!document) document = ReadDocument(m_Defaults / (key + ".json"));
    if (!document) return ErrorAnswer("No configuration for key: " + key);
    return Signed(std::move(*document), clientHash);
}

std::string DataServer::Signed(Json document, const std::string& clientHash) const {
    // A hash stored in the file would otherwise enter into the new one, which must depend on the
    // content alone.
    document.erase(":hash");
    const std::string hash = Sha256Hex(document.dump()).substr(0, 32);
    // Compared before any tampering, so that fault shows only on a document sent in full.
    if (hash == clientHash) return ":hash:same";
    document[":hash"] = hash;
    // Escaped to ASCII, so that the signed characters and the signed bytes are the same.
    std::string text = document.dump(-1, ' ', true);
    std::string signature = m_Signer.Sign(text);
    if (m_Faults.Current() == Fault::Tamper) {
        // Changed after signing, so the signature no longer fits. The match begins at the colon,
        // and one step back lands before the opening quote: {"a":1,":hash":... becomes
        // {"a":1,"Tampered":true,":hash":...
        const std::size_t at = text.find(":hash");
        text.insert(at == std::string::npos ? 1 : at - 1, "\"Tampered\":true,");
    }
    // JSON text escapes control characters, so the first zero byte can only be the divider between
    // text and signature.
    return text + '\0' + signature;
}

std::optional<DataServer::Placement> DataServer::Place(const Json& description, const std::string& user) const {
    if (!description.value("IsUserEligible", false)) return std::nullopt;
    const Json& groups = description.contains("UserGroups") ? description["UserGroups"] : Json::array();
    // A group the client already reports is kept, even if the tests have changed since.
    if (groups.is_array() && !groups.empty() && groups[0].is_object()) {
        const Json& group = groups[0];
        Placement kept{group.value("Name", ""), group.value("Variant", ""), group.value("Configs", Json::array())};
        if (!kept.test.empty() && !kept.variant.empty()) return kept;
    }

    const std::optional<Json> tests = ReadDocument(m_Served / "_abtests.json");
    if (!tests || !tests->contains("Tests") || !(*tests)["Tests"].is_array()) return std::nullopt;
    // The first test that fits wins, so a player is placed in one at most.
    for (const Json& test : (*tests)["Tests"]) {
        if (!test.is_object() || !test.contains("Variants") || !test["Variants"].is_array() ||
            test["Variants"].empty()) {
            continue;
        }
        if (test.value("NewUsersOnly", false) && !description.value("IsUserNew", false)) continue;
        // Each player keeps the variant that the hash of the user id gives.
        const std::string hash = Sha256Hex(test.value("Name", "") + user);
        // Eight hex digits fit in 32 bits. "0000000a" is 10, and with 3 variants 10 % 3 picks
        // index 1. The test's name is hashed too, so one player's index can differ from test to
        // test.
        const std::size_t index = std::stoul(hash.substr(0, 8), nullptr, 16) % test["Variants"].size();
        return Placement{test.value("Name", ""), test["Variants"][index].get<std::string>(),
                         test.value("Configs", Json::array())};
    }
    return std::nullopt;
}

Json DataServer::ABTestDocument(const Json& description, const std::optional<Placement>& placement) const {
    Json document = Json::object();
    for (const char* member : {"StoreLocation", "Language", "IsUserNew", "IsUserEligible", "IsInternal"}) {
        if (description.contains(member)) document[member] = description[member];
    }
    document["UserGroups"] = Json::array();
    if (placement) {
        // The same shape that Place reads, so a client that sends it back keeps its group.
        document["UserGroups"].push_back(
            {{"Name", placement->test}, {"Variant", placement->variant}, {"Configs", placement->configs}});
    }
    return document;
}

}  // namespace Services
