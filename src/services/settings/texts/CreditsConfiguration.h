#pragma once

#include <string>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"

namespace TavixStudios::Settings::Credits {

/// One heading of the credits, with its lines and its subheadings.
struct CreditsNode {
    static void Describe(Engine::Fields<CreditsNode>& fields);

    std::string Name;
    std::vector<CreditsNode> Children;
    std::vector<std::string> Entries;
};

/// The document "Credits": a tree of headings under "Credits", which the settings screen shows as plain lines.
class CreditsConfiguration final : public ::TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Credits"; }
    const std::string& Content() const { return m_Content; }

    /// Depth first: a heading, an empty line when it has subheadings, its lines, its subheadings, an empty line.
    static void Parse(std::string& builder, const std::vector<CreditsNode>& nodes);

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    std::string m_Content;
};

}  // namespace TavixStudios::Settings::Credits
