#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/art/Style.h"
#include "bake/pipeline/Files.h"

namespace Bake {

/// One parsed SVG source.
class SvgFile {
public:
    explicit SvgFile(Path location);
    /// Text that is not in a file of its own; `location` names it in errors.
    SvgFile(Path location, std::string text);

    const Path& Location() const { return m_Location; }
    pugi::xml_node Root() const { return m_Document.document_element(); }
    const StyleSheet& Styles() const { return m_Styles; }

    /// The symbols that are not inside <defs>, in the file's order.
    const std::vector<pugi::xml_node>& Sprites() const { return m_Sprites; }

    /// An empty node when no element has the id.
    pugi::xml_node Find(const std::string& id) const;

    /// The numbers in an attribute of `element`, which must be exactly `count`.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count) const;

    /// The path in an attribute of `element`, which must stay inside the assets. Empty without the attribute.
    std::string ResourcePath(pugi::xml_node element, const char* attribute) const;

    /// Throws a BakeError that points at `element`.
    [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

private:
    void Index(pugi::xml_node element, bool isInDefs);

    Path m_Location;
    std::string m_Text;
    pugi::xml_document m_Document;
    StyleSheet m_Styles;
    std::map<std::string, pugi::xml_node> m_ElementsById;
    std::vector<pugi::xml_node> m_Sprites;
};

/// An element, with the file that it is in.
struct SvgElement {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    [[noreturn]] void Fail(const std::string& message) const { file->Fail(node, message); }
};

}  // namespace Bake
