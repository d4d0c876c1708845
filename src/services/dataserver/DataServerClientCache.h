#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/dataserver/DataServerClientLocale.h"

namespace TavixStudios::DataServerClientModule {

/// The data server's last verified reply for each key, as it came (document, NUL, signature), filed under the app
/// version, the country and the region: root/version/key/country/region/name.json. Every file error is logged and
/// reads as nothing.
class DataServerClientCache {
public:
    static constexpr std::string_view kExtension = ".json";
    static constexpr std::uintmax_t kMinimumFreeMegabytes = 5;

    /// Creates the root folder. Throws ArgumentException for an empty path or a missing locale.
    DataServerClientCache(std::filesystem::path path, DataServerClientLocale* locale, std::string appVersion);

    /// Empty for an empty key.
    std::string GetFilePath(std::string_view key) const;
    std::string GetLegacyFilePath(std::string_view key) const;
    /// The key's file and its earlier-layout file.
    std::vector<std::string> GetAllFilePaths(std::string_view key) const;
    /// Empty when the file is missing or cannot be read.
    std::string Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view content) const;
    void Delete(std::string_view key) const;
    /// Everything below the root.
    void Delete() const;
    /// The countries under which copies of the key are filed for this version.
    std::vector<std::string> GetUsedCountryCodes(std::string_view key) const;

    const std::filesystem::path& Root() const { return m_Path; }

private:
    void Create() const;

    DataServerClientLocale* m_Locale;
    std::filesystem::path m_Path;
    std::string m_AppVersion;
};

/// One folder name that stands for the text: no separator, no "." or ".." and nothing the file system refuses.
std::string SafeFolderName(std::string_view text);

}  // namespace TavixStudios::DataServerClientModule
