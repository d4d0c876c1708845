#include <fmt/core.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/art/ContactSheet.h"
#include "bake/creatives/Creatives.h"
#include "bake/pipeline/BakeError.h"
#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Files.h"
#include "bake/rules/AllRules.h"

namespace {

using namespace Bake;
using Arguments = std::vector<std::string>;

constexpr const char* kUsage = R"(usage:
  bake                                                      bakes content/ into build/assets/
  bake --sheet Art/ATLAS[/FILE.svg] OUT.png [SCALE [COLOUR]]  draws a contact sheet
  bake --picture FILE.svg OUT.png [SCALE]                   draws any SVG, with every piece and sprite usable by id
)";

/// The program lies in <build folder>/bin, and the build folder somewhere inside the checkout.
Workspace FindWorkspace() {
    const Path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    for (Path root = build.parent_path(); root.has_relative_path(); root = root.parent_path()) {
        if (is_directory(root / "content")) return {root / "content", build / "assets", Cache(Cache::DefaultFolder())};
    }
    throw BakeError(build, "no content folder lies above this build");
}

float ScaleArgument(const Arguments& arguments) {
    return arguments.size() > 3 ? std::stof(arguments[3]) : 1.0f;
}

/// The keys of the flow's views and actions, from the flow document that the game reads.
void AddFlowNames(const Workspace& workspace, std::string& names) {
    pugi::xml_document flow;
    if (!flow.load_file((workspace.assets / "XML/Flow.xml").c_str())) return;
    for (const pugi::xpath_node& view : flow.select_nodes("/flow/view"))
        names += fmt::format("view {}\n", view.node().attribute("key").value());
    for (const pugi::xpath_node& action : flow.select_nodes("//action"))
        names += fmt::format("action {}\n", action.node().attribute("key").value());
}

/// Hidden, so that it is not taken for an asset: the names that content gives its clips, voice lines, templates,
/// views, flow actions and texts, a kind and a name a line, for the tests that compare them with the names that code
/// uses.
void WriteNames(const Workspace& workspace) {
    std::string names;
    for (const Path& file : ListFiles(workspace.assets)) {
        const Path asset = file.lexically_relative(workspace.assets);
        const std::string extension = asset.extension().string();
        const Path name = Path(asset).replace_extension();
        if (extension == ".wav" || extension == ".ogg" || extension == ".flac" || extension == ".mp3")
            names += fmt::format("clip {}\n", name.string());
        if (extension == ".node" && name.native().starts_with("Voiceovers/"))
            names += fmt::format("voice {}\n", name.string());
    }
    for (const Path& file : ListFiles(workspace.content / "Prefabs")) {
        if (file.extension() == ".yaml")
            names += fmt::format("template {}\n",
                                 Path(file.lexically_relative(workspace.content)).replace_extension().string());
    }
    AddFlowNames(workspace, names);
    std::set<std::string> texts;
    for (const Path& file : ListFiles(workspace.assets / "Configs/Localization")) {
        if (file.filename() != "strings.json") continue;
        try {
            const nlohmann::json table = nlohmann::json::parse(ReadFile(file));
            for (const auto& entry : table.items()) texts.insert(entry.key());
        } catch (const nlohmann::json::exception& fault) {
            fmt::print(stderr, "{}: {}\n", file.string(), fault.what());
        }
    }
    for (const std::string& text : texts) names += fmt::format("text {}\n", text);
    WriteFile(workspace.assets / ".names", names);
}

/// A class, field, layer or reference that a record names is known only to the game, which the bake is not linked
/// with, so the content is loaded by the game's own checker once it is written. Until the game is built there is none.
bool LoadsInTheGame() {
    const Path checker = std::filesystem::canonical("/proc/self/exe").parent_path() / "content-check";
    if (!exists(checker)) {
        fmt::print("the content was not loaded as the game reads it: {} is not built yet\n", checker.string());
        return true;
    }
    std::fflush(stdout);
    return std::system(fmt::format("'{}'", checker.string()).c_str()) == 0;
}

int BakeContent(const Workspace& workspace) {
    const BakeReport report = Baker(workspace, AllRules()).Run();
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    fmt::print("{} baked, {} up to date, {} removed, {} failed\n", report.baked, report.upToDate, report.removed,
               report.errors.size());
    // The local content server hands these out as they are, so they are made in its folder, which git ignores.
    const CreativesReport creatives =
        BakeCreatives(workspace, workspace.content.parent_path() / "tools/network-creatives/src",
                      workspace.content / "served/content/creatives");
    for (const std::string& error : creatives.errors) fmt::print(stderr, "{}\n", error);
    if (creatives.made > 0) fmt::print("{} served creatives drawn\n", creatives.made);
    WriteNames(workspace);
    if (!report.errors.empty() || !creatives.errors.empty()) return 1;
    return LoadsInTheGame() ? 0 : 1;
}

int WriteContactSheet(const Workspace& workspace, const Arguments& arguments) {
    const ArtLibrary library(workspace.content);
    const Path place = weakly_canonical(workspace.content / arguments[1]);
    const Path withoutSlash = place.has_filename() ? place : place.parent_path();
    const std::vector<Sprite> sprites = DrawSprites(library, library.FilesAt(withoutSlash), workspace.cache);
    if (sprites.empty()) throw BakeError(place, "holds no sprites");

    ContactSheetOptions options{.scale = ScaleArgument(arguments)};
    if (arguments.size() > 4) options.background = arguments[4];
    WriteFile(arguments[2], DrawContactSheet(sprites, options).ToPng());
    return 0;
}

int WritePicture(const Workspace& workspace, const Arguments& arguments) {
    const ArtLibrary library(workspace.content);
    const SvgFile file(std::filesystem::absolute(arguments[1]));
    WriteFile(arguments[2], DrawPicture(library, file, ScaleArgument(arguments)).ToPng());
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // Drawings and frames are blocks of megabytes, made and freed by the thousand on every thread. Kept by the
    // allocator once freed, they serve the next ones, instead of being mapped anew and cleared by the system each time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const Arguments arguments(argv + 1, argv + argc);
    if (arguments.empty()) return BakeContent(FindWorkspace());
    if (arguments.size() >= 3 && arguments[0] == "--sheet") return WriteContactSheet(FindWorkspace(), arguments);
    if (arguments.size() >= 3 && arguments[0] == "--picture") return WritePicture(FindWorkspace(), arguments);
    fmt::print(stderr, "{}", kUsage);
    return 2;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
}
