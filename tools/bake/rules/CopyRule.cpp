/*
 * Passes text files through the bake unchanged, stopping at a malformed one. BakeFile reads the
 * text once, checks its encoding, then picks a parser by extension; what the parsers build is
 * dropped, as only their errors matter. The JSON and XML checks turn the fault's byte offset in
 * that text into a line for the BakeError.
 */
#include "bake/rules/CopyRule.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "bake/pipeline/BakeError.h"

namespace Bake {

namespace {

void CheckJson(const Path& file, const std::string& text) {
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, so a fault at the first byte arrives as 1 and is looked
        // up at offset 0.
        throw BakeError(file, LineAt(text, error.byte - 1), error.what());
    }
}

/// The elements that the game's flow reader takes, by the element that holds them. Any other is silently passed over.
const std::map<std::string, std::set<std::string>, std::less<>> kFlowElements = {
    {"flow", {"action", "view"}},
    {"view", {"action", "parameter"}},
    {"action", {"parameter"}},
    {"parameter", {}},
};

void CheckFlowElements(const Path& file, const std::string& text, const pugi::xml_node& parent) {
    // Always found: the root is "flow", and the recursion enters only listed names, each with its
    // own entry. A new element needs one too, even if empty.
    const auto known = kFlowElements.find(parent.name());
    for (const pugi::xml_node& child : parent.children()) {
        // Text is a node too, with an empty name that no set holds.
        if (child.type() != pugi::node_element) continue;
        if (!known->second.contains(child.name())) {
            throw BakeError(file, LineAt(text, child.offset_debug()),
                            fmt::format("the flow reads no <{}> inside <{}>", child.name(), parent.name()));
        }
        CheckFlowElements(file, text, child);
    }
}

void CheckXml(const Path& file, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw BakeError(file, LineAt(text, result.offset), result.description());
    // XML with any other root only has to parse.
    if (const pugi::xml_node root = document.document_element(); std::string_view(root.name()) == "flow")
        CheckFlowElements(file, text, root);
}

}  // namespace

bool CopyRule::Claims(const Path& source) const {
    static const std::set<Path> extensions = {".json", ".xml", ".glsl", ".vert", ".frag", ".txt", ".html"};
    return extensions.contains(source.extension());
}

Products CopyRule::BakeFile(const Workspace& workspace, const Path& source) const {
    const Path file = workspace.content / source;
    const std::string text = ReadFile(file);
    CheckUtf8(file, text);
    if (source.extension() == ".json") CheckJson(file, text);
    if (source.extension() == ".xml") CheckXml(file, text);
    return {.files = {{source, text}}};
}

}  // namespace Bake
