/*
 * Turns XML text into a tree of XmlNode values and back, with pugixml doing the parsing and
 * printing. Read copies the parsed document node by node, so the tree owns its strings and
 * outlives the document; Write goes the other way. The searches return pointers into the tree's
 * own vectors, which hold only while the tree lives and those vectors do not change.
 */
#include "engine/base/formats/Xml.h"

#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

// Counted from the root at 0, text runs included: a node at depth 256 is read, one at 257 throws.
// This bounds the recursion of Read, and with it the stack that a text can use up.
constexpr int kMaxDepth = 256;

XmlNode Read(pugi::xml_node source, int depth) {
    if (depth > kMaxDepth) throw FormatException("The XML is nested too deeply.");
    // In pugixml an element has a name but no value, and text or CDATA a value but no name, so one
    // of these two is empty.
    XmlNode node{.name = source.name(), .text = source.value()};
    for (const pugi::xml_attribute attribute : source.attributes())
        node.attributes.Set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : source.children()) node.children.push_back(Read(child, depth + 1));
    return node;
}

void Write(const XmlNode& node, pugi::xml_node parent) {
    if (node.name.empty()) {
        parent.append_child(pugi::node_pcdata).set_value(node.text.c_str());
        return;
    }
    pugi::xml_node element = parent.append_child(node.name.c_str());
    for (const auto& [key, value] : node.attributes) element.append_attribute(key.c_str()) = value.c_str();
    for (const XmlNode& child : node.children) Write(child, element);
}

bool IsElementNamed(const XmlNode& node, std::string_view name) {
    return name.empty() ? !node.name.empty() : node.name == name;
}

void CollectDescendants(const XmlNode& node, std::string_view name, std::vector<const XmlNode*>& found) {
    for (const XmlNode& child : node.children) {
        // A match is added before the search goes below it, which gives document order. The node
        // that the search starts from is not tested.
        if (IsElementNamed(child, name)) found.push_back(&child);
        CollectDescendants(child, name, found);
    }
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        throw FormatException(fmt::format("XML error on line {}: {}.", line, result.description()));
    }
    return Read(document.document_element(), 0);
}

std::optional<XmlNode> XmlNode::TryParse(std::string_view xml) {
    try {
        return Parse(xml);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

const XmlNode* XmlNode::Element(std::string_view elementName) const {
    const auto found = std::ranges::find(children, elementName, &XmlNode::name);
    return found != children.end() ? &*found : nullptr;
}

std::vector<const XmlNode*> XmlNode::Elements(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& child : children) {
        if (IsElementNamed(child, elementName)) found.push_back(&child);
    }
    return found;
}

std::vector<const XmlNode*> XmlNode::Descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    CollectDescendants(*this, elementName, found);
    return found;
}

std::string XmlNode::InnerText() const {
    std::string result = text;
    for (const XmlNode& child : children) result += child.InnerText();
    return result;
}

XmlNode& XmlNode::AddElement(std::string elementName, std::string innerText) {
    XmlNode element{.name = std::move(elementName)};
    // The text goes into a nameless child, because Write ignores the text of a node that has a
    // name.
    if (!innerText.empty()) element.children.push_back({.text = std::move(innerText)});
    return children.emplace_back(std::move(element));
}

std::string XmlNode::ToDocument() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

}  // namespace Engine
