#include "engine/base/Format.h"

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/NumberText.h"

namespace Engine {
namespace {

constexpr int kMaxWidth = 10'000;  // patterns come from documents

/// `hole` is what stands between the braces.
std::string FillHole(std::string_view hole, std::span<const Value> arguments, const Culture& culture) {
    const std::size_t colon = hole.find(':');
    const std::string_view format = colon == std::string_view::npos ? "" : hole.substr(colon + 1);
    const std::string_view head = hole.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = TryParse<unsigned>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : TryParse<int>(head.substr(comma + 1));

    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatException(fmt::format("'{{{}}}' is not a valid format item.", hole));
    }
    if (*index >= arguments.size()) throw FormatException(fmt::format("There is no argument for '{{{}}}'.", hole));

    const std::string text = ToText(arguments[*index], format, culture);
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

}  // namespace

std::string ToText(const Value& value, std::string_view format, const Culture& culture) {
    if (value.IsNumber()) return Detail::NumberText(value, format, culture);
    if (const auto* time = value.TryAs<DateTime>()) return time->ToString(format, culture);
    if (const auto* span = value.TryAs<TimeSpan>()) return span->ToString(format);
    if (value.IsEnum() && (format == "D" || format == "d")) return std::to_string(value.ToInt64());
    return value.ToString();
}

std::string FormatList(std::string_view pattern, std::span<const Value> arguments, const Culture& culture) {
    std::string result;
    for (std::string_view rest = pattern; !rest.empty();) {
        std::size_t used = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            used = 2;
        } else if (rest.front() == '{' || rest.front() == '}') {
            const std::size_t close = rest.find('}');
            if (close == 0 || close == std::string_view::npos) {
                throw FormatException(fmt::format("The pattern '{}' has an unmatched brace.", pattern));
            }
            result += FillHole(rest.substr(1, close - 1), arguments, culture);
            used = close + 1;
        } else {
            result += rest.front();
        }
        rest.remove_prefix(used);
    }
    return result;
}

}  // namespace Engine
