#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bake/pipeline/Files.h"

namespace Bake {

/// The SHA-256 of `bytes`, in hexadecimal.
std::string Digest(std::string_view bytes);

/// Keeps costly results by the hash of what they were made from. Any number of threads and bakes may share a folder,
/// and it may be deleted at any time.
class Cache {
public:
    /// $XDG_CACHE_HOME/velkar/bake, which all checkouts share.
    static Path DefaultFolder();

    explicit Cache(Path folder) : m_Folder(std::move(folder)) {}

    /// What `make` returned for this recipe before, or else what it returns now. The recipe must hold everything that
    /// the result depends on: the sources' text, and a version to raise whenever `make` changes.
    std::string Remember(std::string_view recipe, const std::function<std::string()>& make) const;

    /// What was kept for this recipe, if anything.
    std::optional<std::string> Find(std::string_view recipe) const;

private:
    Path EntryOf(std::string_view recipe) const;

    Path m_Folder;
};

}  // namespace Bake
