/*
 * Parses an SVG once and, in a single walk at construction, gathers its ids, its sprites and its
 * style rules for later lookups. The source text is kept beside the parsed tree, because errors
 * turn a node's offset in it into a line number.
 */
#include "bake/art/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/pipeline/BakeError.h"

namespace Bake {

// The location is copied, not moved, as ReadFile needs it too and arguments are evaluated in no
// fixed order.
SvgFile::SvgFile(Path location) : SvgFile(location, ReadFile(location)) {}

SvgFile::SvgFile(Path location, std::string text) : m_Location(std::move(location)), m_Text(std::move(text)) {
    // White space is kept for the gaps between the spans of a text.
    const auto result =
        m_Document.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw BakeError(m_Location, LineAt(m_Text, result.offset), result.description());
    if (Root().name() != std::string_view("svg")) Fail(Root(), "the root element must be <svg>");
    Index(Root(), false);
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
    const auto found = m_ElementsById.find(id);
    return found == m_ElementsById.end() ? pugi::xml_node() : found->second;
}

// Commas and white space both separate. Reading stops at the first thing that is no number, and a
// missing attribute yields none, so a wrong count covers both cases.
std::vector<float> SvgFile::Numbers(pugi::xml_node element, const char* attribute, size_t count) const {
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    if (numbers.size() != count) Fail(element, fmt::format("{} must hold {} number(s)", attribute, count));
    return numbers;
}

// ".." is refused anywhere in the text, even within a name such as "a..b".
std::string SvgFile::ResourcePath(pugi::xml_node element, const char* attribute) const {
    std::string path = element.attribute(attribute).value();
    if (path.starts_with('/') || path.find("..") != path.npos) {
        Fail(element, fmt::format("{} must be a resource path", attribute));
    }
    return path;
}

void SvgFile::Fail(pugi::xml_node element, const std::string& message) const {
    throw BakeError(m_Location, LineAt(m_Text, element.offset_debug()), message);
}

// Walks in document order. Ids must be unique in the whole file, <defs> included, though a symbol
// in there is no sprite.
void SvgFile::Index(pugi::xml_node element, bool isInDefs) {
    const std::string_view tag = element.name();
    const std::string id = element.attribute("id").value();
    if (!id.empty() && !m_ElementsById.emplace(id, element).second) {
        Fail(element, fmt::format("the id '{}' is used twice", id));
    }
    if (tag == "symbol" && !isInDefs) {
        if (id.empty()) Fail(element, "a sprite needs an id");
        m_Sprites.push_back(element);
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            // Passed down, so <defs> covers descendants at any depth.
            Index(child, isInDefs || tag == "defs");
        } else if (tag == "style") {
            try {
                m_Styles.Add(child.value());
            } catch (const std::invalid_argument& fault) {
                // The line reported is that of the <style> element, not of the rule.
                Fail(element, fault.what());
            }
        }
    }
}

}  // namespace Bake
