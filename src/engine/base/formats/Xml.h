#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Engine {

/// An element with all that is below it, or, when it has no name, a run of text. Names keep their prefixes, which
/// need not be declared. Comments and white space between elements are dropped.
struct XmlNode {
    std::string name;
    OrderedMap<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    std::string text;  // of a node without a name

    /// The document's root element. Throws FormatException, with the line, for a text that is not well formed.
    static XmlNode Parse(std::string_view xml);
    static std::optional<XmlNode> TryParse(std::string_view xml);

    std::string Attribute(std::string_view key, std::string fallback = {}) const {
        return attributes.GetOr(key, std::move(fallback));
    }
    /// The first child element of that name, or null.
    const XmlNode* Element(std::string_view elementName) const;
    /// Both are in document order, and give every element when no name is given.
    std::vector<const XmlNode*> Elements(std::string_view elementName = {}) const;
    std::vector<const XmlNode*> Descendants(std::string_view elementName = {}) const;
    /// All the text below this node.
    std::string InnerText() const;

    /// The reference lasts until the next child is added.
    XmlNode& AddElement(std::string elementName, std::string innerText = {});

    /// An indented UTF-8 document with this element as its root.
    std::string ToDocument() const;
};

}  // namespace Engine
