#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Faults.h"
#include "Signer.h"

namespace Services {

struct Location {
    std::string country = "US";
    std::string region = "California";
};

/// Answers GET /query?v=&b=&a=&p=&s=[keys]&ab=&uuid= with each key's document from the served folder, signed, or with
/// ":hash:same" when the client's copy is current. Documents are "<key>.json", else the game's default document; the
/// A/B tests of "_abtests.json" place players in groups, whose variants are "variants/<test>/<variant>/<key>.json".
class DataServer {
public:
    /// A key that the served folder lacks gets the game's own default document from `defaults`.
    DataServer(std::filesystem::path served, std::filesystem::path defaults, const Signer& signer, Location location);

    void Mount(httplib::Server& server);
    Faults& GetFaults() { return m_Faults; }

private:
    struct Placement {
        std::string test;
        std::string variant;
        nlohmann::ordered_json configs = nlohmann::ordered_json::array();
    };

    std::string Reply(const httplib::Request& request);
    nlohmann::ordered_json Answer(const std::string& key, const std::string& clientHash,
                                  const nlohmann::ordered_json& description, const std::optional<Placement>& placement,
                                  const std::string& user) const;
    std::optional<Placement> Place(const nlohmann::ordered_json& description, const std::string& user) const;
    nlohmann::ordered_json ABTestDocument(const nlohmann::ordered_json& description,
                                          const std::optional<Placement>& placement) const;
    std::string Signed(nlohmann::ordered_json document, const std::string& clientHash) const;

    std::filesystem::path m_Served;
    std::filesystem::path m_Defaults;
    const Signer& m_Signer;
    Location m_Location;
    Faults m_Faults;
};

}  // namespace Services
