#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace Tavix::Builds::Android::Plugins {

using AttributeMap = std::map<std::string, std::string>;

struct Activity {
    std::string Name;
    std::optional<AttributeMap> Attributes;  // none with one attribute or fewer
};
using Service = Activity;

class CompileFileDependency {
public:
    CompileFileDependency(std::string filenameWithoutExtension, std::string extension)
        : m_FilenameWithoutExtension(std::move(filenameWithoutExtension)), m_Extension(std::move(extension)) {}
    /// "compile(name: 'x', ext:'aar')"
    std::string ToString() const;

private:
    std::string m_FilenameWithoutExtension;
    std::string m_Extension;
};

struct Feature {
    std::string Name;
    std::string IsRequired;
};
struct FileCopy {
    std::string FileName, SourceFolder, TargetFolder;
};
struct FileInserts {
    std::string FileName, Key, SourceFolder, Value;
};
struct FileMove {
    std::string FileName, SourceFolder, TargetFolder;
};
struct FileRemove {
    std::string FileName, TargetFolder;
};
struct Library {
    std::optional<std::string> JarPath;
    std::string PathName;
};
struct ManifestDependency {
    std::string Configuration = "api";
    std::string Name;
    std::string Version;
    /// "api 'name:1.0'": the name carries its own separator.
    std::string ToString() const;
};
struct ManifestPermission {
    explicit ManifestPermission(std::string name) : Name(std::move(name)) {}
    std::optional<std::string> Label;
    std::string Name;
    std::optional<std::string> ProtectionLevel;
    std::optional<std::string> Node;
    std::optional<std::string> MaxSdkVersion;
};
struct ManifestRepository {
    std::string Name;
    std::string ToString() const { return "url '" + Name + "'"; }
};
struct MetaData {
    std::string DataValue;
    std::string Name;
};
struct Provider {
    std::string Authorities;
    std::string Name;
};
struct Receiver {
    std::map<std::string, std::optional<std::string>> IntentFilterActions;
    int Priority = -1;  // unset: sorts last
    std::string Name;

    /// By priority, those without one last.
    auto operator<=>(const Receiver& other) const { return SortKey() <=> other.SortKey(); }
    bool operator==(const Receiver& other) const { return SortKey() == other.SortKey(); }

private:
    int SortKey() const { return Priority < 0 ? std::numeric_limits<int>::max() : Priority; }
};
struct ReplaceText {
    std::string FilePath, OldValue, NewValue;
};
struct TargetSdkVersion {
    int Value = 0;
};

/// The descriptor of one native plugin: what the Android build adds to the exported project's manifest, files and
/// build scripts. Only the "Android" and "GooglePlay" platforms count. Missing required attributes and repeated keys
/// fail Load with a FormatException; XML that does not parse, with the parser's description.
class Plugin {
public:
    static constexpr std::string_view PLUGIN_FILE_EXTENSION = "plugin";
    static constexpr std::string_view IOS_PLATFORM_NAME = "iOS";
    static constexpr std::string_view ANDROID_PLATFORM_NAME = "Android";
    static constexpr std::string_view GOOGLEPLAY_PLATFORM_NAME = "GooglePlay";
    static constexpr std::string_view AMAZON_PLATFORM_NAME = "Amazon";
    static constexpr std::string_view SAMSUNG_PLATFORM_NAME = "Samsung";
    static constexpr std::string_view UNKNOWN_PLATFORM_NAME = "Unknown";
    static constexpr std::string_view PLATFORM_NAME = "Android";
    static constexpr std::string_view PLATFORM_ALTERNATE = "GooglePlay";
    static const std::vector<std::string>& PLATFORMS();

    using NodePredicate = std::function<bool(const pugi::xml_node&)>;

    /// Throw ArgumentNull for an empty file or path. The predicate may be empty.
    Plugin(std::filesystem::path file, NodePredicate predicate);
    explicit Plugin(const std::string& filePath, NodePredicate predicate = nullptr);

    void Load();

    const std::filesystem::path& PluginFile() const { return m_PluginFile; }
    void SetPluginFile(std::filesystem::path file) { m_PluginFile = std::move(file); }

    const std::map<std::string, std::string>& InsertsIntoKorvelPlayerActivity() const {
        return m_InsertsIntoKorvelPlayerActivity;
    }
    const std::map<std::string, std::string>& Properties() const { return m_Properties; }
    const std::vector<Activity>& Activities() const { return m_Activities; }
    const std::vector<Service>& Services() const { return m_Services; }
    const std::vector<CompileFileDependency>& CompileFileDependencies() const { return m_CompileFileDependencies; }
    const std::vector<Feature>& Features() const { return m_Features; }
    const std::vector<FileCopy>& FileCopies() const { return m_FileCopies; }
    const std::vector<Plugins::FileInserts>& FileInserts() const { return m_FileInserts; }
    const std::vector<FileMove>& FileMoves() const { return m_FileMoves; }
    const std::vector<FileRemove>& FileRemoves() const { return m_FileRemoves; }
    /// Free-standing ones, as XML.
    const std::vector<std::string>& IntentFilters() const { return m_IntentFilters; }
    const std::vector<Library>& Libraries() const { return m_Libraries; }
    const std::vector<ManifestDependency>& ManifestDependencies() const { return m_ManifestDependencies; }
    const std::vector<ManifestPermission>& CustomManifestPermissions() const { return m_CustomManifestPermissions; }
    const std::vector<ManifestPermission>& ManifestPermissions() const { return m_ManifestPermissions; }
    const std::vector<ManifestRepository>& ManifestRepositories() const { return m_ManifestRepositories; }
    const std::vector<MetaData>& MetaDatas() const { return m_MetaDatas; }
    const std::vector<Provider>& Providers() const { return m_Providers; }
    const std::vector<Receiver>& Receivers() const { return m_Receivers; }
    const std::vector<std::string>& AppendsToManifest() const { return m_AppendsToManifest; }
    const std::vector<ReplaceText>& ReplaceTexts() const { return m_ReplaceTexts; }
    const std::vector<TargetSdkVersion>& TargetSdkVersions() const { return m_TargetSdkVersions; }

private:
    static bool IsSatisfied(const NodePredicate& predicate, const pugi::xml_node& node) {
        return !predicate || predicate(node);
    }
    void Read(std::string_view kind, const pugi::xml_node& element);
    std::string AndroidFolder() const;

    std::map<std::string, std::string> m_InsertsIntoKorvelPlayerActivity;
    std::map<std::string, std::string> m_Properties;
    std::vector<Activity> m_Activities;
    std::vector<Service> m_Services;
    std::vector<CompileFileDependency> m_CompileFileDependencies;
    std::vector<Feature> m_Features;
    std::vector<FileCopy> m_FileCopies;
    std::vector<Plugins::FileInserts> m_FileInserts;
    std::vector<FileMove> m_FileMoves;
    std::vector<FileRemove> m_FileRemoves;
    std::vector<std::string> m_IntentFilters;
    std::vector<Library> m_Libraries;
    std::vector<ManifestDependency> m_ManifestDependencies;
    std::vector<ManifestPermission> m_CustomManifestPermissions;
    std::vector<ManifestPermission> m_ManifestPermissions;
    std::vector<ManifestRepository> m_ManifestRepositories;
    std::vector<MetaData> m_MetaDatas;
    std::vector<Provider> m_Providers;
    std::vector<Receiver> m_Receivers;
    std::vector<std::string> m_AppendsToManifest;
    std::vector<ReplaceText> m_ReplaceTexts;
    std::vector<TargetSdkVersion> m_TargetSdkVersions;
    NodePredicate m_NodePredicate;
    std::filesystem::path m_PluginFile;
};

}  // namespace Tavix::Builds::Android::Plugins
