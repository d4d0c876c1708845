/*
 * Stores each result in a file named by the digest of its recipe, so a changed recipe simply leads
 * to another file and nothing needs invalidating. Remember looks through Find first and calls
 * `make` only on a miss.
 */
#include "bake/pipeline/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>

namespace Bake {

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Path Cache::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "velkar/bake";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/velkar/bake";
    return std::filesystem::temp_directory_path() / "velkar/bake";
}

Path Cache::EntryOf(std::string_view recipe) const {
    const std::string key = Digest(recipe);
    // A digest starting "ab12" lands in folder "ab" under a name starting "12", which spreads
    // entries over at most 256 folders.
    return m_Folder / key.substr(0, 2) / key.substr(2);
}

std::optional<std::string> Cache::Find(std::string_view recipe) const {
    const Path entry = EntryOf(recipe);
    std::error_code missing;
    // An empty file counts as a miss, so an empty result is made again each time.
    if (std::filesystem::file_size(entry, missing) == 0 || missing) return std::nullopt;
    try {
        return ReadFile(entry);
    } catch (const std::exception&) {
        // Deleted meanwhile.
        return std::nullopt;
    }
}

std::string Cache::Remember(std::string_view recipe, const std::function<std::string()>& make) const {
    if (std::optional<std::string> kept = Find(recipe)) return *std::move(kept);

    const Path entry = EntryOf(recipe);
    // No lock is held, so two threads may both make the same result. An exception from `make`
    // passes through and keeps nothing.
    std::string result = make();
    try {
        WriteFile(entry, result);
    } catch (const std::exception&) {
        // A full or read-only cache only makes the next bake slower.
    }
    return result;
}

}  // namespace Bake
