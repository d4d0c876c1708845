#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Play {

/// A step that did not hold. The driver adds the place.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: a step's name and its arguments. Double quotes keep blanks in an argument.
struct Line {
    size_t Count() const { return arguments.size(); }
    const std::string& Text(size_t index) const;
    std::string TextOr(size_t index, std::string fallback) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }

    std::string place;  // "file:line"
    std::string step;
    std::vector<std::string> arguments;
    std::vector<Line> block;  // the lines between a `repeat` and its `end`
};

/// The script's lines, with those of the files that it includes in their places, and each `repeat` holding the lines
/// up to its `end`.
std::vector<Line> ReadScript(const std::string& file);

}  // namespace Play
