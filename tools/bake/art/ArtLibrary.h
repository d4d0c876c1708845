#pragma once

#include <list>
#include <string>
#include <vector>

#include "bake/art/SvgFile.h"

namespace Bake {

/// Every SVG file of the art folder: the pieces, colours and classes that a drawing can name.
class ArtLibrary {
public:
    /// Where art lies under the content folder, and where its shared pieces do.
    static constexpr std::string_view kFolder = "Art/";
    static constexpr std::string_view kSharedFolder = "Art/Shared/";

    explicit ArtLibrary(const Path& content);

    /// The files that lie directly in the folder `place`, or the one file that it names.
    std::vector<const SvgFile*> FilesAt(const Path& place) const;

    /// The variables of the shared files.
    const Variables& Palette() const { return m_Palette; }

    /// What a reference of `user` leads to. "#id" is looked for in the user's file, then in its folder, then among the
    /// shared pieces, then everywhere; "Atlas#id" only in that atlas. Fails unless the nearest match is the only one.
    SvgElement Resolve(const std::string& reference, SvgElement user) const;

    /// The declarations of a class: the shared files', followed by those of the user's own. Fails if it has none.
    Declarations ClassOf(const std::string& name, SvgElement user) const;

private:
    std::list<SvgFile> m_Files;
    std::vector<const SvgFile*> m_SharedFiles;
    Variables m_Palette;
};

}  // namespace Bake
