/*
 * Makes a PNG or MP4 from each source, whole in memory, and compares it with the file in place
 * before writing. Both kinds then take the same path to the output folder. A fault in one source
 * is recorded and the rest go on.
 */
#include "bake/creatives/Creatives.h"

#include <fmt/format.h>

#include "bake/art/ArtLibrary.h"
#include "bake/art/Sprite.h"
#include "bake/art/SvgFile.h"
#include "bake/pipeline/BakeError.h"
#include "bake/pipeline/Cache.h"
#include "bake/pipeline/Files.h"
#include "bake/rules/MovieRule.h"

namespace Bake {
namespace {

// Raise it with any change that makes a picture look different.
constexpr int kPictureVersion = 1;

/// The hub's header is drawn at twice the size of its source; it goes to one folder for all its languages.
bool IsHeader(const Path& source) {
    return source.filename().string().starts_with("MoreTavixMagic_");
}

// Only the file name counts, not the source's folder: a/x.svg becomes x.png.
Path PlaceOf(const Path& source, const char* extension) {
    Path name = source.filename();
    name.replace_extension(extension);
    return IsHeader(source) ? Path("Localization/MoreTavixBanner") / name : name;
}

std::string DrawCreative(const Workspace& workspace, const ArtLibrary& library, const Path& source) {
    const std::string text = ReadFile(source);
    const float scale = IsHeader(source) ? 2.0f : 1.0f;
    const std::string recipe = fmt::format("creative picture {} {}\n{}", kPictureVersion, scale, text);
    // The file is parsed inside the callback, from the same text that the recipe holds, so the two
    // agree even if the file changes meanwhile.
    return workspace.cache.Remember(recipe, [&] { return DrawPicture(library, SvgFile(source, text), scale).ToPng(); });
}

std::string EncodeCreative(const Workspace& workspace, const Path& source) {
    // The movie rule names its sources under the content folder.
    const Path relative = source.lexically_relative(workspace.content);
    // The plan is given this one source, and its first job makes the video. If the job or the
    // video is absent, at() throws, and BakeCreatives reports that against the source.
    const std::vector<Job> jobs = MovieRule().Plan(workspace, {relative});
    const Products products = jobs.at(0).run();
    Path video = relative;
    video.replace_extension(".mp4");
    return products.files.at(video);
}

}  // namespace

CreativesReport BakeCreatives(const Workspace& workspace, const Path& sources, const Path& output) {
    CreativesReport report;
    // Built outside the loop's try, so a fault here ends the whole call instead of joining the
    // report.
    const ArtLibrary library(workspace.content);
    for (const Path& source : ListFiles(sources)) {
        try {
            Path place;
            std::string bytes;
            if (source.extension() == ".svg") {
                place = PlaceOf(source, ".png");
                bytes = DrawCreative(workspace, library, source);
            } else if (source.extension() == ".movie") {
                place = PlaceOf(source, ".mp4");
                bytes = EncodeCreative(workspace, source);
            } else {
                continue;
            }
            std::error_code missing;
            // For a missing file this overload does not throw but returns the largest value, which
            // matches no size. Sizes are compared first, so contents are read only when they are
            // equal.
            if (std::filesystem::file_size(output / place, missing) == bytes.size() &&
                ReadFile(output / place) == bytes)
                continue;
            WriteFile(output / place, bytes);
            ++report.made;
        } catch (const BakeError& fault) {
            report.errors.insert(fault.what());
        } catch (const std::exception& fault) {
            // Other exceptions carry no place, so the source is added. The set keeps equal
            // messages once.
            report.errors.insert(BakeError(source, fault.what()).what());
        }
    }
    return report;
}

}  // namespace Bake
