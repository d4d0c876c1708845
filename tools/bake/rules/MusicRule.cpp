/*
 * Works out from a score's own text how long its loop lasts, has the studio perform the score at
 * that length, and returns it as FLAC, with a second, mono file if the score asks for one. Each
 * output is cached under the studio's version, the mono flag and the whole score, so an edited
 * score is baked anew.
 */
#include "bake/rules/MusicRule.h"

#include <fmt/format.h>

#include <regex>

#include "bake/sound/Studio.h"

namespace Bake {

namespace {

// Takes the first match. The patterns begin with a line break, so a field on the very first line
// is not found.
double ReadNumber(const std::string& score, const char* pattern, const char* example) {
    std::smatch match;
    if (!std::regex_search(score, match, std::regex(pattern))) {
        throw std::runtime_error(fmt::format("the score needs a line like \"{}\"", example));
    }
    return std::stod(match[1]);
}

// 32 bars of 4/4 at 120 beats a minute last 32 * 4 * 60 / 120 = 64 seconds.
double LoopSeconds(const std::string& score) {
    const double bars = ReadNumber(score, R"(\n% loop: ([1-9]\d*) bars)", "% loop: 32 bars");
    const double beatsInBar = ReadNumber(score, R"(\nM:([1-9])/4)", "M:4/4");
    const double beatsInMinute = ReadNumber(score, R"(\nQ:1/4=([1-9]\d*))", "Q:1/4=120");
    return bars * beatsInBar * 60.0 / beatsInMinute;
}

}  // namespace

bool MusicRule::Claims(const Path& source) const {
    return source.extension() == ".abc";
}

Products MusicRule::BakeFile(const Workspace& workspace, const Path& source) const {
    const std::string score = ReadFile(workspace.content / source);
    const Studio studio;
    std::optional<Signal> music;
    Products products;
    const auto bake = [&](const std::string& suffix, bool isMono) {
        const Path output = source.parent_path() / (source.stem().string() + suffix + ".flac");
        products.files[output] =
            workspace.cache.Remember(fmt::format("music {} {}\n{}", Studio::kVersion, isMono, score), [&] {
                // Performed at the first cache miss, then shared by both outputs; when the cache
                // has them all, nothing is performed.
                if (!music) music = studio.Perform(workspace.content / source, LoopSeconds(score));
                return studio.Encode(isMono ? music->Mono() : *music, "flac");
            });
    };
    bake("", false);
    if (score.find("\n% mono copy") != score.npos) bake("_mono", true);
    return products;
}

}  // namespace Bake
