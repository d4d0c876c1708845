/*
 * Reads a script into steps with their arguments. Lines are split into words and included files
 * are spliced in first; after that the flat list is folded, so that each `repeat` owns its block.
 * Whatever is malformed is thrown as StepFailed.
 */
#include "play/driver/Script.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/base/Format.h"

namespace Play {

const std::string& Line::Text(size_t index) const {
    if (index >= Count()) throw StepFailed(fmt::format("'{}' needs at least {} arguments", step, index + 1));
    return arguments[index];
}

std::string Line::TextOr(size_t index, std::string fallback) const {
    return index < Count() ? arguments[index] : fallback;
}

float Line::Number(size_t index) const {
    if (const auto number = Engine::TryParse<float>(Text(index))) return *number;
    throw StepFailed(fmt::format("'{}' is no number", Text(index)));
}

namespace {

std::vector<Line> ReadLines(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw StepFailed(file + " cannot be read");

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Blank lines and remarks are counted too, so the place agrees with an editor's.
        Line line{fmt::format("{}:{}", file, ++number)};
        std::istringstream words(text);
        // A '#' begins a remark only at the start of a word; inside a word or in quotes it is
        // kept.
        for (std::string word; (words >> std::ws).peek() != '#' && words >> std::quoted(word);) {
            line.step.empty() ? void(line.step = word) : line.arguments.push_back(word);
        }
        if (line.step == "include") {
            // The path is taken from the folder of the including file, and included lines keep
            // their own place.
            const auto included = ReadLines(std::filesystem::path(file).parent_path() / line.Text(0));
            lines.insert(lines.end(), included.begin(), included.end());
        } else if (!line.step.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

/// Moves the lines from `next` up to the `end` of the block that they are in, or to the last, into `into`.
void Fold(std::vector<Line>& lines, size_t& next, std::vector<Line>& into, const Line* opening) {
    while (next < lines.size()) {
        Line& line = lines[next++];
        if (line.step == "end") {
            if (!opening) throw StepFailed(line.place + ": an 'end' without its 'repeat'");
            return;
        }
        // The block is filled before the line is moved away. The list never changes size here, so
        // the reference `line` stays valid: "repeat, a, end, b" becomes a repeat holding a, then
        // b.
        if (line.step == "repeat") Fold(lines, next, line.block, &line);
        into.push_back(std::move(line));
    }
    if (opening) throw StepFailed(opening->place + ": a 'repeat' without its 'end'");
}

}  // namespace

std::vector<Line> ReadScript(const std::string& file) {
    std::vector<Line> lines = ReadLines(file);
    std::vector<Line> folded;
    size_t next = 0;
    Fold(lines, next, folded, nullptr);
    return folded;
}

}  // namespace Play
