#pragma once

#include "core/initialization/ScriptableSingleton.h"
#include "core/project/SerializableVersion.h"

namespace Tavix::Core::Metadata {

struct ModuleMetadata {
    static void Describe(Engine::Fields<ModuleMetadata>& fields);

    std::string Name;
    SerializableVersion Version;
    std::optional<SerializableVersion> SdkVersion;
};

/// The name and version of each framework module.
class ProjectMetadata final : public Initialization::ScriptableSingleton<ProjectMetadata> {
public:
    static constexpr std::string_view kResourcePath = "Metadata/ProjectMetadata";

    static void Describe(Engine::Fields<ProjectMetadata>& fields);

    const std::vector<ModuleMetadata>& ModulesMetadata() const { return m_ModulesMetadata; }
    /// Case does not matter. Throws for an empty name.
    std::optional<ModuleMetadata> GetModuleMetadata(std::string_view name) const;

    /// For authoring: reads every "version.xml" below the data folder's "ExternalModules".
    void UpdateProjectMetadataInfo(std::string_view dataFolder);

private:
    std::vector<ModuleMetadata> m_ModulesMetadata;
};

}  // namespace Tavix::Core::Metadata
