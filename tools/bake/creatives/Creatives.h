#pragma once

#include <set>
#include <string>

#include "bake/pipeline/Job.h"

namespace Bake {

struct CreativesReport {
    int made = 0;  ///< files written because they were missing or had changed
    std::set<std::string> errors;
};

/// Draws the maker's promoted apps, from their SVG and movie sources in `sources`, into the folder that the local
/// content server hands out: each SVG becomes a PNG, each movie an MP4. A hub header (`MoreTavixMagic_XX`) is drawn at
/// twice its size, below `Localization/MoreTavixBanner/`. Results are kept in the workspace's cache by
/// what they are made from, and a file whose bytes are already in place is not written again.
CreativesReport BakeCreatives(const Workspace& workspace, const Path& sources, const Path& output);

}  // namespace Bake
