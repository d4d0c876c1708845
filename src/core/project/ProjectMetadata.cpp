/*
 * Keeps a list of module names and versions, which content fills through the described fields and
 * a scan of version files rebuilds. The scan reads each file through VersionXmlFile and turns its
 * texts into SerializableVersion values. Lookups go through the list in order and return a copy,
 * so a later scan does not change what a caller holds.
 */
#include "core/project/ProjectMetadata.h"

#include "core/project/VersionXmlFile.h"
#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavix::Core::Metadata {

ENGINE_CLASS(ProjectMetadata, Engine::Asset);

void ModuleMetadata::Describe(Engine::Fields<ModuleMetadata>& fields) {
    fields.Required("m_Name", &ModuleMetadata::Name);
    fields.Required("m_Version", &ModuleMetadata::Version);
    fields.Optional("m_SdkVersion", &ModuleMetadata::SdkVersion);
}

void ProjectMetadata::Describe(Engine::Fields<ProjectMetadata>& fields) {
    fields.Optional("m_ModulesMetadata", &ProjectMetadata::m_ModulesMetadata);
}

std::optional<ModuleMetadata> ProjectMetadata::GetModuleMetadata(std::string_view name) const {
    if (name.empty()) throw Engine::ArgumentException("Parameter \"name\" is null or empty.");
    for (const ModuleMetadata& metadata : m_ModulesMetadata) {
        // The first match wins when two entries share a name.
        if (Engine::Strings::EqualsIgnoreCase(metadata.Name, name)) return metadata;
    }
    return std::nullopt;
}

void ProjectMetadata::UpdateProjectMetadataInfo(std::string_view dataFolder) {
    // The old list goes before the folder is checked, so a missing folder leaves it empty.
    m_ModulesMetadata.clear();
    const std::string folder = Engine::Path::Combine(dataFolder, "ExternalModules");
    if (!Engine::Files::DirectoryExists(folder)) return Engine::Log::Error("The folder {} was not found.", folder);

    for (const std::string& path : Engine::Files::ListFiles(folder, true)) {
        if (Engine::Path::FileName(path) != "version.xml") continue;
        VersionXmlFile file;
        // Load throws for a document that is no module. That ends the scan with only the modules
        // read so far.
        file.Load(path);
        ModuleMetadata metadata{file.Name().value_or(""), SerializableVersion::Parse(file.Version().value_or(""))};
        // An absent or empty attribute leaves SdkVersion unset, which differs from a version of
        // 0.0.
        if (const std::string sdk = file.SdkVersion().value_or(""); !sdk.empty())
            metadata.SdkVersion = SerializableVersion::Parse(sdk);
        m_ModulesMetadata.push_back(std::move(metadata));
    }
}

}  // namespace Tavix::Core::Metadata
