/*
 * Holds the root node of a module's version document in memory and reads or replaces its
 * attributes there.
 */
#include "core/project/VersionXmlFile.h"

#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"

namespace Tavix::Core::Metadata {

void VersionXmlFile::Load(std::string_view filePath) {
    m_ModuleNode = Engine::XmlNode::Parse(Engine::Files::ReadAllText(filePath));
    // The node is already replaced when this throws, so the object no longer holds the earlier
    // document.
    if (m_ModuleNode.name != "module") throw Engine::FormatException(fmt::format("{} describes no module.", filePath));
}

std::optional<std::string> VersionXmlFile::Get(std::string_view attribute) const {
    const std::string* value = m_ModuleNode.attributes.Find(attribute);
    // An attribute that is present but empty gives an empty text, not nullopt.
    return value ? std::optional(*value) : std::nullopt;
}

void VersionXmlFile::Set(std::string_view attribute, std::string value) {
    if (std::string* existing = m_ModuleNode.attributes.Find(attribute)) *existing = std::move(value);
}

}  // namespace Tavix::Core::Metadata
