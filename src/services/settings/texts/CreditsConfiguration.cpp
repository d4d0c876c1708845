/*
 * Flattens a tree of headings into one string of newline-ended lines. Loading converts the
 * "Credits" value to nodes, lets Parse walk them into a local string, and only then replaces the
 * stored text.
 */
#include "services/settings/texts/CreditsConfiguration.h"

#include "engine/assets/Fields.h"

namespace TavixStudios::Settings::Credits {

using namespace Engine;

ENGINE_CLASS(CreditsConfiguration, ::TavixStudios::Configurations::SwrveDynamicConfiguration);

namespace {

void AppendLine(std::string& builder, std::string_view line) {
    builder.append(line);
    builder.push_back('\n');
}

}  // namespace

void CreditsNode::Describe(Fields<CreditsNode>& fields) {
    fields.Optional("Name", &CreditsNode::Name);
    fields.Optional("Children", &CreditsNode::Children);
    fields.Optional("Entries", &CreditsNode::Entries);
}

void CreditsConfiguration::Parse(std::string& builder, const std::vector<CreditsNode>& nodes) {
    for (const CreditsNode& node : nodes) {
        if (!node.Name.empty()) {
            AppendLine(builder, node.Name);
            if (!node.Children.empty()) AppendLine(builder, "");
        }
        for (const std::string& entry : node.Entries) AppendLine(builder, entry);
        // A node Art with the entry X and a child Y holding Z gives Art, blank, X, Y, Z, blank,
        // blank: the child's closing line comes before its parent's.
        Parse(builder, node.Children);
        AppendLine(builder, "");
    }
}

void CreditsConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    const Value& credits = document.Values().Get("Credits");
    // Without a list here, the text loaded earlier stays.
    if (!credits.Is<List>()) return;
    std::vector<CreditsNode> nodes;
    FromValue(credits, nodes);
    std::string content;
    Parse(content, nodes);
    m_Content = std::move(content);
}

}  // namespace TavixStudios::Settings::Credits
