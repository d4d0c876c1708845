#include "platform/build/Plugin.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "core/logging/Detavix.h"
#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Tavix::Builds::Android::Plugins {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKinds[] = {"activity",
                                       "service",
                                       "append_to_manifest",
                                       "insert_into_korvel_player_activity",
                                       "meta_data",
                                       "provider",
                                       "copy_file",
                                       "move_file",
                                       "remove_file",
                                       "file_inserts",
                                       "permission",
                                       "mavenurl",
                                       "dependence",
                                       "compile_file",
                                       "custom-permission",
                                       "replace_text",
                                       "target_sdk_version",
                                       "receiver",
                                       "library",
                                       "property",
                                       "feature",
                                       "intent-filter"};

std::string Required(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        throw Engine::FormatException(Engine::Format(
            "The element \"{0}\" of the plugin descriptor has no attribute \"{1}\".", element.name(), name));
    }
    return attribute.value();
}

std::optional<std::string> Optional(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

template <class Map, class Value>
void AddUnique(Map& map, const std::string& key, Value value) {
    if (!map.emplace(key, std::move(value)).second)
        throw Engine::FormatException(Engine::Format("The key \"{0}\" is given twice in the plugin descriptor.", key));
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

Activity ReadActivity(const pugi::xml_node& element) {
    Activity activity{Required(element, "name"), std::nullopt};
    if (std::distance(element.attributes_begin(), element.attributes_end()) > 1) {
        activity.Attributes.emplace();
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (std::string_view(attribute.name()) != "name")
                (*activity.Attributes)[attribute.name()] = attribute.value();
        }
    }
    return activity;
}

ManifestPermission ReadPermission(const pugi::xml_node& element) {
    ManifestPermission permission(Required(element, "name"));
    permission.Label = Optional(element, "label");
    permission.MaxSdkVersion = Optional(element, "maxSdkVersion");
    permission.ProtectionLevel = Optional(element, "protectionLevel");
    permission.Node = Optional(element, "node");
    return permission;
}

}  // namespace

const std::vector<std::string>& Plugin::PLATFORMS() {
    static const std::vector<std::string> platforms = {"iOS", "Android"};
    return platforms;
}

std::string CompileFileDependency::ToString() const {
    return Engine::Format("compile(name: '{0}', ext:'{1}')", m_FilenameWithoutExtension, m_Extension);
}

std::string ManifestDependency::ToString() const {
    return Engine::Format("{0} '{1}{2}'", Configuration, Name, Version);
}

Plugin::Plugin(std::filesystem::path file, NodePredicate predicate)
    : m_NodePredicate(std::move(predicate)), m_PluginFile(std::move(file)) {
    if (m_PluginFile.empty()) throw Engine::ArgumentNull("file");
}

Plugin::Plugin(const std::string& filePath, NodePredicate predicate)
    : Plugin(filePath.empty() ? throw Engine::ArgumentNull("filePath") : fs::path(filePath), std::move(predicate)) {}

std::string Plugin::AndroidFolder() const {
    return (m_PluginFile.parent_path() / "Android").string();
}

void Plugin::Load() {
    pugi::xml_document document;
    // Descriptors use android: attributes without declaring the namespace; the parser keeps prefixed names as they
    // stand, so nothing needs declaring here.
    const std::string file = m_PluginFile.string();
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        if (!Engine::Files::Exists(file))
            throw Engine::FileNotFound(Engine::Format("There is no plugin descriptor {0}.", file));
        throw Engine::FormatException(
            Engine::Format("The plugin descriptor {0} is not well-formed XML: {1}", file, parsed.description()));
    }
    const pugi::xml_node plugin =
        document.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "plugin"; });
    if (!plugin || !IsSatisfied(m_NodePredicate, plugin)) return;

    std::vector<pugi::xml_node> platforms;
    document.find_node([&platforms](const pugi::xml_node& node) {
        const std::string_view name = node.attribute("name").value();
        if (std::string_view(node.name()) == "platform" &&
            (name == ANDROID_PLATFORM_NAME || name == GOOGLEPLAY_PLATFORM_NAME))
            platforms.push_back(node);
        return false;
    });
    for (const pugi::xml_node& platform : platforms) {
        for (const std::string_view kind : kKinds) {
            platform.find_node([&](const pugi::xml_node& node) {
                if (node.name() == kind && IsSatisfied(m_NodePredicate, node)) Read(kind, node);
                return false;
            });
        }
    }
}

void Plugin::Read(std::string_view kind, const pugi::xml_node& element) {
    if (kind == "activity") {
        m_Activities.push_back(ReadActivity(element));
    } else if (kind == "service") {
        m_Services.push_back(ReadActivity(element));
    } else if (kind == "append_to_manifest") {
        const std::string path = (fs::path(AndroidFolder()) / Required(element, "source")).string();
        if (!Engine::Files::Exists(path)) {
            Detavix::LogError("Couldn't append the following file to the Android manifest: " + path);
        } else if (std::string contents = Engine::Files::ReadAllText(path); !contents.empty()) {
            m_AppendsToManifest.push_back(std::move(contents));
        }
    } else if (kind == "insert_into_korvel_player_activity") {
        AddUnique(m_InsertsIntoKorvelPlayerActivity, Required(element, "insertTag"), Required(element, "source"));
    } else if (kind == "meta_data") {
        const std::optional<std::string> value = Optional(element, "value");
        m_MetaDatas.push_back({value ? *value : std::string(element.text().get()), Required(element, "name")});
    } else if (kind == "provider") {
        m_Providers.push_back({Required(element, "authorities"), Required(element, "name")});
    } else if (kind == "copy_file") {
        m_FileCopies.push_back(
            {Required(element, "file"), Required(element, "sourceFolder"), Required(element, "targetFolder")});
    } else if (kind == "move_file") {
        m_FileMoves.push_back(
            {Required(element, "file"), Required(element, "sourceFolder"), Required(element, "targetFolder")});
    } else if (kind == "remove_file") {
        m_FileRemoves.push_back({Required(element, "file"), Required(element, "targetFolder")});
    } else if (kind == "file_inserts") {
        m_FileInserts.push_back({Required(element, "file"), Required(element, "key"),
                                 Optional(element, "targetFolder").value_or(""), Required(element, "value")});
    } else if (kind == "permission") {
        m_ManifestPermissions.push_back(ReadPermission(element));
    } else if (kind == "custom-permission") {
        m_CustomManifestPermissions.push_back(ReadPermission(element));
    } else if (kind == "mavenurl") {
        m_ManifestRepositories.push_back({Required(element, "name")});
    } else if (kind == "dependence") {
        m_ManifestDependencies.push_back({Optional(element, "configuration").value_or("api"), Required(element, "name"),
                                          Required(element, "version")});
    } else if (kind == "compile_file") {
        const fs::path file = Required(element, "name");
        const std::string extension = file.extension().string();
        m_CompileFileDependencies.emplace_back(file.stem().string(), extension.empty() ? "" : extension.substr(1));
    } else if (kind == "replace_text") {
        m_ReplaceTexts.push_back(
            {Required(element, "file"), Required(element, "oldValue"), Required(element, "newValue")});
    } else if (kind == "target_sdk_version") {
        m_TargetSdkVersions.push_back({ParseInt(Required(element, "value")).value_or(0)});
    } else if (kind == "receiver") {
        Receiver receiver;
        receiver.Name = Required(element, "name");
        receiver.Priority = ParseInt(Optional(element, "priority").value_or("")).value_or(-1);
        for (const pugi::xml_node& filter : element.children("intent-filter")) {
            AddUnique(receiver.IntentFilterActions, Required(filter, "action-name"),
                      Optional(filter, "action-permission"));
        }
        m_Receivers.push_back(std::move(receiver));
    } else if (kind == "library") {
        std::string name = Required(element, "name");
        if (Engine::Strings::ToLower(name).find(".zip") == std::string::npos) name += ".zip";
        const fs::path path = fs::path(AndroidFolder()) / Required(element, "sourceFolder") / ".library" / name;
        m_Libraries.push_back({Optional(element, "jarPath"), path.string()});
    } else if (kind == "property") {
        AddUnique(m_Properties, Required(element, "key"), Required(element, "value"));
    } else if (kind == "feature") {
        m_Features.push_back({Required(element, "name"), Required(element, "required")});
    } else if (kind == "intent-filter") {
        if (std::string_view(element.parent().name()) != "receiver") {
            std::ostringstream xml;
            element.print(xml, "", pugi::format_raw);
            m_IntentFilters.push_back(xml.str());
        }
    }
}

}  // namespace Tavix::Builds::Android::Plugins
