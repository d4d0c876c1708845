/*
 * Gathers the SVG files below the art folder and answers lookups of files, ids and classes from
 * them. The constructor collects the files first, keeps pointers to the shared ones in their order
 * of precedence, and only then fills the palette. Resolve and ClassOf take the element that asks,
 * because its file and folder decide what is nearest and because failures are reported against it.
 */
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {

ArtLibrary::ArtLibrary(const Path& content) {
    for (const Path& location : ListFiles(content / kFolder)) {
        if (location.extension() != ".svg") continue;
        // A std::list never moves its elements, so this address holds while more files are added.
        const SvgFile& file = m_Files.emplace_back(location);
        // The folder's trailing slash matters: "Art/SharedOld/a.svg" does not count as shared.
        if (!location.lexically_relative(content).native().starts_with(kSharedFolder)) continue;
        // The palette goes first, so that other shared files can build on its colours.
        m_SharedFiles.insert(location.filename() == "Palette.svg" ? m_SharedFiles.begin() : m_SharedFiles.end(), &file);
    }
    // This waits until all files are gathered, since "Palette.svg" may turn up last and must still
    // be declared first.
    for (const SvgFile* file : m_SharedFiles) {
        try {
            m_Palette.Declare(file->Styles().root);
        } catch (const std::invalid_argument& fault) {
            file->Fail(file->Root(), fault.what());
        }
    }
}

std::vector<const SvgFile*> ArtLibrary::FilesAt(const Path& place) const {
    std::vector<const SvgFile*> files;
    for (const SvgFile& file : m_Files) {
        if (file.Location() == place || file.Location().parent_path() == place) files.push_back(&file);
    }
    return files;
}

SvgElement ArtLibrary::Resolve(const std::string& reference, SvgElement user) const {
    const size_t hash = reference.find('#');
    if (hash == reference.npos) user.Fail(fmt::format("'{}' must read #id or Atlas#id", reference));
    const std::string atlas = reference.substr(0, hash);
    const std::string id = reference.substr(hash + 1);
    if (const pugi::xml_node own = user.file->Find(id); own && atlas.empty()) return {user.file, own};

    // The enumerators' order is the ranking: the map sorts by key, so its first entry holds the
    // nearest matches.
    enum Distance { SameFolder, Shared, Elsewhere };
    std::map<Distance, std::vector<SvgElement>> matches;
    for (const SvgFile& file : m_Files) {
        const pugi::xml_node node = file.Find(id);
        if (!node) continue;
        const Path folder = file.Location().parent_path();
        if (!atlas.empty() && folder.filename() != atlas) continue;

        Distance distance = std::ranges::count(m_SharedFiles, &file) > 0 ? Shared : Elsewhere;
        // The user's folder overrides Shared, so a shared file finds its neighbours as SameFolder.
        if (folder == user.file->Location().parent_path()) distance = SameFolder;
        matches[distance].push_back({&file, node});
    }
    if (matches.empty()) user.Fail(fmt::format("'{}' leads nowhere", reference));

    const std::vector<SvgElement>& nearest = matches.begin()->second;
    // Only ties at the nearest distance fail. One match in the folder and two among the shared
    // files give the folder's; without it, the two shared ones clash.
    if (nearest.size() > 1) {
        user.Fail(fmt::format("'{}' is in both {} and {}", reference, nearest[0].file->Location().string(),
                              nearest[1].file->Location().string()));
    }
    return nearest.front();
}

Declarations ArtLibrary::ClassOf(const std::string& name, SvgElement user) const {
    Declarations declarations;
    const auto addFrom = [&](const SvgFile& file) {
        const auto found = file.Styles().classes.find(name);
        if (found != file.Styles().classes.end()) std::ranges::copy(found->second, std::back_inserter(declarations));
    };
    for (const SvgFile* file : m_SharedFiles) addFrom(*file);
    addFrom(*user.file);
    if (declarations.empty()) user.Fail(fmt::format("no style defines the class '{}'", name));
    return declarations;
}

}  // namespace Bake
