/*
 * Parses recipe text line by line into recipes whose instrument calls have all been replaced by
 * plain words. Level and instrument lines only change the reader's state; a recipe line is split
 * into layers and mix effects, and calls in each are expanded as text until none is left.
 * Instruments are looked up when a recipe is read, so they must be defined before the recipe that
 * uses them, though an instrument's body may call one defined after it.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include <regex>

namespace Bake {
namespace {

// Limits all the expansions made in one piece of text, not just how deeply they nest.
constexpr int kMaxCalls = 100;

// A name and its arguments in brackets; a quoted argument may hold anything.
const std::regex& CallPattern() {
    // Arguments may hold no unquoted bracket, so a search finds the inner call first: in "a(b(1))"
    // it is "b(1)". The "re" delimiter is needed because the pattern itself contains a bracket
    // followed by a quote.
    static const std::regex pattern(R"re((\w+)\(((?:[^()"]|"[^"]*")*)\))re");
    return pattern;
}

/// The non-empty pieces between separators, trimmed. A separator within quotes does not count.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view piece) {
        const size_t first = piece.find_first_not_of(' ');
        if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    };
    bool isQuoted = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') isQuoted = !isQuoted;
        // The test on start skips the rest of a separator that was just matched, so its characters
        // are not matched again.
        if (isQuoted || i < start || !text.substr(i).starts_with(separator)) continue;
        add(text.substr(start, i - start));
        start = i + separator.size();
    }
    add(text.substr(start));
    return pieces;
}

// Quotes have done their work once the text is split, so they are dropped: say "two words" becomes
// the words say and two words.
Recipe::Words ToWords(std::string_view text) {
    Recipe::Words words = Split(text, " ");
    for (std::string& word : words) std::erase(word, '"');
    return words;
}

// The search goes on after the inserted text, so a replacement that contains the searched text
// cannot cause an endless loop.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string Recipe::Fingerprint() const {
    // The bars keep the one word "a b" apart from the two words "a" and "b", which spaces would
    // not.
    std::string text = fmt::format("{} {} {}", level, loopSeconds.value_or(0.0), fmt::join(mixEffects, "|"));
    for (const Layer& layer : layers) {
        text += fmt::format("\n{} {} {}", layer.start, layer.gain, fmt::join(layer.words, "|"));
    }
    return text;
}

std::optional<Recipe> RecipeReader::ReadLine(const std::string& line) {
    static const std::regex ignored(R"(\s*(#.*)?)");
    static const std::regex level(R"(level (-\d+)\s*)");
    static const std::regex instrument(R"((\w+)\(([\w, ]*)\) = (.+))");
    static const std::regex recipe(R"(([^:]+): (.+))");

    std::smatch match;
    // The order of the tests matters, because the recipe pattern is loose: "# note: x" fits it
    // too, and so does an instrument with ": " in its body.
    if (std::regex_match(line, ignored)) return std::nullopt;
    if (std::regex_match(line, match, level)) {
        m_Level = std::stod(match[1]);
    } else if (std::regex_match(line, match, instrument)) {
        // Defining a name again replaces the instrument for the lines that follow.
        m_Instruments[match[1]] = {Split(match.str(2), ","), match[3]};
    } else if (std::regex_match(line, match, recipe)) {
        return ReadRecipe(match[1], match[2]);
    } else {
        throw std::runtime_error("this is not a recipe, an instrument or a level");
    }
    return std::nullopt;
}

Recipe RecipeReader::ReadRecipe(const std::string& head, const std::string& body) const {
    // "Hum loop 2.5 -18dB" gives the name Hum, a loop of 2.5 seconds and a level of -18. Without a
    // level of its own, a recipe takes the one set by the last level line. The name becomes a file
    // name, so it may hold no slash or dot.
    static const std::regex pattern(R"(([^ /.]+)(?: loop (\d[\d.]*))?(?: (-\d+)dB)?)");
    std::smatch match;
    if (!std::regex_match(head, match, pattern)) throw std::runtime_error("expected: Name [loop SECONDS] [-20dB]");

    Recipe recipe{.name = match[1], .level = match[3].matched ? std::stod(match[3]) : m_Level};
    if (match[2].matched) recipe.loopSeconds = std::stod(match[2]);
    const auto stages = Split(body, " > ");
    if (stages.empty() || stages.size() > 2) throw std::runtime_error("expected: LAYER + LAYER... [> EFFECTS]");
    // Layers are separated before calls are expanded, so an instrument's body cannot add a layer.
    for (const std::string& layer : Split(stages[0], " + ")) ReadLayer(layer, recipe);
    if (stages.size() == 2) recipe.mixEffects = ToWords(Expand(stages[1]));
    return recipe;
}

void RecipeReader::ReadLayer(std::string text, Recipe& recipe) const {
    static const std::regex prefixes(R"((?:@(\d[\d.]*) )?(?:x(\d[\d.]*) )?(?:every (\d[\d.]*) )?(.*))");
    // Matches a call whose first argument is several notes. "@1 every 0.5 bell(C4 E4, 2)" becomes
    // bell(C4, 2) at 1 second and bell(E4, 2) at 1.5.
    static const std::regex severalNotes(R"re((\w+\()([^,()"]+ [^,()"]+)(.*))re");
    std::smatch match;
    std::regex_match(text, match, prefixes);
    const auto number = [&](int group, double fallback) {
        return match[group].matched ? std::stod(match[group]) : fallback;
    };
    Recipe::Layer layer{.start = number(1, 0.0), .gain = static_cast<float>(number(2, 1.0))};
    const double spacing = number(3, 0.0);
    // The match points into text, so the numbers above must be read before text is replaced.
    text = match.str(4);

    std::vector<std::string> notes{text};
    if (std::regex_match(text, match, severalNotes)) {
        notes = Split(match.str(2), " ");
        for (std::string& note : notes) note = match.str(1) + note + match.str(3);
    }
    for (const std::string& note : notes) {
        layer.words = ToWords(Expand(note));
        // Five words are "say" itself and its four arguments.
        const bool speaks = layer.words.size() >= 5 && layer.words[0] == "say";
        if (!speaks && (layer.words.empty() || layer.words[0] != "synth")) {
            throw std::runtime_error(fmt::format("the layer \"{}\" must begin with an instrument, synth or say", text));
        }
        recipe.layers.push_back(layer);
        layer.start += spacing;
    }
}

// Replaces one call in each round and searches again, so calls within bodies and arguments are
// expanded too. With beep(f) = synth 1 sine $f, "beep(440) fade 0.1" becomes "synth 1 sine 440
// fade 0.1".
std::string RecipeReader::Expand(std::string text) const {
    std::smatch call;
    for (int calls = 0; std::regex_search(text, call, CallPattern()); ++calls) {
        const auto found = m_Instruments.find(call[1]);
        if (found == m_Instruments.end())
            throw std::runtime_error(fmt::format("no instrument is called {}", call.str(1)));
        if (calls == kMaxCalls) throw std::runtime_error(fmt::format("{} calls itself", call.str(1)));

        const auto& [parameters, body] = found->second;
        const auto arguments = Split(call.str(2), ",");
        if (arguments.size() != parameters.size()) {
            throw std::runtime_error(fmt::format("expected {}({})", call.str(1), fmt::join(parameters, ", ")));
        }
        std::string expanded = body;
        for (size_t i = 0; i < arguments.size(); ++i) ReplaceAll(expanded, "$" + parameters[i], arguments[i]);
        // The new text is built in full before the assignment, because call still points into the
        // old one.
        text = call.prefix().str() + expanded + call.suffix().str();
    }
    return text;
}

}  // namespace Bake
