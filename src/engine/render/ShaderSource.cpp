#include "engine/render/ShaderSource.h"

#include <sstream>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

using Kind = ShaderProperty::Kind;

// Ends a file that includes itself with an exception instead of endless recursion.
constexpr int MAX_INCLUDE_DEPTH = 8;

constexpr std::pair<std::string_view, BlendMode> BLEND_MODES[] = {
    {"alpha", BlendMode::Alpha},       {"premultiplied", BlendMode::Premultiplied},
    {"additive", BlendMode::Additive}, {"multiply", BlendMode::Multiply},
    {"dodge", BlendMode::Dodge},       {"off", BlendMode::Off}};

constexpr std::pair<std::string_view, Kind> KINDS[] = {{"float", Kind::Float},
                                                       {"vec2", Kind::Vector2},
                                                       {"vec3", Kind::Vector3},
                                                       {"vec4", Kind::Vector4},
                                                       {"sampler2D", Kind::Texture}};

// `what` completes the message, as in "'glow' is not a blend mode".
template <class T, std::size_t N>
T LookUp(const std::pair<std::string_view, T> (&table)[N], const std::string& word, std::string_view what) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    throw FormatException(fmt::format("'{}' is not {}", word, what));
}

std::string NextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

// Included files write to the same source, so a later name or blend replaces an earlier one, while
// keywords add up.
void ReadPragma(std::istream& words, ShaderSource& source) {
    const std::string pragma = NextWord(words);
    if (pragma == "name") {
        std::getline(words >> std::ws, source.name);
    } else if (pragma == "blend") {
        source.blend = LookUp(BLEND_MODES, NextWord(words), "a blend mode");
    } else if (pragma == "keywords") {
        for (std::string keyword; words >> keyword;) source.keywords.push_back(keyword);
    } else {
        throw FormatException(fmt::format("'{}' is not a pragma", pragma));
    }
}

/// GLSL ES has no initial values for uniforms, so they are taken out here and applied with the material.
void ReadUniform(std::string line, ShaderSource& source) {
    // Turns the punctuation into spaces, so that "uniform vec2 _Tiling = vec2(2, 3);" reads as the
    // words uniform, vec2, _Tiling, vec2, 2, 3.
    std::ranges::replace_if(
        line, [](char c) { return std::string_view("=(),;").find(c) != std::string_view::npos; }, ' ');
    std::istringstream words(line);
    NextWord(words);
    const std::string type = NextWord(words);
    ShaderProperty property{.name = NextWord(words), .kind = LookUp(KINDS, type, "a type of property")};

    // Skips the constructor's type before the numbers; a float has none. Without an initial value
    // there is nothing left to read, and the default stays untouched.
    if (property.kind != Kind::Float) NextWord(words);
    int count = 0;
    for (float number = 0; count < 4 && words >> number; ++count) property.defaultValue[count] = number;
    // As in GLSL, one number fills the whole vector: vec3(0.5) stores 0.5 in all four components.
    if (count == 1 && property.kind != Kind::Float) property.defaultValue = Vector4(property.defaultValue.x);

    source.code += fmt::format("uniform {} {};", type, property.name);
    source.properties.push_back(std::move(property));
}

void ReadText(std::string_view text, const ShaderSource::IncludeReader& readInclude, int depth, ShaderSource& source) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // Without a comment, find gives npos and min turns that into the line's length, so nothing
        // is erased.
        line.erase(std::min(line.find("//"), line.size()));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        const std::string first = NextWord(words);
        try {
            if (first == "#pragma") {
                ReadPragma(words, source);
            } else if (first == "uniform") {
                ReadUniform(line, source);
            } else if (first == "#include") {
                std::string path = NextWord(words);
                std::erase(path, '"');
                const auto included = depth < MAX_INCLUDE_DEPTH ? readInclude(path) : std::nullopt;
                if (!included) throw FormatException(fmt::format("cannot include '{}'", path));
                source.code += "#line 1\n";
                ReadText(*included, readInclude, depth + 1, source);
                source.code += fmt::format("#line {}", number + 1);
            } else {
                source.code += line;
            }
        } catch (const FormatException& error) {
            throw FormatException(fmt::format("line {}: {}", number, error.what()));
        }
        source.code += '\n';
    }
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const IncludeReader& readInclude) {
    ShaderSource source;
    ReadText(text, readInclude, 0, source);
    return source;
}

// The pointer goes into `properties`, so it holds only while that vector is unchanged.
const ShaderProperty* ShaderSource::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &ShaderProperty::name);
    return found != properties.end() ? &*found : nullptr;
}

}  // namespace Engine
