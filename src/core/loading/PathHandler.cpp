/*
 * Keeps a loader's table as an XML document, read back as a text resource and written as an
 * authoring file. Both names are built from the object's name and UniqueID, so changing either one
 * points to another document. ToXml and ParseList are the two halves of the format and must agree
 * on element names. Exceptions from reading and writing are caught here and returned as text.
 */
#include "core/loading/PathHandler.h"

#include <exception>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Exceptions.h"
#include "engine/base/formats/Xml.h"

using namespace Engine;

namespace ResourceAssetLoader {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kIndent = "\t ";

// Goes through the input once, so the ampersand of a replacement is not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". Quotes are left as they are, which is enough for element text but not
// for attributes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Only the text is escaped; the name goes in as it stands and must be a valid element name.
void WriteElement(std::string& xml, int depth, std::string_view name, std::string_view text) {
    for (int i = 0; i < depth; ++i) xml += kIndent;
    xml += fmt::format("<{0}>{1}</{0}>", name, Escaped(text));
    xml += kLineEnd;
}

// The line is not escaped, so it can carry markup; values belong in WriteElement.
void WriteLine(std::string& xml, int depth, std::string_view line) {
    for (int i = 0; i < depth; ++i) xml += kIndent;
    xml += line;
    xml += kLineEnd;
}

// A missing element reads as empty text, so an entry that lacks one of its fields is still loaded.
std::string TextOf(const XmlNode& parent, std::string_view name) {
    const XmlNode* element = parent.Element(name);
    return element ? element->InnerText() : std::string();
}

// Copies the text into a string of its own, because what() points into an exception that is gone
// once the handler ends.
std::string ReasonOf(const std::exception& error) {
    return error.what();
}

}  // namespace

void sAssetKeyValuePair::Describe(Fields<sAssetKeyValuePair>& fields) {
    fields.Optional("key", &sAssetKeyValuePair::key);
    fields.Optional("AssetPath", &sAssetKeyValuePair::AssetPath);
    fields.Optional("PrefixAssetPath", &sAssetKeyValuePair::PrefixAssetPath);
}

void PathHandler::Describe(Fields<PathHandler>& fields) {
    fields.Optional("UniqueID", &PathHandler::UniqueID);
}

std::string PathHandler::ResourcePath(std::string_view objectName) const {
    return fmt::format("{}{}_{}", XML_RESOURCE_FOLDER, objectName, UniqueID);
}

std::string PathHandler::XMLPath(std::string_view objectName) const {
    return Path::Combine(XML_PATH_BASE, fmt::format("{}_{}.xml", objectName, UniqueID));
}

std::optional<std::string> PathHandler::LoadPaths(std::string_view objectName) {
    const std::string path = ResourcePath(objectName);
    const Ref<TextAsset> text = Resources::Load<TextAsset>(path);
    if (!text) return fmt::format("There is no text resource \"{}\".", path);
    try {
        // The list is assigned only after the whole text has been parsed, so a failure leaves the
        // earlier one in place.
        AssetPathList = ParseList(text->Text());
    } catch (const std::exception& error) {
        return fmt::format("\"{}\": {}", path, ReasonOf(error));
    }
    return std::nullopt;
}

// The new list is kept in AssetPathList even when writing fails, since ToXml works from that
// member. m_CurrentPath moves on only after a successful write. If the last save went to
// Shop_a.xml and UniqueID is now "b", Shop_a.xml is deleted and Shop_b.xml written; the first save
// has no earlier path and deletes nothing.
std::optional<std::string> PathHandler::SavePaths(std::string_view objectName,
                                                  const std::vector<sAssetKeyValuePair>& list) {
    AssetPathList = list;
    const std::string path = XMLPath(objectName);
    try {
        Files::CreateDirectory(XML_PATH_BASE);
        if (!m_CurrentPath.empty() && m_CurrentPath != path) Files::Delete(m_CurrentPath);
        Files::Write(path, ToXml());
        m_CurrentPath = path;
    } catch (const std::exception& error) {
        return ReasonOf(error);
    }
    return std::nullopt;
}

std::optional<std::string> PathHandler::CleanOldXML(std::string_view objectName) const {
    try {
        Files::Delete(XMLPath(objectName));
    } catch (const std::exception& error) {
        return ReasonOf(error);
    }
    return std::nullopt;
}

std::string PathHandler::ToXml() const {
    std::string xml;
    WriteLine(xml, 0, R"(<?xml version="1.0" encoding="utf-8"?>)");
    WriteLine(xml, 0,
              R"(<PathHandler xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema">)");
    WriteLine(xml, 1, "<AssetPathList>");
    for (const sAssetKeyValuePair& pair : AssetPathList) {
        WriteLine(xml, 2, "<sAssetKeyValuePair>");
        WriteElement(xml, 3, "key", pair.key);
        WriteElement(xml, 3, "AssetPath", pair.AssetPath);
        WriteElement(xml, 3, "PrefixAssetPath", pair.PrefixAssetPath);
        WriteLine(xml, 2, "</sAssetKeyValuePair>");
    }
    WriteLine(xml, 1, "</AssetPathList>");
    WriteElement(xml, 1, "UniqueID", UniqueID);
    xml += "</PathHandler>";
    return xml;
}

// A root without an AssetPathList gives an empty list, not an error. Entries keep their document
// order, which matters because the loader's overload without a key takes the first. UniqueID is
// written by ToXml but not read back here.
std::vector<sAssetKeyValuePair> PathHandler::ParseList(std::string_view xml) {
    const XmlNode root = XmlNode::Parse(xml);
    if (root.name != "PathHandler") throw FormatException(fmt::format("The root element is <{}>.", root.name));
    std::vector<sAssetKeyValuePair> list;
    if (const XmlNode* entries = root.Element("AssetPathList")) {
        for (const XmlNode* entry : entries->Elements("sAssetKeyValuePair")) {
            list.push_back({TextOf(*entry, "key"), TextOf(*entry, "AssetPath"), TextOf(*entry, "PrefixAssetPath")});
        }
    }
    return list;
}

}  // namespace ResourceAssetLoader
