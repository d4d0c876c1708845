#pragma once

#include "engine/base/formats/Xml.h"

namespace Tavix::Core::Metadata {

/// A module's "version.xml". The setters change only attributes that exist, and never the file.
class VersionXmlFile {
public:
    /// Throws FileNotFound, or FormatException when the file is no `module` document.
    void Load(std::string_view filePath);

    std::optional<std::string> Name() const { return Get("name"); }
    void SetName(std::string name) { Set("name", std::move(name)); }
    std::optional<std::string> Version() const { return Get("version"); }
    void SetVersion(std::string version) { Set("version", std::move(version)); }
    std::optional<std::string> SdkVersion() const { return Get("sdk_version"); }
    void SetSdkVersion(std::string version) { Set("sdk_version", std::move(version)); }

private:
    std::optional<std::string> Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);

    Engine::XmlNode m_ModuleNode;
};

}  // namespace Tavix::Core::Metadata
