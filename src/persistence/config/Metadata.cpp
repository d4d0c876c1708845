/*
 * Tracks the version a document declares and announces when it changes, and separately builds the
 * metadata table for a default document. Load passes the parsed text to SetVersion, the one place
 * that stores a version and decides whether to raise VersionChanged. CreateHashtable uses no
 * instance state: it goes from class name to module name to the project's module metadata.
 */
#include "persistence/config/Metadata.h"

#include <map>

#include "core/logging/Detavix.h"
#include "core/project/ProjectMetadata.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "persistence/config/DynamicConfiguration.h"

namespace TavixStudios::Configurations {
namespace {

constexpr std::string_view kTag = "Metadata";

/// The configuration records of the framework's own modules, by class.
const std::map<std::string, std::string, std::less<>>& TYPE_TO_MODULE_NAME_MAP() {
    // Several classes may share one module. The transparent comparator std::less<> allows lookups
    // without building a std::string.
    static const std::map<std::string, std::string, std::less<>> map = {
        {"ABTestConfiguration", "com.tavix.abtest"},
        {"AgeGateConfiguration", "AgeGate"},
        {"AmplitudeConfiguration", "Amplitude"},
        {"CreditsConfiguration", "TavixSettings"},
        {"DataServerClientConfiguration", "DataServerClient"},
        {"HelpConfiguration", "TavixSettings"},
        {"LegalPopupConfiguration", "TavixSettings"},
        {"RateThisAppConfiguration", "RateThisApp"},
        {"SettingsConfiguration", "TavixSettings"},
        {"TavixNetworkConfiguration", "com.tavix.tavixnetwork"},
        {"TavixTelemetryWrapperConfiguration", "TavixTelemetryWrapper"},
    };
    return map;
}

}  // namespace

Engine::Table Metadata::CreateHashtable(const std::type_info& type) {
    if (!Engine::DerivesFrom(type, typeid(DynamicConfiguration))) {
        throw Engine::ArgumentException(Engine::Format("{0} is not a subclass of {1}.", Engine::TypeName(type),
                                                       Engine::TypeName<DynamicConfiguration>()));
    }
    // Stays empty for a class missing from the map, which is logged but still yields a table.
    std::optional<Tavix::Core::Metadata::ModuleMetadata> module;
    const std::string& name = Engine::TypeName(type);
    if (const auto found = TYPE_TO_MODULE_NAME_MAP().find(name); found != TYPE_TO_MODULE_NAME_MAP().end()) {
        module = Tavix::Core::Metadata::ProjectMetadata::Instance()->GetModuleMetadata(found->second);
    } else {
        Detavix::LogErrorFormat(kTag, "Unable to locate module name \"{0}\" in the type-to-module-name-map.", name);
    }
    Engine::Table table;
    if (module && module->SdkVersion) table["SdkVersion"] = module->SdkVersion->Value();
    // "Version" is present in every table, as "0" when no module was found, while "SdkVersion" is
    // left out unless the module has one.
    table["Version"] = module ? module->Version.Value() : std::string("0");
    return table;
}

void Metadata::SetVersion(Engine::Version version) {
    const Engine::Version previous = std::exchange(m_Version, version);
    // The new version is already stored here, so a handler that asks Version() gets the new one.
    // Going from 0.0 to 1.2 is the first read and stays silent; going from 1.2 to 1.3 raises the
    // event with both.
    if (previous != version && previous != DEFAULT_VERSION) VersionChanged(previous, version);
}

void Metadata::Load(const Engine::Table& content) {
    const Engine::Table* metadata = content.Get("Metadata").TryAs<Engine::Table>();
    // A missing "Metadata" table and a missing or empty "Version" all end as empty text, which
    // leaves the stored version alone.
    const std::string text = metadata ? metadata->Get("Version", "") : "";
    if (!text.empty()) SetVersion(Engine::Version::TryParse(text).value_or(Engine::Version{0, 0, 0}));
}

}  // namespace TavixStudios::Configurations
