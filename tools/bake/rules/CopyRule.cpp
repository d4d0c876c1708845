#include "bake/rules/CopyRule.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "bake/pipeline/BakeError.h"

namespace Bake {

namespace {

void CheckJson(const Path& file, const std::string& text) {
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BakeError(file, LineAt(text, error.byte - 1), error.what());
    }
}

void CheckXml(const Path& file, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw BakeError(file, LineAt(text, result.offset), result.description());
}

}  // namespace

bool CopyRule::Claims(const Path& source) const {
    static const std::set<Path> extensions = {".json", ".xml", ".glsl", ".vert", ".frag", ".txt", ".html"};
    return extensions.contains(source.extension());
}

Products CopyRule::BakeFile(const Workspace& workspace, const Path& source) const {
    const Path file = workspace.content / source;
    const std::string text = ReadFile(file);
    CheckUtf8(file, text);
    if (source.extension() == ".json") CheckJson(file, text);
    if (source.extension() == ".xml") CheckXml(file, text);
    return {.files = {{source, text}}};
}

}  // namespace Bake
