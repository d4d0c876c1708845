#pragma once

#include <typeinfo>

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/base/Version.h"

namespace TavixStudios::Configurations {

/// The version that a document declares under "Metadata".
class Metadata {
public:
    static constexpr Engine::Version DEFAULT_VERSION{0, 0};

    Engine::Version Version() const { return m_Version; }
    void SetVersion(Engine::Version version);
    /// A document that declares no version changes nothing; one that does not parse counts as 0.0.0.
    void Load(const Engine::Table& content);

    /// The previous version and the new one. The first version that is read raises nothing.
    Engine::Event<Engine::Version, Engine::Version> VersionChanged;

    /// For authoring a default document: {"SdkVersion", "Version"} of the framework module that owns a configuration
    /// class, from the project's module metadata. Throws ArgumentException for a class that is no configuration.
    static Engine::Table CreateHashtable(const std::type_info& type);
    template <class T>
    static Engine::Table CreateHashtable() {
        return CreateHashtable(typeid(T));
    }

private:
    Engine::Version m_Version = DEFAULT_VERSION;
};

}  // namespace TavixStudios::Configurations
