/*
 * Reads a small part of CSS and resolves the variables in it. Text is split into declarations,
 * which a StyleSheet files under the root or a class. Variables stores values with their own var()
 * already replaced, so a lookup returns finished text. A name is sought among the values set here,
 * then as a tone derived from a colour set here, and last in the fallback, which searches the same
 * way.
 */
#include "bake/art/Style.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Bake {

namespace {

using Rgb = std::array<float, 3>;

/// A derived tone: the colour moved part of the way to a tint.
struct Tone {
    std::string_view suffix;
    Rgb tint;
    // From 0, which keeps the colour, to 1, which gives the tint.
    float amount;
};

// Warm light and cool shade keep the colours lively where plain white and black would grey them.
constexpr Tone kTones[] = {{"-light", {255, 253, 240}, 0.36f}, {"-dark", {16, 18, 58}, 0.34f}};

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Parts are trimmed and blank ones dropped, so "a; ;b;" gives "a" and "b", and a closing separator
// does no harm.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (std::string part = Trim(text.substr(start, end - start)); !part.empty()) parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// For #14b8a6 and "-light", red goes from 20 to 20 + 0.36 * (255 - 20) = 104.6, rounded to 105 or
// 69 in hex, and the whole becomes #69d1c1.
std::string Shade(const std::string& colour, const Tone& tone) {
    const bool isHex = colour.starts_with('#') && colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos;
    if (!isHex || (colour.size() != 4 && colour.size() != 7)) {
        throw std::invalid_argument(fmt::format("tones are derived from #rgb or #rrggbb, not from '{}'", colour));
    }
    const size_t digits = colour.size() / 3;
    std::string shaded = "#";
    for (size_t i = 0; i < 3; ++i) {
        // A single digit stands for itself doubled, which is a factor of 17: f is 15 * 17 = 255.
        const int channel = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        shaded += fmt::format("{:02x}", std::lround(std::lerp(float(channel), tone.tint[i], tone.amount)));
    }
    return shaded;
}

// `inside` is just past an opening bracket, hence the depth of 1. Nested pairs are stepped over,
// so in "var(--a, var(--b))" the last bracket is found.
size_t FindClosingBracket(std::string_view text, size_t inside) {
    for (int depth = 1; inside < text.size(); ++inside) {
        if (text[inside] == '(') ++depth;
        if (text[inside] == ')' && --depth == 0) return inside;
    }
    throw std::invalid_argument(fmt::format("')' is missing in '{}'", text));
}

bool IsVariable(const Declaration& declaration) {
    return declaration.property.starts_with("--");
}

}  // namespace

Declarations ParseDeclarations(std::string_view text) {
    Declarations declarations;
    for (const std::string& part : Split(text, ';')) {
        // The first colon divides the part, so the value may hold more of them.
        const size_t colon = part.find(':');
        if (colon == part.npos) throw std::invalid_argument(fmt::format("':' is missing in the style '{}'", part));
        declarations.push_back({Trim(part.substr(0, colon)), Trim(part.substr(colon + 1))});
    }
    return declarations;
}

void StyleSheet::Add(std::string css) {
    // Comments go first, since a brace or comma in one would split the rules wrongly. One that is
    // never closed takes the rest of the text with it.
    for (size_t start; (start = css.find("/*")) != css.npos;) {
        const size_t end = css.find("*/", start + 2);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    for (const std::string& rule : Split(css, '}')) {
        const size_t brace = rule.find('{');
        if (brace == rule.npos) throw std::invalid_argument(fmt::format("'{{' is missing in the rule '{}'", rule));

        const Declarations declarations = ParseDeclarations(rule.substr(brace + 1));
        for (const std::string& selector : Split(rule.substr(0, brace), ',')) {
            // Compound selectors such as ".a .b" or ".a:hover" are refused here.
            const bool isClass = selector.starts_with('.') && selector.find_first_of(" .:>[#", 1) == selector.npos;
            if (!isClass && selector != ":root" && selector != "svg") {
                throw std::invalid_argument(fmt::format("the selector '{}' is neither :root nor a class", selector));
            }
            Declarations& target = isClass ? classes[selector.substr(1)] : root;
            // Appended, not replaced: a class with several rules keeps all their declarations in
            // the order they were read.
            target.insert(target.end(), declarations.begin(), declarations.end());
        }
    }
}

void Variables::Declare(const Declarations& declarations) {
    for (const Declaration& declaration : declarations) {
        if (!IsVariable(declaration)) continue;
        // Replaced now, not at use, so a variable must be set before another refers to it, and
        // changing it later leaves the other as it was.
        m_Values[declaration.property] = Substitute(declaration.value);

        for (const Tone& tone : kTones) {
            const std::string name = declaration.property + std::string(tone.suffix);
            // The whole list is searched, so a tone written before its colour also stays. Erasing
            // the old one is enough, as Find derives a tone from this colour before it asks the
            // fallback.
            if (std::ranges::count(declarations, name, &Declaration::property) == 0) m_Values.erase(name);
        }
    }
}

// If --body is set here, a default --body-dark is skipped too, so that the tone follows the set
// colour. Values in the fallback do not count as set.
void Variables::DeclareDefaults(const Declarations& declarations) {
    Declarations missing;
    for (const Declaration& declaration : declarations) {
        const auto isToneOfSetColour = [&](const Tone& tone) {
            const std::string& name = declaration.property;
            return name.ends_with(tone.suffix) && m_Values.contains(name.substr(0, name.size() - tone.suffix.size()));
        };
        if (m_Values.contains(declaration.property) || std::ranges::any_of(kTones, isToneOfSetColour)) continue;
        missing.push_back(declaration);
    }
    // Declared together at the end: had a default --body been set in the loop, the default
    // --body-dark after it would be taken for a tone of a set colour and lost.
    Declare(missing);
}

std::string Variables::Substitute(std::string_view text) const {
    constexpr std::string_view opening = "var(";
    std::string result;
    for (size_t start; (start = text.find(opening)) != text.npos;) {
        const size_t inside = start + opening.size();
        const size_t end = FindClosingBracket(text, inside);
        const std::string_view arguments = text.substr(inside, end - inside);
        const size_t comma = arguments.find(',');
        const std::string name = Trim(arguments.substr(0, comma));

        const std::optional<std::string> value = Find(name);
        if (!value && comma == arguments.npos) throw std::invalid_argument(fmt::format("{} is not set", name));
        result += text.substr(0, start);
        // The alternative is resolved only when the name has no value, so an unset variable inside
        // it does not matter otherwise. It may hold var() itself, and commas after the first
        // belong to it.
        result += value ? *value : Substitute(Trim(arguments.substr(comma + 1)));
        text.remove_prefix(end + 1);
    }
    return result += text;
}

std::optional<std::string> Variables::Find(const std::string& name) const {
    if (const auto found = m_Values.find(name); found != m_Values.end()) return found->second;
    for (const Tone& tone : kTones) {
        if (!name.ends_with(tone.suffix)) continue;
        const auto base = m_Values.find(name.substr(0, name.size() - tone.suffix.size()));
        // Reached only when a tone is asked for, so a variable that is no hex colour does harm
        // only if its tone is used.
        if (base != m_Values.end()) return Shade(base->second, tone);
    }
    return m_Fallback ? m_Fallback->Find(name) : std::nullopt;
}

}  // namespace Bake
