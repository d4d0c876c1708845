/*
 * Keeps one text file per key, app version, country and region. The locale is asked again whenever
 * a path is built, so the same key leads to another file once the player's country or region
 * changes. Reading, writing and deleting by key start from that path, and an empty path there
 * means an empty key. In these operations an Engine::IOException is logged and goes no further, so
 * a failing disk costs the caller a cached copy and not the run.
 */
#include "services/dataserver/DataServerClientCache.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "services/dataserver/CountryCodes.h"

namespace TavixStudios::DataServerClientModule {
namespace {

constexpr std::string_view kTag = "DataServerClientCache";
constexpr std::uintmax_t kMegabyte = 1'048'576;

// The last extension is dropped before ".json" is added, so the keys "shop" and "shop.json" both
// give "shop.json"; the folder named after the full key keeps them apart.
std::string FileName(std::string_view key) {
    const std::string name(key);
    const std::size_t dot = name.rfind('.');
    return SafeFolderName(dot == std::string::npos ? name : name.substr(0, dot)) +
           std::string(DataServerClientCache::kExtension);
}

}  // namespace

std::string SafeFolderName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole. A dot passes only after
        // another character, so ".." becomes "%2E.", and "a/b" becomes "a%2Fb". The percent sign
        // is escaped too, so a literal "%2F" in a key is not confused with a slash.
        const bool isPlain =
            std::isalnum(byte) || byte >= 0x80 || c == ' ' || c == '-' || c == '_' || (c == '.' && !name.empty());
        name += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<int>(byte));
    }
    // An empty name would add no level to the path, and the folders below it would move up by one.
    return name.empty() ? std::string("%00") : name;
}

DataServerClientCache::DataServerClientCache(std::filesystem::path path, DataServerClientLocale* locale,
                                             std::string appVersion)
    : m_Locale(locale), m_Path(std::move(path)), m_AppVersion(std::move(appVersion)) {
    // The checks read the members because the path parameter has already been moved from.
    if (m_Path.empty()) throw Engine::ArgumentException("Path cannot be null/empty.");
    if (!m_Locale) throw Engine::ArgumentException("Locale cannot be null.");
    Create();
}

void DataServerClientCache::Create() const {
    try {
        Engine::Files::CreateDirectory(m_Path.string());
    } catch (const Engine::IOException&) {
        std::string message = "Could not create new directory.";
        // A negative answer is raised to 0 first, since the unsigned cast would turn it into a
        // huge number. The division rounds down, so 5.5 MB counts as 5 and is still reported.
        const std::uintmax_t megabytes =
            static_cast<std::uintmax_t>(std::max<std::int64_t>(0, Engine::Files::FreeSpace(m_Path.string()))) /
            kMegabyte;
        if (megabytes <= kMinimumFreeMegabytes) message += Engine::Format(" Available disk space: {0} MB.", megabytes);
        Detavix::LogException(kTag, message);
    }
}

// For version "1.2", key "shop.json", country "DE" and region "BE" this gives
// root/1.2/shop.json/DE/BE/shop.json.
std::string DataServerClientCache::GetFilePath(std::string_view key) const {
    if (key.empty()) return "";
    std::filesystem::path path = m_Path / SafeFolderName(m_AppVersion) / SafeFolderName(key);
    if (const std::string country = m_Locale->CountryCode(); !country.empty()) path /= SafeFolderName(country);
    if (const std::string region = m_Locale->RegionCode(); !region.empty()) path /= SafeFolderName(region);
    return (path / FileName(key)).string();
}

std::string DataServerClientCache::GetLegacyFilePath(std::string_view key) const {
    return key.empty() ? "" : (m_Path / SafeFolderName(key)).string();
}

std::vector<std::string> DataServerClientCache::GetAllFilePaths(std::string_view key) const {
    if (key.empty()) return {};
    return {GetFilePath(key), GetLegacyFilePath(key)};
}

std::string DataServerClientCache::Read(std::string_view key) const {
    const std::string path = GetFilePath(key);
    // A missing file is the normal state before the first write, so it returns early and is not
    // logged.
    if (path.empty() || !Engine::Files::Exists(path)) return "";
    try {
        return Engine::Files::ReadAllText(path);
    } catch (const Engine::IOException& error) {
        Detavix::LogExceptionFormat(kTag, "Unable to read config from disk: {0}", error.what());
        return "";
    }
}

void DataServerClientCache::Write(std::string_view key, std::string_view content) const {
    const std::string path = GetFilePath(key);
    if (path.empty()) return;
    try {
        // The server can send a document again, but the player's save needs the room.
        const std::int64_t free = Engine::Files::FreeSpace(path);
        // A 2,000-byte document needs 2,000 + 5 * 1,048,576 = 5,244,880 free bytes. The test comes
        // before anything is deleted, so a refused write leaves the earlier copies in place.
        if (free < static_cast<std::int64_t>(content.size() + kMinimumFreeMegabytes * kMegabyte)) {
            Detavix::LogWarningFormat(kTag, "The config \"{0}\" is not kept: only {1} bytes are free.", key, free);
            return;
        }
        Engine::Files::Delete(GetLegacyFilePath(key));
        // Otherwise no copy could ever be kept again, and each launch would fail to write it.
        if (Engine::Files::DirectoryExists(path)) {
            Detavix::LogErrorFormat(kTag, "A folder was in the place of the config \"{0}\", and is set aside.", path);
            Engine::Files::SetAside(path);
        }
        Engine::Files::Write(path, content);
    } catch (const Engine::IOException& error) {
        Detavix::LogExceptionFormat(kTag, "Unable to save config to disk: {0}", error.what());
    }
}

void DataServerClientCache::Delete(std::string_view key) const {
    const std::string path = GetFilePath(key);
    if (path.empty()) {
        Engine::Log::Error(Engine::Format("Unable to delete config from disk. Key: {0}", key));
        return;
    }
    try {
        // Only the copy for the current country and region goes, with the earlier-layout file;
        // copies under other countries or versions stay.
        for (const std::string& file : GetAllFilePaths(key)) Engine::Files::Delete(file);
    } catch (const Engine::IOException& error) {
        Detavix::LogExceptionFormat(kTag, "Unable to delete config from disk: {0}", error.what());
    }
}

void DataServerClientCache::Delete() const {
    try {
        if (!Engine::Files::DirectoryExists(m_Path.string())) {
            // Thrown to reach the handler below, so a missing root is logged like a failed
            // deletion.
            throw Engine::DirectoryNotFound(
                Engine::Format("Could not find a part of the path '{0}'.", m_Path.string()));
        }
        Engine::Files::DeleteDirectory(m_Path.string());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

std::vector<std::string> DataServerClientCache::GetUsedCountryCodes(std::string_view key) const {
    std::vector<std::string> codes;
    if (key.empty()) return codes;
    const std::string folder = (m_Path / SafeFolderName(m_AppVersion) / SafeFolderName(key)).string();
    for (const std::string& file : Engine::Files::ListFiles(folder, true)) {
        // A name ending in ".debug.json" also ends in ".json", so it has to be excluded
        // separately.
        if (!file.ends_with(kExtension) || file.ends_with(".debug.json")) continue;
        // country/region/name.json below the key's folder
        const std::filesystem::path country = std::filesystem::path(file).parent_path().parent_path();
        // From DE/BE/shop.json two steps up give DE, whose parent is the key's folder, so "DE" is
        // added. A file directly under DE fails this test. A country with copies for two regions
        // is listed twice.
        if (country.parent_path() == folder) codes.push_back(country.filename().string());
    }
    return codes;
}

}  // namespace TavixStudios::DataServerClientModule
